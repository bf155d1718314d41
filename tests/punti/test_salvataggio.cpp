/*
 * Checks how MkzPunti saves its settings to a BorsaProprieta and restores them. The bag holds only
 * values that differ from their defaults and ignores case in names, so an empty bag stands for a
 * new control. The control writes itself with ScriviProprieta, loads with LeggiProprieta and goes
 * back to its defaults with InizializzaProprieta. Loading is the strict side: values out of range
 * are replaced or masked without a message, and the round trip also checks that no event or change
 * notice is raised.
 */
#include "MessaggiRegistrati.h"
#include "RegistroEventi.h"
#include "punti/BorsaProprieta.h"
#include "punti/MkzPunti.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(BorsaProprieta, NomiSenzaMaiuscoleEPredefinitiNonTenuti)
{
    BorsaProprieta borsa;
    borsa.scrivi(QStringLiteral("PunteggioMassimo"), 15, 10);
    EXPECT_EQ(borsa.leggi(QStringLiteral("punteggiomassimo"), 10).toInt(), 15);
    EXPECT_EQ(borsa.leggi(QStringLiteral("PUNTEGGIOMASSIMO"), 10).toInt(), 15);
    // Writing a value equal to its default removes the entry stored earlier, even under another
    // spelling. After this, reading gives 10 because the caller's default is returned.
    borsa.scrivi(QStringLiteral("punteggioMassimo"), 10, 10);
    EXPECT_FALSE(borsa.contiene(QStringLiteral("PunteggioMassimo")));
    EXPECT_EQ(borsa.leggi(QStringLiteral("PunteggioMassimo"), 10).toInt(), 10);
}

TEST(MkzPuntiSalvataggio, UnControlloNuovoNonSalvaNiente)
{
    QWidget contenitore;
    MkzPunti c(&contenitore);
    EXPECT_EQ(c.PunteggioMinimo(), 0);
    EXPECT_EQ(c.PunteggioMassimo(), 10);
    EXPECT_EQ(c.LabelPresenze(), QString());
    EXPECT_EQ(c.LabelLivello(), QStringLiteral("Livello:"));
    EXPECT_EQ(c.LedStyle(), MkzPunti::mkzLSSfera);
    EXPECT_EQ(c.DisattivaRecuperi(), 0);
    EXPECT_EQ(c.LarghezzaTwips(), 4380);
    EXPECT_EQ(c.AltezzaTwips(), 1020);
    // The font comes from the container, and an inherited font counts as the default, so it is not
    // saved either.
    EXPECT_EQ(c.font(), contenitore.font());

    BorsaProprieta borsa;
    c.ScriviProprieta(borsa);
    EXPECT_EQ(borsa.nomi(), QStringList());
}

TEST(MkzPuntiSalvataggio, AndataERitorno)
{
    QWidget contenitore;
    MkzPunti origine(&contenitore);
    origine.setPunteggioMassimo(14);
    origine.setPunteggioMinimo(1);
    origine.setLabelPresenze(QStringLiteral("P:"));
    origine.setLabelRecuperi(QStringLiteral("R:"));
    origine.setLabelLivello(QStringLiteral("Liv:"));
    origine.setLedStyle(MkzPunti::mkzLSQuadrato);
    origine.setBackColor(0x00C0FFEE);
    // The sum is 0x80000006. Its top bit is set, so the value must travel through the bag as
    // unsigned to come back equal.
    origine.setBackColorLivelli(0x80000005 + 1);
    origine.setForeColor(0x123456);
    origine.setForeColorLivelli(0x654321);
    QFont carattere = contenitore.font();
    // Three points larger than the container's font, so it differs from the inherited one and has
    // to be saved.
    carattere.setPointSize(carattere.pointSize() + 3);
    origine.setFont(carattere);
    // Bit n stands for score n: 0b110 is scores 1 and 2, and 0b11000 below is 3 and 4. They lie
    // inside the range 1 to 14 and do not overlap, as a score on in both rows would lose its
    // recovery when loaded.
    origine.setValuePunti(0b110);
    origine.setValueRecuperi(0b11000);
    origine.setValueLivello(7);

    BorsaProprieta borsa;
    origine.ScriviProprieta(borsa);
    EXPECT_EQ(borsa.nomi().size(), 14); // all but DisattivaRecuperi, left at its default

    MkzPunti copia(&contenitore);
    // Both listeners are connected before loading, so anything raised while values are being set
    // would be caught.
    RegistroEventi registro(copia);
    QStringList modificate;
    QObject::connect(&copia, &MkzPunti::ProprietaModificata, [&](const QString &n) { modificate.append(n); });
    copia.LeggiProprieta(borsa);
    EXPECT_EQ(copia.PunteggioMinimo(), 1);
    EXPECT_EQ(copia.PunteggioMassimo(), 14);
    EXPECT_EQ(copia.LabelPresenze(), QStringLiteral("P:"));
    EXPECT_EQ(copia.LabelRecuperi(), QStringLiteral("R:"));
    EXPECT_EQ(copia.LabelLivello(), QStringLiteral("Liv:"));
    EXPECT_EQ(copia.LedStyle(), MkzPunti::mkzLSQuadrato);
    EXPECT_EQ(copia.BackColor(), 0x00C0FFEEu);
    EXPECT_EQ(copia.BackColorLivelli(), 0x80000006u);
    EXPECT_EQ(copia.ForeColor(), 0x123456u);
    EXPECT_EQ(copia.ForeColorLivelli(), 0x654321u);
    EXPECT_EQ(copia.font(), carattere);
    EXPECT_EQ(copia.ValuePunti(), 0b110);
    EXPECT_EQ(copia.ValueRecuperi(), 0b11000);
    EXPECT_EQ(copia.ValueLivello(), 7);
    // The width is not set directly in this test; the copy has to arrive at the same one from the
    // values it loaded.
    EXPECT_EQ(copia.LarghezzaTwips(), origine.LarghezzaTwips());
    EXPECT_EQ(registro.eventi, QStringList()) << "loading raises no event";
    EXPECT_EQ(modificate, QStringList()) << "loading marks nothing changed";
}

struct CasoLettura
{
    const char *nome;
    std::vector<std::pair<const char *, QVariant>> salvati; // lower-case names, as hosts keep them
    int minimo, massimo, punti, recuperi, livello, stile;
};

TEST(MkzPuntiSalvataggio, ValoriLettiControllati)
{
    // With range 2 to 4, 0xFF keeps only bits 2, 3 and 4: 4 + 8 + 16 = 0b11100. A maximum of 31
    // falls back to 10, while 30 is accepted and 0x7FFFFFFF fills its bits 0 to 30. A minimum of
    // 12 over a maximum of 11 drops to 0 and the maximum stays. Level 25 is the last accepted, and
    // 26 becomes 0. Negative masks become 0; they are not cut down to the range.
    const CasoLettura casi[] = {
        {"P e R uguali: vince P", {{"valuepunti", 5}, {"valuerecuperi", 5}}, 0, 10, 5, 0, 0, 0},
        {"P fuori dall'intervallo salvato",
         {{"punteggiominimo", 2}, {"punteggiomassimo", 4}, {"valuepunti", 0xFF}},
         2,
         4,
         0b11100,
         0,
         0,
         0},
        {"R spento coi recuperi disattivati",
         {{"disattivarecuperi", 1}, {"valuerecuperi", 6}},
         0,
         10,
         0,
         0,
         0,
         0},
        {"massimo 31", {{"punteggiomassimo", 31}}, 0, 10, 0, 0, 0, 0},
        {"massimo negativo", {{"punteggiomassimo", -1}}, 0, 10, 0, 0, 0, 0},
        {"minimo sopra il massimo", {{"punteggiominimo", 12}, {"punteggiomassimo", 11}}, 0, 11, 0, 0, 0, 0},
        {"minimo negativo", {{"punteggiominimo", -3}}, 0, 10, 0, 0, 0, 0},
        {"intervallo 0-30 valido",
         {{"punteggiomassimo", 30}, {"valuepunti", 0x7FFFFFFF}},
         0,
         30,
         0x7FFFFFFF,
         0,
         0,
         0},
        {"livello 26", {{"valuelivello", 26}}, 0, 10, 0, 0, 0, 0},
        {"livello 25", {{"valuelivello", 25}}, 0, 10, 0, 0, 25, 0},
        {"stile sconosciuto", {{"ledstyle", 5}}, 0, 10, 0, 0, 0, 0},
        {"stile rettangolo", {{"ledstyle", 10}}, 0, 10, 0, 0, 0, 10},
        {"maschere negative", {{"valuepunti", -1}, {"valuerecuperi", -4}}, 0, 10, 0, 0, 0, 0},
        {"numero illeggibile", {{"punteggiomassimo", QStringLiteral("tanti")}}, 0, 10, 0, 0, 0, 0},
    };
    for (const CasoLettura &caso : casi) {
        SCOPED_TRACE(caso.nome);
        MessaggiRegistrati messaggi;
        BorsaProprieta borsa;
        // The default passed is an invalid QVariant, so a saved value is not dropped for matching
        // it. The bag does no range checks, which lets these rows hold values the control will not
        // load.
        for (const auto &[nome, valore] : caso.salvati)
            borsa.scrivi(QString::fromLatin1(nome), valore, QVariant());
        MkzPunti c;
        c.LeggiProprieta(borsa);
        EXPECT_EQ(c.PunteggioMinimo(), caso.minimo);
        EXPECT_EQ(c.PunteggioMassimo(), caso.massimo);
        EXPECT_EQ(c.ValuePunti(), caso.punti);
        EXPECT_EQ(c.ValueRecuperi(), caso.recuperi);
        EXPECT_EQ(c.ValueLivello(), caso.livello);
        EXPECT_EQ(int(c.LedStyle()), caso.stile);
        // Bad saved values are replaced silently; loading must not stop the host with a message.
        EXPECT_EQ(messaggi.messaggi, QStringList());
    }
}

TEST(MkzPuntiSalvataggio, InizializzaRiportaAlControlloNuovo)
{
    QWidget contenitore;
    MkzPunti c(&contenitore);
    c.setPunteggioMassimo(20);
    c.setLabelPresenze(QStringLiteral("P:"));
    c.setValuePunti(3);
    QFont grande = c.font();
    grande.setPointSize(grande.pointSize() + 5);
    c.setFont(grande);
    // Has to undo the explicit font as well. If the larger font stayed, the bag written below
    // would hold an entry for it.
    c.InizializzaProprieta();
    BorsaProprieta borsa;
    c.ScriviProprieta(borsa);
    EXPECT_EQ(borsa.nomi(), QStringList());
    EXPECT_EQ(c.LarghezzaTwips(), 4380);
}

} // namespace
