/*
 * Drives the points control through its setters and reads the result back from its getters, its
 * signals and the child widgets found by object name. The values are bit masks in which bit s
 * stands for score s, and a score may be in P (ValuePunti, the cmdPre buttons) or in R
 * (ValueRecuperi, the cmdRec buttons) but not in both. The table tests build a fresh control for
 * each row, so rows cannot affect one another, and collect what it emits or reports. The
 * appearance tests show the control before they look at visibility, and compare geometry in twips
 * converted by px.
 */
#include "MessaggiRegistrati.h"
#include "RegistroEventi.h"
#include "punti/FabbricaControlli.h"
#include "punti/MkzPunti.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// There are 1440 twips to the inch, so at 96 dpi a pixel is 15 twips and 4380 twips give 292
// pixels. In the default rounding mode nearbyint takes an exact half to the even pixel, 2.5 to 2.
int px(const QWidget &w, double twips)
{
    return int(std::nearbyint(twips * w.logicalDpiX() / 1440.0));
}

// Gives nullptr when no child has that name, which the tests use to tell a column that was removed
// from one that is just hidden.
QWidget *parte(MkzPunti &c, const QString &nome)
{
    return c.findChild<QWidget *>(nome);
}

// The cache key identifies the pixmap's contents, so an unchanged key shows that the LED was not
// given a new image. The label is used unchecked: s must be a column that exists.
qint64 chiaveLed(MkzPunti &c, int s)
{
    return c.findChild<QLabel *>(QStringLiteral("imgLed_%1").arg(s))->pixmap().cacheKey();
}

// One row: the range and masks to start from, the write under test, and the masks and events it
// must leave.
struct CasoValore
{
    const char *nome;
    int minimo, massimo, disattiva;
    int puntiPrima, recuperiPrima;
    std::function<void(MkzPunti &)> scrittura;
    int puntiDopo, recuperiDopo;
    // Just the events of the write itself; an empty list means that it must be silent.
    QStringList eventi;
};

// A write first announces its own mask, then the other one if it lost scores, then a single
// Change. Writing R = 4 over P = 5 (scores 0 and 2) takes score 2 from P, hence ChangeRecuperi(4),
// ChangePunti(1), Change. An equal value still fires, while a negative mask or a level outside 0
// to 25 does nothing.
TEST(MkzPuntiValori, ScrittureEdEventiInOrdine)
{
    // With the range 1 to 5, 0xFFFF keeps bits 1 to 5: 2 + 4 + 8 + 16 + 32 = 62. With recuperi
    // switched off, writing R = 3 over P = 7 still removes scores 0 and 1 from P, leaving 4, but R
    // itself stays 0.
    const CasoValore casi[] = {
        {"P negativo: niente", 0, 10, 0, 5, 2, [](MkzPunti &c) { c.setValuePunti(-1); }, 5, 2, {}},
        {"R negativo: niente", 0, 10, 0, 5, 2, [](MkzPunti &c) { c.setValueRecuperi(-8); }, 5, 2, {}},
        {"P fuori intervallo viene ritagliato",
         1,
         5,
         0,
         0,
         0,
         [](MkzPunti &c) { c.setValuePunti(0xFFFF); },
         62,
         0,
         {"ChangePunti(62)", "Change"}},
        {"P uguale: eventi comunque",
         0,
         10,
         0,
         5,
         0,
         [](MkzPunti &c) { c.setValuePunti(5); },
         5,
         0,
         {"ChangePunti(5)", "Change"}},
        {"P toglie i suoi punteggi da R",
         0,
         10,
         0,
         0,
         6,
         [](MkzPunti &c) { c.setValuePunti(2); },
         2,
         4,
         {"ChangePunti(2)", "ChangeRecuperi(4)", "Change"}},
        {"R toglie i suoi punteggi da P",
         0,
         10,
         0,
         5,
         0,
         [](MkzPunti &c) { c.setValueRecuperi(4); },
         1,
         4,
         {"ChangeRecuperi(4)", "ChangePunti(1)", "Change"}},
        {"R uguale: eventi comunque",
         0,
         10,
         0,
         1,
         4,
         [](MkzPunti &c) { c.setValueRecuperi(4); },
         1,
         4,
         {"ChangeRecuperi(4)", "Change"}},
        {"recuperi spenti: R toglie da P e resta 0",
         0,
         10,
         1,
         7,
         0,
         [](MkzPunti &c) { c.setValueRecuperi(3); },
         4,
         0,
         {"ChangeRecuperi(0)", "ChangePunti(4)", "Change"}},
        {"livello 25",
         0,
         10,
         0,
         0,
         0,
         [](MkzPunti &c) { c.setValueLivello(25); },
         0,
         0,
         {"ChangeLivello(25)", "Change"}},
        {"livello 26 ignorato", 0, 10, 0, 0, 0, [](MkzPunti &c) { c.setValueLivello(26); }, 0, 0, {}},
        {"livello -1 ignorato", 0, 10, 0, 0, 0, [](MkzPunti &c) { c.setValueLivello(-1); }, 0, 0, {}},
    };
    for (const CasoValore &caso : casi) {
        SCOPED_TRACE(caso.nome);
        MkzPunti c;
        // The maximum goes first because the minimum is checked against it: starting from 0 to 10,
        // a minimum above 10 would be refused if it were written before the maximum was raised.
        c.setPunteggioMassimo(caso.massimo);
        c.setPunteggioMinimo(caso.minimo);
        c.setDisattivaRecuperi(caso.disattiva);
        // The starting masks of a row share no score, so neither of these two writes takes
        // anything from the other.
        c.setValueRecuperi(caso.recuperiPrima);
        c.setValuePunti(caso.puntiPrima);
        // Built after the set-up writes, which fire events of their own that would otherwise head
        // the list.
        RegistroEventi registro(c);
        caso.scrittura(c);
        EXPECT_EQ(c.ValuePunti(), caso.puntiDopo);
        EXPECT_EQ(c.ValueRecuperi(), caso.recuperiDopo);
        EXPECT_EQ(registro.eventi, caso.eventi);
    }
}

// Score 2 is in both masks written, and the later write wins: P goes from 5 to 1 and R keeps 4.
// The level is an index from 0 for A, so 3 shows D.
TEST(MkzPuntiValori, IlPadroneScriveInOrdineEUnPunteggioInEntrambeFinisceInR)
{
    MkzPunti c;
    RegistroEventi registro(c);
    c.setValuePunti(5); // scores 0 and 2
    c.setValueRecuperi(4);
    c.setValueLivello(3);
    EXPECT_EQ(registro.eventi, (QStringList{"ChangePunti(5)", "Change", "ChangeRecuperi(4)", "ChangePunti(1)",
                                            "Change", "ChangeLivello(3)", "Change"}));
    EXPECT_EQ(c.ValuePunti(), 1);
    EXPECT_EQ(c.ValueRecuperi(), 4);
    EXPECT_EQ(c.findChild<QComboBox *>(QStringLiteral("cboLivelli"))->currentText(), QStringLiteral("D"));
}

// ChangePunti passes the mask by reference and the control keeps what the handler leaves there:
// clearing bit 0 of 3 stores 2.
TEST(MkzPuntiValori, IlGestoreCorreggeIlValoreMemorizzato)
{
    MkzPunti c;
    QObject::connect(&c, &MkzPunti::ChangePunti, [](int &punti) { punti &= ~1; });
    c.setValuePunti(3);
    EXPECT_EQ(c.ValuePunti(), 2);
}

TEST(MkzPuntiValori, LivelloMostraLaLettera)
{
    MkzPunti c;
    auto *lista = c.findChild<QComboBox *>(QStringLiteral("cboLivelli"));
    ASSERT_EQ(lista->count(), 26);
    c.setValueLivello(25);
    EXPECT_EQ(lista->currentText(), QStringLiteral("Z"));
    // One past the last letter: the write is ignored, so both the stored level and the letter
    // shown stay as they were.
    c.setValueLivello(26);
    EXPECT_EQ(c.ValueLivello(), 25);
    EXPECT_EQ(lista->currentText(), QStringLiteral("Z"));
}

// One row: the writes to make on a new control, the range they must leave, the message expected
// (empty for none) and the property names reported as modified, in order.
struct CasoDesign
{
    const char *nome;
    std::function<void(MkzPunti &)> scrittura;
    int minimo, massimo;
    QString messaggio;
    QStringList modificate;
};

// The range must lie within 0 to 30 with the minimum not above the maximum; equal ends are
// accepted. A refused write gives its message, leaves the range alone and reports no modification:
// after minimum 5, a maximum of 4 is refused and 5 to 10 remains. Values, unlike design
// properties, do not report any.
TEST(MkzPuntiDesign, IntervalloControllatoEProprietaSegnateModificate)
{
    const CasoDesign casi[] = {
        {"massimo 30 accettato",
         [](MkzPunti &c) { c.setPunteggioMassimo(30); },
         0,
         30,
         {},
         {"PunteggioMassimo"}},
        {"massimo 31 rifiutato",
         [](MkzPunti &c) { c.setPunteggioMassimo(31); },
         0,
         10,
         "Valore di 'Punteggio Massimo non valido!",
         {}},
        {"minimo -1 rifiutato",
         [](MkzPunti &c) { c.setPunteggioMinimo(-1); },
         0,
         10,
         "Valore di 'Punteggio Minimo non valido!",
         {}},
        {"minimo sopra il massimo rifiutato",
         [](MkzPunti &c) { c.setPunteggioMinimo(11); },
         0,
         10,
         "Valore di 'Punteggio Minimo non valido!",
         {}},
        {"minimo uguale al massimo accettato",
         [](MkzPunti &c) { c.setPunteggioMinimo(10); },
         10,
         10,
         {},
         {"PunteggioMinimo"}},
        {"massimo sotto il minimo rifiutato",
         [](MkzPunti &c) {
             c.setPunteggioMinimo(5);
             c.setPunteggioMassimo(4);
         },
         5,
         10,
         "Valore di 'Punteggio Massimo non valido!",
         {"PunteggioMinimo"}},
        {"le altre proprieta' di design",
         [](MkzPunti &c) {
             c.setLabelPresenze("P:");
             c.setLabelRecuperi("R:");
             c.setLabelLivello("Liv.");
             c.setDisattivaRecuperi(1);
             c.setLedStyle(MkzPunti::mkzLSQuadrato);
             c.setBackColor(0xFF);
             c.setBackColorLivelli(0xFF00);
             c.setForeColor(0xFF0000);
             c.setForeColorLivelli(0);
             QFont f = c.font();
             f.setPointSize(f.pointSize() + 4);
             c.setFont(f);
         },
         0,
         10,
         {},
         {"LabelPresenze", "LabelRecuperi", "LabelLivello", "DisattivaRecuperi", "LedStyle", "BackColor",
          "BackColorLivelli", "ForeColor", "ForeColorLivelli", "Font"}},
        {"i valori non segnano modifiche",
         [](MkzPunti &c) {
             c.setValuePunti(3);
             c.setValueRecuperi(4);
             c.setValueLivello(2);
         },
         0,
         10,
         {},
         {}},
    };
    for (const CasoDesign &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Declared before the control, so it is in place for the control's whole life, and made
        // anew for each row so that messages do not carry over.
        MessaggiRegistrati messaggi;
        MkzPunti c;
        QStringList modificate;
        QObject::connect(&c, &MkzPunti::ProprietaModificata, [&](const QString &n) { modificate.append(n); });
        caso.scrittura(c);
        EXPECT_EQ(c.PunteggioMinimo(), caso.minimo);
        EXPECT_EQ(c.PunteggioMassimo(), caso.massimo);
        EXPECT_EQ(messaggi.messaggi, caso.messaggio.isEmpty() ? QStringList() : QStringList{caso.messaggio});
        EXPECT_EQ(modificate, caso.modificate);
    }
}

// The size comes from the contents: 11 columns of 315 twips, 150 of margins and 765 for the level
// list make 4380, and an outside resize is undone. Without recuperi the list's 765 twips go and
// the height drops from 1020 to 720.
TEST(MkzPuntiAspetto, SiDimensionaDaSoloEAnnullaIlRidimensionamento)
{
    MkzPunti c;
    c.show();
    EXPECT_EQ(c.LarghezzaTwips(), 4380);
    EXPECT_EQ(c.AltezzaTwips(), 1020);
    const QSize calcolata(px(c, 4380), px(c, 1020));
    EXPECT_EQ(c.size(), calcolata);
    c.resize(1000, 10);
    EXPECT_EQ(c.size(), calcolata);

    // R is given scores first, so that the 0 read below shows that switching recuperi off clears
    // them.
    c.setValueRecuperi(6);
    c.setDisattivaRecuperi(1);
    EXPECT_EQ(c.AltezzaTwips(), 720);
    EXPECT_EQ(c.LarghezzaTwips(), 4380 - 765);
    EXPECT_EQ(c.ValueRecuperi(), 0);
    EXPECT_FALSE(parte(c, "cmdRec_3")->isVisible());
    EXPECT_FALSE(parte(c, "cboLivelli")->isVisible());
    EXPECT_FALSE(parte(c, "lblLivello")->isVisible());
    EXPECT_TRUE(parte(c, "cmdPre_3")->isVisible());
    EXPECT_TRUE(parte(c, "imgLed_3")->isVisible());
}

// Columns above the maximum are removed, while those below the minimum stay as hidden widgets and
// the first visible one moves to the left edge.
TEST(MkzPuntiAspetto, GliElementiCresconoCalanoESiNascondono)
{
    MkzPunti c;
    c.show();
    c.setPunteggioMassimo(30);
    ASSERT_NE(parte(c, "cmdPre_30"), nullptr);
    EXPECT_EQ(static_cast<QAbstractButton *>(parte(c, "cmdRec_30"))->text(), QStringLiteral("30"));

    // Goes down past 15 and back up, so columns 10 to 15 are removed and made again. No event loop
    // runs in between, so the old widgets must leave the control at once for findChild to miss
    // them.
    c.setPunteggioMassimo(15);
    c.setPunteggioMassimo(9);
    for (int s = 10; s <= 15; ++s)
        EXPECT_EQ(parte(c, QStringLiteral("cmdPre_%1").arg(s)), nullptr) << s;
    c.setPunteggioMassimo(15);
    EXPECT_EQ(static_cast<QAbstractButton *>(parte(c, "cmdPre_15"))->text(), QStringLiteral("15"));
    EXPECT_TRUE(parte(c, "imgLed_15")->isVisible());

    c.setPunteggioMinimo(5);
    for (int s = 0; s < 5; ++s) {
        ASSERT_NE(parte(c, QStringLiteral("cmdPre_%1").arg(s)), nullptr);
        EXPECT_FALSE(parte(c, QStringLiteral("cmdPre_%1").arg(s))->isVisible()) << s;
    }
    // With minimum 5, score 5 takes the first place at 60 twips and score 6 the next at 60 + 315 =
    // 375.
    EXPECT_EQ(parte(c, "cmdPre_5")->x(), px(c, 60));
    EXPECT_EQ(parte(c, "cmdPre_6")->x(), px(c, 60 + 315));
    EXPECT_EQ(parte(c, "imgLed_6")->geometry(), QRect(px(c, 375), px(c, 420), px(c, 315), px(c, 180)));
    EXPECT_EQ(parte(c, "cmdRec_6")->y(), px(c, 615));
}

// Writing a score may change the image of its own LED alone; the others must keep their pixmap.
// Bold marks the button of the mask that holds the score, so moving score 4 from P to R moves the
// bold too.
TEST(MkzPuntiAspetto, LedEGrassettoSeguonoIValori)
{
    MkzPunti c;
    c.show();
    std::vector<qint64> prima;
    for (int s = 0; s <= 10; ++s)
        prima.push_back(chiaveLed(c, s));

    c.setValuePunti(1 << 4);
    for (int s = 0; s <= 10; ++s) {
        if (s == 4)
            EXPECT_NE(chiaveLed(c, s), prima[std::size_t(s)]);
        else
            EXPECT_EQ(chiaveLed(c, s), prima[std::size_t(s)]) << "LED " << s << " reloaded";
    }
    EXPECT_TRUE(parte(c, "cmdPre_4")->font().bold());
    EXPECT_FALSE(parte(c, "cmdRec_4")->font().bold());

    c.setValueRecuperi(1 << 4);
    EXPECT_FALSE(parte(c, "cmdPre_4")->font().bold());
    EXPECT_TRUE(parte(c, "cmdRec_4")->font().bold());

    const qint64 rosso = chiaveLed(c, 4);
    const qint64 spento = chiaveLed(c, 5);
    // A new style must replace the images of lit and unlit LEDs alike, without any value being
    // written.
    c.setLedStyle(MkzPunti::mkzLSRettangolo);
    EXPECT_NE(chiaveLed(c, 4), rosso);
    EXPECT_NE(chiaveLed(c, 5), spento);
    EXPECT_FALSE(c.findChild<QLabel *>("imgLed_5")->pixmap().isNull());
}

// The level counts just while R holds a score: the list and its caption stay visible but disabled
// until R is set, here to 8, score 3.
TEST(MkzPuntiAspetto, ListaLivelliSpentaSenzaRecuperi)
{
    MkzPunti c;
    c.show();
    auto *lista = parte(c, "cboLivelli");
    auto *etichetta = parte(c, "lblLivello");
    EXPECT_TRUE(lista->isVisible());
    EXPECT_FALSE(lista->isEnabled());
    EXPECT_FALSE(etichetta->isEnabled());
    c.setValueRecuperi(8);
    EXPECT_TRUE(lista->isEnabled());
    EXPECT_TRUE(etichetta->isEnabled());
    EXPECT_EQ(static_cast<QLabel *>(etichetta)->text(), QStringLiteral("Livello:"));
}

// The P caption takes its width from the left of the columns and so widens the control, while the
// level caption does not, however long.
TEST(MkzPuntiAspetto, EtichetteAllargano)
{
    MkzPunti c;
    c.show();
    const int senza = c.LarghezzaTwips();
    c.setLabelPresenze(QStringLiteral("Presenze:"));
    EXPECT_GT(c.LarghezzaTwips(), senza);
    const int conP = c.LarghezzaTwips();
    c.setLabelLivello(QStringLiteral("Un'etichetta di livello molto lunga"));
    EXPECT_EQ(c.LarghezzaTwips(), conP);
    // One pixel is allowed because the caption's width and the 60 twips are rounded apart here,
    // but may be rounded as one sum in the control.
    EXPECT_NEAR(parte(c, "cmdPre_0")->x(), parte(c, "lblDescrizionePresenze")->width() + px(c, 60), 1);

    const QFont fontBottoni = parte(c, "cmdPre_0")->font();
    QFont grande = c.font();
    grande.setPointSize(grande.pointSize() * 2);
    c.setFont(grande);
    EXPECT_GT(c.LarghezzaTwips(), conP);
    EXPECT_EQ(parte(c, "cmdPre_0")->font(), fontBottoni) << "the buttons keep their own font";
}

// The name is accepted in lower case and the control is created under the parent given, which
// deletes it; an unknown name gives nullptr.
TEST(FabbricaControlli, CreaPerNome)
{
    QWidget contenitore;
    QWidget *creato = FabbricaControlli::crea(QStringLiteral("mkzcontrolpunti.mkzpunti"), &contenitore);
    ASSERT_NE(qobject_cast<MkzPunti *>(creato), nullptr);
    EXPECT_EQ(creato->parentWidget(), &contenitore);
    EXPECT_EQ(FabbricaControlli::crea(QStringLiteral("MkzControlPunti.Altro")), nullptr);
}

} // namespace
