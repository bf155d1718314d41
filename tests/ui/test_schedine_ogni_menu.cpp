#include "AzioneModale.h"
#include "LibreriaProva.h"
#include "SchedineProva.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "engine/forms/GrigliaPronostico.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"
#include "print/document/VPStampanti.h"
#include "support/SceltaNellElenco.h"
#include "support/TestoPdf.h"
#include "ui/main/RegistroAzioni.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The windows on the screen.
QSet<QWidget *> finestreVisibili()
{
    QSet<QWidget *> visibili;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            visibili.insert(w);
    return visibili;
}

// A click as the window system delivers it, to the button's window: a modal window above it
// takes it instead, as it would take the user's.
void clicReale(QWidget *pulsante)
{
    QWidget *finestra = pulsante->window();
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, {},
                      pulsante->mapTo(finestra, pulsante->rect().center()));
}

void premi(QDialog &d, const char *pulsante)
{
    QTest::mouseClick(figlio<QPushButton>(d, pulsante), Qt::LeftButton);
}

// A new user in a new data folder with a matrix library of one plain matrix for 12 numbers (4
// columns), every number weighing 1 in the first picchetto, and slips on the first-run slip type.
class SchedineDaOgniMenu : public testing::Test
{
public:
    SchedineDaOgniMenu()
    {
        gPathDefault = cartella.path() + '/';
        gPathDefaultColonne = cartella.path() + '/';
        gMatriciPath = cartella.path() + '/';
        gMatriciMinimoNonFissi = 3;
        gRecenti = {};
        gStatusForm = 2;
        gArchivioPresente = false;
        gCostoColonna = 1;
        gValutaDecimali = 2;
        gValutaAbbreviata = QStringLiteral("€");
        gCedolaRiepilogativa = 0;
        gDatiPersonaliAbbreviati = QStringLiteral("RicCentr");
        gDati = clsDati();
        for (int n = 1; n <= 20; ++n)
            gDati.setPicchettoValore(1, n, 1);
        schedinaPrimoAvvio();
        scriviIndiceProva(cartella.path(), MatriceDistribuita, {recordProva(1, 10, 10, 9, 1, 12, 0, {}, 4)});
        scriviMatriceProva(cartella.path(), MatriceDistribuita, 1,
                           {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                            {3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                            {1, 2, 3, 4, 5, 6, 7, 10, 11, 12},
                            {1, 2, 5, 6, 7, 8, 9, 10, 11, 12}});
        finestra.show();
    }

    // Presses the command that opens the slip print dialog. The user looks at the dialog for two
    // seconds, which must stay the only window that came up, then picks the PDF printer and
    // clicks "Stampa"; the job then runs and writes the PDF.
    void stampa(const std::function<void()> &comando)
    {
        p.prompter.rispondiFile(pdf);
        const QSet<QWidget *> prima = finestreVisibili();
        AzioneModale dialogo(
            [&](QDialog &s) {
                QTest::qWait(2000);
                EXPECT_EQ(QApplication::activeModalWidget(), &s);
                EXPECT_EQ(finestreVisibili(), prima + QSet<QWidget *>{&s})
                    << "a window came up over the slip dialog";
                scegliNellElenco(*figlio<QComboBox>(s, "cboSKStampante"), stampantePdf());
                clicReale(figlio<QPushButton>(s, "cmdStampa"));
                stampato = !s.isVisible();
                if (!stampato) // the click went to a window above: the user is stuck
                    s.reject();
            },
            nullptr, "frmStampaSchedine");
        comando();
    }

    // Acts on the next window of the class once it is up, then closes it with Esc.
    static void nellaFinestra(const char *classe, QDialog *sotto,
                              const std::function<void(QDialog &)> &azione, const std::function<void()> &apri)
    {
        AzioneModale modale(
            [&](QDialog &d) {
                azione(d);
                QTest::keyClick(&d, Qt::Key_Escape);
            },
            sotto, classe);
        apri();
    }

    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("schedine.pdf"));
    PrompterScriptatoInstallato p;
    frmMain finestra;
    bool stampato = false;
};

// Stampa > Colonne su Schedine, on the system the user developed.
void dalMenuStampa(SchedineDaOgniMenu &f)
{
    for (int n = 1; n <= 9; ++n)
        f.finestra.sistema().setPronostico(n, 2);
    for (int n = 10; n <= 12; ++n)
        f.finestra.sistema().setPronostico(n, 1);
    f.finestra.AggiornaStato();
    ASSERT_TRUE(f.finestra.registro().esegui(QStringLiteral("mnuSviluppoSviluppo")));
    f.stampa([&] { f.finestra.registro().azione(QStringLiteral("mnuStampaSchedine"))->trigger(); });
}

// Ricevitoria > Ridotti Immediati: twelve numbers typed, "Esegui", then "Schedine" in its menu.
void daiRidottiImmediati(SchedineDaOgniMenu &f)
{
    SchedineDaOgniMenu::nellaFinestra(
        "frmRidotti", nullptr,
        [&](QDialog &d) {
            auto *griglia = figlio<GrigliaPronostico>(d, "Griglia");
            for (int n = 1; n <= 12; ++n)
                QTest::keyClicks(griglia, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
            SchedineDaOgniMenu::nellaFinestra(
                "frmRidottiStampa", &d, [&](QDialog &m) { f.stampa([&] { premi(m, "cmdSchedine"); }); },
                [&] { premi(d, "cmdEsegui"); });
        },
        [&] { f.finestra.registro().esegui(QStringLiteral("mnuRicevotoriaRidottiImmediati")); });
}

// The automatic and the bank systems: one system of the first catalogue row, "Genera", then
// "Stampa Schedine" in "Menu Stampa".
void dalMenuStampaDi(SchedineDaOgniMenu &f, const char *voce, const char *finestra, const char *menu)
{
    SchedineDaOgniMenu::nellaFinestra(
        finestra, nullptr,
        [&](QDialog &d) {
            auto *catalogo = figlio<QTableWidget>(d, "Matrici");
            catalogo->setCurrentCell(1, 0);
            catalogo->setFocus();
            {
                AzioneModale riga(
                    [](QDialog &r) {
                        QTest::keyClicks(figlio<QLineEdit>(r, "txtQTA"), "1");
                        premi(r, "cmdOK");
                    },
                    &d);
                QTest::keyClick(catalogo, Qt::Key_Return);
            }
            SchedineDaOgniMenu::nellaFinestra(
                menu, &d, [&](QDialog &m) { f.stampa([&] { premi(m, "cmdSchedine"); }); },
                [&] { premi(d, "cmdEsegui"); });
        },
        [&] { f.finestra.registro().esegui(QString::fromLatin1(voce)); });
}

void daiRidottiAutomatici(SchedineDaOgniMenu &f)
{
    dalMenuStampaDi(f, "mnuRicevotoriaRidottiAutomatici", "frmRAuto", "frmRAutoStampa");
}

void daiSistemiDaBanco(SchedineDaOgniMenu &f)
{
    dalMenuStampaDi(f, "mnuRicevotoriaBanco", "frmBanco", "frmBancoStampa");
}

// Cruciverba & Figure: a 10 x 10 crossword, "Completa", "Sviluppa", then "Stampa Schedine" in its
// menu.
void dalCruciverba(SchedineDaOgniMenu &f)
{
    SchedineDaOgniMenu::nellaFinestra(
        "frmCruciverba", nullptr,
        [&](QDialog &d) {
            QApplication::setActiveWindow(&d);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            auto *tipo = figlio<QComboBox>(d, "cboTipo");
            tipo->setFocus();
            {
                AzioneModale scelta([](QDialog &s) { premi(s, "cmdOK"); }, &d);
                QTest::qWait(QApplication::keyboardInputInterval() + 20);
                QTest::keyClick(tipo, Qt::Key_C);
            }
            premi(d, "cmdFunzioni2");
            premi(d, "cmdRiempi");
            SchedineDaOgniMenu::nellaFinestra(
                "frmCruciverbaStampa", &d, [&](QDialog &m) { f.stampa([&] { premi(m, "cmdSchedine"); }); },
                [&] { premi(d, "cmdEsegui"); });
        },
        [&] { f.finestra.registro().esegui(QStringLiteral("mnuRicevotoriaCruciverba")); });
}

struct Menu
{
    const char *nome;
    void (*strada)(SchedineDaOgniMenu &);
    // The pages the job lays out: one per slip, coupon and summary coupon.
    int pagine;
};

void PrintTo(const Menu &menu, std::ostream *uscita)
{
    *uscita << menu.nome;
}

class SchedineDa : public SchedineDaOgniMenu, public testing::WithParamInterface<Menu>
{
};

} // namespace

TEST_P(SchedineDa, TheSlipDialogStaysTheOnlyWindowUntilPrintAndThePdfHasThePlannedPages)
{
    GetParam().strada(*this);
    EXPECT_TRUE(stampato) << "Stampa closed the slip dialog";
    ASSERT_TRUE(QFile::exists(pdf));
    const QString testo = testoPdf(pdf);
    EXPECT_EQ(testo.count(u'\f'), GetParam().pagine) << testo.toStdString();
    EXPECT_EQ(gImpostazioniSK[1].Device, stampantePdf()) << "the printer chosen stays with the slip type";
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty()) << p.prompter.testiMessaggi().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(OgniMenu, SchedineDa,
                         // Three slips and the summary coupon; four slips of the matrix's columns
                         // and the system's coupon; the same slips, the coupon of its one share and
                         // the copy to display; the bank system's slip; 22 slips of the crossword's
                         // lines and the summary coupon.
                         testing::Values(Menu{"StampaColonneSuSchedine", &dalMenuStampa, 4},
                                         Menu{"RidottiImmediati", &daiRidottiImmediati, 5},
                                         Menu{"RidottiAutomatici", &daiRidottiAutomatici, 6},
                                         Menu{"SistemiDaBanco", &daiSistemiDaBanco, 1},
                                         Menu{"Cruciverba", &dalCruciverba, 23}),
                         [](const testing::TestParamInfo<Menu> &caso) {
                             return std::string(caso.param.nome);
                         });
