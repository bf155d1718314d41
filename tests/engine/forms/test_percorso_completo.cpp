/*
 * Runs the path from typed forecast to finished column file through the engine's own windows, and
 * checks the result by recomputing it. A forecast is typed into the dialog, then ComandiSviluppo
 * runs the configuration, the development or the trial run through the callbacks from
 * finestraReale. One clsSistema passes through all these steps and collects counts, history and
 * file name. The first test reads the file back and checks its coverage by brute force; the second
 * compares the outcomes of four short runs.
 */
#include "AzioneModale.h"

#include "engine/forms/GrigliaPronostico.h"
#include "engine/forms/frmConfiguraSviluppo.h"
#include "engine/forms/frmCronologia.h"
#include "engine/forms/frmElaborazione.h"
#include "engine/forms/frmPronostico.h"
#include "engine/forms/frmVinciteGarantite.h"
#include "engine/setup/ComandiSviluppo.h"
#include "engine/setup/EsitoElaborazione.h"

#include "core/Colonna.h"
#include "core/PrompterScriptato.h"
#include "model/clsSistema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <QtEndian>

namespace {

struct FileColonne
{
    QList<Colonna> colonne;
    Colonna unione = 0;
    uint32_t singole = 0;
    QByteArray coda;
};

// Splits the file into 4-byte records, a column being two little-endian 16-bit words. The last
// three records are the union of the numbers, the count and the trailer, so a 32-byte file has 8
// records: columns in 0 to 4, then the others in 5, 6 and 7.
FileColonne leggi(const QString &percorso)
{
    QFile file(percorso);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(percorso);
    const QByteArray byte = file.readAll();
    FileColonne f;
    const qsizetype record = byte.size() / 4;
    EXPECT_EQ(byte.size() % 4, 0);
    EXPECT_GE(record, 3);
    // EXPECT_GE reports a short file but does not stop the function; without this return the
    // offsets below would fall before the start of the buffer.
    if (record < 3)
        return f;
    auto parola = [&](qsizetype r, int meta) {
        return qFromLittleEndian<uint16_t>(byte.constData() + r * 4 + meta * 2);
    };
    for (qsizetype r = 0; r < record - 3; ++r)
        f.colonne.append(colonnaDaParole(parola(r, 0), parola(r, 1)));
    f.unione = colonnaDaParole(parola(record - 3, 0), parola(record - 3, 1));
    f.singole = qFromLittleEndian<uint32_t>(byte.constData() + (record - 2) * 4);
    f.coda = byte.mid((record - 1) * 4, 4);
    return f;
}

// Every 10-number column of the forecast meets some developed column in at least punti numbers.
bool coperte(const QList<Colonna> &ridotte, Colonna pronostico, int punti)
{
    QList<int> numeri;
    for (int n = 1; n <= 20; ++n)
        if (contieneNumero(pronostico, n))
            numeri.append(n);
    const int k = int(numeri.size());
    // Each mask picks a subset of the forecast, and those with ten bits are its full columns: for
    // 14 numbers, 1,001 of 16,384 masks. The forecast has at most 20 numbers here, so the shift
    // fits in 32 bits. With fewer than ten numbers nothing is tested and the answer is true.
    for (uint32_t scelta = 0; scelta < (1u << k); ++scelta) {
        if (std::popcount(scelta) != 10)
            continue;
        Colonna integrale = 0;
        for (int i = 0; i < k; ++i)
            if (scelta & (1u << i))
                integrale |= bitNumero(numeri[i]);
        const bool trovata = std::any_of(ridotte.cbegin(), ridotte.cend(),
                                         [&](Colonna c) { return Punti(c, integrale) >= punti; });
        if (!trovata)
            return false;
    }
    return true;
}

// Types 1 to quanti as two digits each, 1 as 01, because the editor takes a number when its second
// digit arrives. It returns after OK has closed the dialog and written the numbers to sistema.
void digitaPronostico(clsSistema &sistema, int quanti)
{
    AzioneModale azione([quanti](QDialog &d) {
        auto *griglia = figlio<GrigliaPronostico>(d, "Griglia");
        for (int n = 1; n <= quanti; ++n)
            QTest::keyClicks(griglia, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    frmPronostico finestra;
    finestra.RunMe(sistema);
}

// The parts the main window lends to the commands: the real engine window and dialogs.
ComandiSviluppo::Finestra finestraReale(clsSistema &sistema, int &aggiornamenti, QString &cronologiaMostrata)
{
    // The callbacks keep references to the three arguments, so those must outlive the
    // ComandiSviluppo built on them.
    return {
        .abilitato = [&sistema](ComandiSviluppo::Comando) { return sistema.SviluppoValido(); },
        .avviaElaborazione =
            [&sistema](int modo) {
                frmElaborazione motore;
                motore.Elabora(modo, sistema);
            },
        .aggiornaStato = [&aggiornamenti] { ++aggiornamenti; },
        .configuraSviluppo =
            [](clsSistema &s) {
                frmConfiguraSviluppo finestra;
                return finestra.RunMe(s);
            },
        .condizioniInGioco = [](int, clsSistema &) { return false; },
        .mostraCronologia =
            [&cronologiaMostrata](const QString &testo) {
                AzioneModale azione([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); });
                frmCronologia finestra;
                finestra.RunMe(testo);
                cronologiaMostrata = testo;
            },
    };
}

} // namespace

TEST(PercorsoCompleto, ForecastTypedConfiguredReductionDevelopedFromTheMenu)
{
    PrompterScriptatoInstallato prompter;
    clsSistema sistema;

    // Fourteen numbers typed two digits at a time into the forecast editor.
    digitaPronostico(sistema, 14);
    ASSERT_TRUE(sistema.SviluppoValido());

    int aggiornamenti = 0;
    QString cronologiaMostrata;
    ComandiSviluppo comandi(sistema, finestraReale(sistema, aggiornamenti, cronologiaMostrata));

    // A reduction to 8 points on 10 exact numbers, set in the configuration and kept by "Chiudi".
    {
        AzioneModale azione([](QDialog &d) {
            auto *ridotto = figlio<QRadioButton>(d, "optTipoSviluppo1");
            // Clicks near the left edge, where a left-to-right radio button draws its indicator.
            // The centre of a wide button can lie beyond its label, outside the area that reacts
            // to clicks.
            QTest::mouseClick(ridotto, Qt::LeftButton, {}, QPoint(6, ridotto->height() / 2));
            auto *garanzia = figlio<QComboBox>(d, "cmbGaranzia");
            garanzia->setFocus();
            // Home first makes the choice independent of the current entry; one step down then
            // lands on guarantee 8.
            QTest::keyClick(garanzia, Qt::Key_Home);
            QTest::keyClick(garanzia, Qt::Key_Down);
            figlio<QCheckBox>(d, "chkPrimato")->setChecked(false);
            figlio<QCheckBox>(d, "chkCalcoloVincite")->setChecked(true);
            QTest::mouseClick(figlio<QPushButton>(d, "cmdChiudi"), Qt::LeftButton);
        });
        comandi.ConfiguraSviluppo();
    }
    EXPECT_EQ(sistema.CfgTipoSviluppo(), 1);
    EXPECT_EQ(sistema.CfgGaranzia(), 8);
    EXPECT_EQ(sistema.CfgGaranziaSu(), 10);
    EXPECT_EQ(aggiornamenti, 1);
    EXPECT_TRUE(sistema.Cronologia().isEmpty()) << "closing the configuration runs nothing";

    comandi.SviluppoSistema();
    EXPECT_EQ(aggiornamenti, 2);
    EXPECT_TRUE(prompter.prompter.domande().isEmpty())
        << qPrintable(prompter.prompter.testiMessaggi().join(QLatin1Char('\n')));

    // Counts.
    EXPECT_FALSE(sistema.ModificatoSviluppo());
    ASSERT_TRUE(sistema.ColonneInMemoria());
    // C(14,10) = 1,001, and no condition is set, so the same number passes the conditions.
    EXPECT_EQ(sistema.ProspettoColonneIntegrali(), 1001.0);
    EXPECT_EQ(sistema.ProspettoColonneCondizionate(), 1001.0);
    const double ridotte = sistema.ProspettoColonneRidotte();
    EXPECT_GT(ridotte, 0.0);
    EXPECT_LT(ridotte, 1001.0);

    // The column file: the reduced columns, the forecast, their count and the trailer.
    const FileColonne file = leggi(sistema.NomeFileColonne());
    EXPECT_EQ(double(file.colonne.size()), ridotte);
    Colonna pronostico = 0;
    for (int n = 1; n <= 14; ++n)
        pronostico |= bitNumero(n);
    EXPECT_EQ(file.unione, pronostico);
    EXPECT_EQ(file.singole, uint32_t(file.colonne.size()));
    EXPECT_EQ(file.coda, QByteArray::fromHex("01000000"));
    for (Colonna c : file.colonne) {
        EXPECT_EQ(quantiNumeri(c), 10);
        EXPECT_EQ(c & ~pronostico, 0u);
    }
    EXPECT_TRUE(coperte(file.colonne, pronostico, 8));

    // The guaranteed wins of the reduced columns, kept by the system and shown in their window:
    // with ten exact numbers the best column never scores below the guarantee.
    ASSERT_TRUE(sistema.VinciteGarantiteFlag());
    // RunMe takes the whole table, so the system's values are copied cell by cell, 0 to 10 points
    // by 0 to 10 wins.
    TabellaVinciteGarantite tabella{};
    for (int punti = 0; punti <= 10; ++punti)
        for (int vincite = 0; vincite <= 10; ++vincite)
            tabella[size_t(punti)][size_t(vincite)] = sistema.VinciteGarantite(punti, vincite);
    QString esatti;
    QStringList punteggi;
    double totale = 0;
    {
        AzioneModale vincite([&](QDialog &d) {
            esatti = figlio<QLabel>(d, "lblEsatti")->text();
            auto *elenco = figlio<QTreeWidget>(d, "lstV");
            for (int i = 0; i < elenco->topLevelItemCount(); ++i) {
                punteggi << elenco->topLevelItem(i)->text(0).section(QLatin1Char(' '), 1);
                totale += QLocale().toDouble(elenco->topLevelItem(i)->text(1));
            }
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        frmVinciteGarantite finestra;
        finestra.RunMe(tabella, sistema.CfgGaranziaSu());
    }
    EXPECT_EQ(esatti, "con 10 numeri esatti");
    punteggi.removeDuplicates();
    EXPECT_FALSE(punteggi.isEmpty());
    for (const QString &p : std::as_const(punteggi))
        EXPECT_TRUE(p == "Dieci" || p == "Nove" || p == "Otto") << qPrintable(p) << ": below the guarantee";
    // The rows share out the whole, so their percentages add up to 100; the tolerance absorbs the
    // rounding of the displayed values.
    EXPECT_NEAR(totale, 100.0, 0.1);

    // The history: one entry for the development from the menu, shown by its window.
    const QString cronologia = sistema.Cronologia();
    EXPECT_TRUE(cronologia.startsWith(QStringLiteral("SenzaNome: "))) << qPrintable(cronologia);
    // Takes what stands between the first ": " and " colonne - ". The count may carry the locale's
    // group separators, so a text such as "1.001" has to become "1001" before it is compared.
    const QString conteggio =
        cronologia.section(QStringLiteral(": "), 1).section(QStringLiteral(" colonne - "), 0, 0);
    EXPECT_EQ(QString(conteggio).remove(QLocale().groupSeparator()), QString::number(file.colonne.size()))
        << qPrintable(cronologia);
    EXPECT_EQ(cronologia.count(QStringLiteral("\r\n")), 1);
    comandi.Cronologia();
    EXPECT_EQ(cronologiaMostrata, cronologia);
}

TEST(PercorsoCompleto, AFinishedTrialRunIsToldFromARunWhereNothingPassed)
{
    // Twelve numbers give C(12,10) = 66 columns. The value 0x1 accepts just a count of zero even
    // numbers, but 1 to 12 has six odd ones, so ten numbers hold at least four even and nothing
    // passes. The first two cases share the count of 66 and differ in the outcome alone, while the
    // last two must end alike.
    const struct
    {
        void (ComandiSviluppo::*comando)();
        int32_t pari; // accepted counts of even numbers; 0 = no condition
        EsitoElaborazione esito;
        double condizionate;
    } casi[] = {
        {&ComandiSviluppo::ElaborazioneInProva, 0, EsitoElaborazione::ProvaCompletata, 66},
        {&ComandiSviluppo::SviluppoSistema, 0, EsitoElaborazione::ColonneInMemoria, 66},
        {&ComandiSviluppo::ElaborazioneInProva, 0x1, EsitoElaborazione::NessunaColonna, 0},
        {&ComandiSviluppo::SviluppoSistema, 0x1, EsitoElaborazione::NessunaColonna, 0},
    };
    for (const auto &c : casi) {
        // A new system and prompter for each case keep counts and history from carrying over. One
        // status update and one history entry are expected even when nothing passes.
        PrompterScriptatoInstallato prompter;
        clsSistema sistema;
        digitaPronostico(sistema, 12);
        sistema.setCondAndPariPunti(c.pari); // no column of 1..12 holds no even number
        int aggiornamenti = 0;
        QString cronologia;
        ComandiSviluppo comandi(sistema, finestraReale(sistema, aggiornamenti, cronologia));
        (comandi.*c.comando)();
        EXPECT_EQ(esitoElaborazione(sistema), c.esito);
        EXPECT_EQ(sistema.ProspettoColonneIntegrali(), 66.0);
        EXPECT_EQ(sistema.ProspettoColonneCondizionate(), c.condizionate);
        EXPECT_EQ(aggiornamenti, 1);
        EXPECT_EQ(sistema.Cronologia().count(QStringLiteral("\r\n")), 1);
    }
}
