// A request to end from outside through the program's own main(), where nobody may be there to answer
// it: what is safe is written before anything is asked, a window whose work the request stopped does
// not hold it, and what the user is typing for a close's own save is left to the user. And an end with
// no request at all, the display going away: what the user did is kept all the same.
#include "AzioniUtente.h"
#include "Guardiano.h"
#include "PassiPercorso.h"
#include "ProgrammaInFiglio.h"
#include "SchermoX.h"

#include "core/forms/FinestraAvanzamento.h"
#include "print/preview/forms/frmAnteprima.h"
#include "support/AmbienteTest.h"
#include "support/SistemaStampaProva.h"
#include "support/SistemaStampaSpezzato.h"
#include "support/TestoPdf.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <utility>

namespace {

// The title of the program's own questions.
const QString TitoloProgramma = QStringLiteral("Ombracolino Corvalindo");

// The settings file as it stands on the disk, read from a copy: this process's own reading of the
// settings would hand back what the program holds in memory.
std::unique_ptr<QSettings> impostazioniSulDisco(const QDir &cartella)
{
    const QString copia = cartella.filePath(QStringLiteral("impostazioni lette.conf"));
    QFile::remove(copia);
    EXPECT_TRUE(QFile::copy(
        QSettings(QStringLiteral("Ombracolino"), QStringLiteral("Corvalindo2")).fileName(), copia))
        << "no settings file";
    return std::make_unique<QSettings>(copia, QSettings::IniFormat);
}

// Strumenti > Configurazione, the first line of "Dati personali" as it reads there; replaced by
// nuova and confirmed with OK where one is given, else left with Annulla.
Guardiano::Azione primaRigaDatiPersonali(QString &letta, const QString &nuova = {})
{
    return [&letta, nuova](QWidget &d) {
        scegliScheda(d.findChild<QTabWidget *>(QStringLiteral("SSTab1")), QStringLiteral("Generale"));
        auto *riga = d.findChild<QLineEdit *>(QStringLiteral("txtDatiPersonali1"));
        letta = testoLetto(riga);
        if (nuova.isEmpty()) {
            premi(d, QStringLiteral("Annulla"));
            return;
        }
        scrivi(riga, nuova);
        premi(d, QStringLiteral("OK"));
    };
}

// A run's work on the main window: a system of ten numbers saved with Salva con nome as salvato, and
// intestazione typed as the first line of "Dati personali" in Configurazione, confirmed with OK.
void salvaEConfigura(frmMain &finestra, Guardiano &guardiano, const QString &salvato,
                     const QString &intestazione)
{
    digitaPronostico(finestra, guardiano, 10);
    guardiano.atteso("QFileDialog", [&salvato](QWidget &d) { scegliFile(d, salvato); });
    menu(finestra, {QStringLiteral("File"), QStringLiteral("Salva con nome...")});
    guardiano.attendi();
    QString prima;
    guardiano.atteso("frmOptions", primaRigaDatiPersonali(prima, intestazione));
    menu(finestra, {QStringLiteral("Strumenti"), QStringLiteral("Configurazione")});
    guardiano.attendi();
}

// What a later start shows of that work: the file among the recent files of File, the line in
// Configurazione.
void expectSalvatoEConfigurato(frmMain &finestra, Guardiano &guardiano, const QString &salvato,
                               const QString &intestazione)
{
    const QString nome = QFileInfo(salvato).fileName();
    const QStringList file = vociMenu(finestra, QStringLiteral("File"));
    EXPECT_TRUE(
        std::any_of(file.cbegin(), file.cend(), [&nome](const QString &voce) { return voce.endsWith(nome); }))
        << "File: " << file.join(QStringLiteral(" | ")).toStdString();
    QString letta;
    guardiano.atteso("frmOptions", primaRigaDatiPersonali(letta));
    menu(finestra, {QStringLiteral("Strumenti"), QStringLiteral("Configurazione")});
    guardiano.attendi();
    EXPECT_EQ(letta, intestazione);
}

// The program's temporary files in its data folder.
QStringList temporaneiDelProgramma(const QDir &dati)
{
    static const QRegularExpression delProgramma(QStringLiteral("^~[0-9]+[A-Z]{2}~\\.tmp$"));
    QStringList nomi = dati.entryList(QDir::Files | QDir::Hidden | QDir::System);
    nomi.removeIf([](const QString &nome) { return !delProgramma.match(nome).hasMatch(); });
    return nomi;
}

// Whether the optimisation of a reduced development is under way in the development window, as its
// bar of the reduced columns says: it starts on a first result only.
bool ottimizzazioneInCorso(const QWidget &elaborazione)
{
    const auto barre = elaborazione.findChildren<QProgressBar *>();
    return std::any_of(barre.cbegin(), barre.cend(), [](const QProgressBar *b) {
        return b->isVisible() && b->text() == QStringLiteral("Ottimizzazione ridotto in corso...");
    });
}

} // namespace

// A shutdown sends an unsaved system's program SIGTERM, and a SIGKILL once it has waited: the request
// writes the run's settings before its question shows (the file just saved among the recent files, a
// line typed in Configurazione), so that the kill on the question loses none of them: the next start
// shows both.
TEST(PercorsoRichiesta, TheRunsSettingsAreWrittenBeforeTheQuestionAndAKillOnItLosesNone)
{
    const CartelleUtente utente;
    const QString salvato = utente.documenti().filePath(QStringLiteral("Salvato.Cvs"));
    const QString intestazione = QStringLiteral("Ricevitoria del Corso");
    EXPECT_TRUE(programmaInFiglio(
        [&](frmMain &finestra, Guardiano &guardiano) {
            salvaEConfigura(finestra, guardiano, salvato, intestazione);
            nuovoSistema(finestra, guardiano, QStringLiteral("Sospeso"));
            digitaPronostico(finestra, guardiano, 10);

            guardiano.attesoTitolo(TitoloProgramma, [&](QWidget &m) {
                EXPECT_EQ(static_cast<QMessageBox &>(m).text(),
                          QStringLiteral("Salvare le modifiche a Sospeso ?"));
                const auto scritte = impostazioniSulDisco(utente.documenti());
                EXPECT_EQ(scritte->value(QStringLiteral("Recent0")).toString(), salvato);
                EXPECT_EQ(scritte->value(QStringLiteral("DatiPersonali1")).toString(), intestazione);
                uccidiIlFiglio();
            });
            richiestaDiFine(SIGTERM);
            guardiano.attendi();
        },
        LimiteFiglio, UccisoConSIGKILL));

    EXPECT_TRUE(programmaInFiglio([&](frmMain &finestra, Guardiano &guardiano) {
        expectSalvatoEConfigurato(finestra, guardiano, salvato, intestazione);
        esci(finestra, guardiano);
    })) << "the start after the kill";
}

// The X display goes away under the program (its server killed), with no request first, after a Salva
// con nome, a line typed in Configurazione and the main window taken out of its maximised state: Qt ends
// the program at once, with exit code 1. Each was written as it was done: the next start shows the file
// among the recent files, the line in Configurazione and the window as it was left. The system's column
// file, which the run held in the data folder, is gone once that start has ended.
TEST(PercorsoRichiesta, ADisplayThatGoesAwayLosesNothingTheUserDidAndLeavesNoTemporaryFile)
{
    const SchermoX schermo;
    ASSERT_FALSE(schermo.display().isEmpty()) << schermo.motivo().toStdString();
    const CartelleUtente utente;
    const QString salvato = utente.documenti().filePath(QStringLiteral("Salvato.Cvs"));
    const QString intestazione = QStringLiteral("Ricevitoria del Ponte");
    {
        const SulloSchermoX variabili(schermo.display());
        EXPECT_TRUE(programmaInFiglio(
            [&](frmMain &finestra, Guardiano &guardiano) {
                salvaEConfigura(finestra, guardiano, salvato, intestazione);
                ASSERT_TRUE(finestra.isMaximized()) << "a first start opens the main window maximised";
                finestra.showNormal();
                EXPECT_FALSE(temporaneiDelProgramma(utente.dati()).isEmpty())
                    << "the program made no temporary file in its data folder";
                perdeLoSchermo(schermo);
            },
            LimiteFiglio, SchermoPerso));
    }

    EXPECT_TRUE(programmaInFiglio([&](frmMain &finestra, Guardiano &guardiano) {
        expectSalvatoEConfigurato(finestra, guardiano, salvato, intestazione);
        EXPECT_FALSE(finestra.isMaximized());
        esci(finestra, guardiano);
    })) << "the start after the display went away";
    EXPECT_EQ(temporaneiDelProgramma(utente.dati()), QStringList());
}

namespace {

// A system's Prospetto in its preview, and there Imposta pagina: where cambia, the landscape page and a left
// margin of 30 mm typed and confirmed; without it, what the page set-up shows is read and left with
// Annulla. dopo runs in the preview once the page set-up is closed.
void impostaPaginaNellAnteprima(frmMain &finestra, Guardiano &guardiano, QString &orientamento,
                                double &sinistro, bool cambia,
                                const std::function<void(frmAnteprima &)> &dopo)
{
    guardiano.atteso("frmAnteprima", [&, cambia, dopo](QWidget &anteprima) {
        auto &vista = static_cast<frmAnteprima &>(anteprima);
        guardiano.atteso("frmImpostaPagina", [&, cambia](QWidget &d) {
            auto *verso = d.findChild<QComboBox *>(QStringLiteral("cboOrientamento"));
            auto *margine = d.findChildren<QDoubleSpinBox *>().value(0);
            if (!verso || !margine) {
                ADD_FAILURE() << "not the page set-up";
                premi(d, QStringLiteral("Annulla"));
                return;
            }
            if (cambia) {
                tasto(verso, Qt::Key_End);
                scrivi(margine, QStringLiteral("30"));
            }
            orientamento = verso->currentText();
            sinistro = margine->value();
            premi(d, cambia ? QStringLiteral("OK") : QStringLiteral("Annulla"));
        });
        clicAzione(vista, vista.azione(QStringLiteral("ImpostaPG")));
        dopo(vista);
    });
    menu(finestra, {QStringLiteral("Stampa"), QStringLiteral("Prospetto sistema")});
    guardiano.attendi();
}

} // namespace

// Imposta pagina confirmed in a report's preview (Orizzontale, a left margin of 30 mm), then a SIGKILL
// with the preview still open, as a shutdown that waited long enough sends it: the page set-up was kept
// as it was confirmed, and the next start's preview opens on it.
TEST(PercorsoRichiesta, APageSetUpConfirmedInThePreviewOutlivesAKillWithThePreviewOpen)
{
    const CartelleUtente utente;
    EXPECT_TRUE(programmaInFiglio(
        [](frmMain &finestra, Guardiano &guardiano) {
            QString orientamento;
            double sinistro = 0;
            nuovoSistema(finestra, guardiano, QStringLiteral("Orizzontale"));
            digitaPronostico(finestra, guardiano, 10);
            impostaPaginaNellAnteprima(
                finestra, guardiano, orientamento, sinistro, true, [&guardiano](frmAnteprima &vista) {
                    // The preview is still open, a moment later, as the user goes on.
                    guardiano.atteso("frmImpostaPagina", [](QWidget &) { uccidiIlFiglio(); });
                    clicAzione(vista, vista.azione(QStringLiteral("ImpostaPG")));
                });
            ADD_FAILURE() << "the program outlived its kill";
        },
        LimiteFiglio, UccisoConSIGKILL));

    EXPECT_TRUE(programmaInFiglio([](frmMain &finestra, Guardiano &guardiano) {
        QString orientamento;
        double sinistro = 0;
        nuovoSistema(finestra, guardiano, QStringLiteral("Dopo"));
        digitaPronostico(finestra, guardiano, 10);
        impostaPaginaNellAnteprima(
            finestra, guardiano, orientamento, sinistro, false,
            [](frmAnteprima &vista) { clicAzione(vista, vista.azione(QStringLiteral("Chiudi"))); });
        EXPECT_EQ(orientamento, QStringLiteral("Orizzontale"));
        EXPECT_NEAR(sinistro, 30, 0.05);
        guardiano.attesoTitolo(TitoloProgramma, [](QWidget &m) { premi(m, QStringLiteral("No")); });
        esci(finestra, guardiano);
    })) << "the start after the kill";
}

// On a desktop, where the development window stays open on its results until the user closes it: a
// request while the optimisation of a reduced development runs, after its first result, stops the
// work, and the window, left open on the results kept (and on the guaranteed wins of the reduction
// where "Calcolo vincite garantite" is on), closes without a second request: it is the stopped work
// that lets the request go on, with or without a window of its results coming up. The main window
// asks to save the system; No ends the program with SIGTERM's code.
TEST(PercorsoRichiesta, ARequestDuringTheOptimisationOfAFirstResultAsksWithoutASecondOne)
{
    const SchermoX schermo;
    ASSERT_FALSE(schermo.display().isEmpty()) << schermo.motivo().toStdString();
    const CartelleUtente utente;
    const SulloSchermoX variabili(schermo.display());
    for (const bool calcoloVincite : {true, false}) {
        SCOPED_TRACE(calcoloVincite ? "Calcolo vincite garantite on" : "Calcolo vincite garantite off");
        EXPECT_TRUE(programmaInFiglio(
            [calcoloVincite](frmMain &finestra, Guardiano &guardiano) {
                nuovoSistema(finestra, guardiano, QStringLiteral("Ottimizzato"));
                digitaPronostico(finestra, guardiano, 16);
                guardiano.atteso("frmConfiguraSviluppo", [calcoloVincite](QWidget &d) {
                    clic(d.findChild<QRadioButton *>(QStringLiteral("optTipoSviluppo1")));
                    auto *garanzia = d.findChild<QComboBox *>(QStringLiteral("cmbGaranzia"));
                    tasto(garanzia, Qt::Key_Home);
                    EXPECT_EQ(garanzia->currentText().trimmed(),
                              QStringLiteral("Garanzia 9 punti con 10 numeri esatti - (RIDOTTO)"));
                    const std::pair<const char *, bool> scelte[] = {{"chkPrimato", true},
                                                                    {"chkSuperRidotto", true},
                                                                    {"chkCalcoloVincite", calcoloVincite}};
                    for (const auto &[scelta, spuntata] : scelte) {
                        auto *casella = d.findChild<QCheckBox *>(QLatin1String(scelta));
                        if (casella->isChecked() != spuntata)
                            clic(casella);
                        EXPECT_EQ(casella->isChecked(), spuntata) << scelta;
                    }
                    premi(d, QStringLiteral("Chiudi"));
                });
                menu(finestra, {QStringLiteral("Sviluppo"), QStringLiteral("Configura sviluppo")});
                guardiano.attendi();

                // The work lets the events through as it goes: the request comes from one of them, once
                // the optimisation shows. It needs no key of the user's, so it waits for no window to be
                // active (a loaded window manager may take its time giving the development window the
                // keyboard).
                auto *attesa = new QTimer(&finestra);
                QObject::connect(attesa, &QTimer::timeout, &finestra, [attesa] {
                    const QWidgetList finestre = QApplication::topLevelWidgets();
                    if (std::none_of(finestre.cbegin(), finestre.cend(), [](const QWidget *w) {
                            return w->isVisible() && w->inherits("frmElaborazione") &&
                                   ottimizzazioneInCorso(*w);
                        }))
                        return;
                    attesa->stop();
                    richiestaDiFine(SIGTERM);
                });
                attesa->start(20);
                // The guaranteed wins of the result kept, which nobody closes but the request.
                if (calcoloVincite)
                    guardiano.atteso("frmVinciteGarantite", [](QWidget &) {});
                // The development window bears the program's title too: the question is the message.
                QString domanda;
                guardiano.atteso("QMessageBox", [&domanda](QWidget &m) {
                    domanda = m.windowTitle() + QLatin1Char('|') + static_cast<QMessageBox &>(m).text();
                    premi(m, QStringLiteral("No"));
                });
                sviluppa(finestra, guardiano);
                EXPECT_EQ(domanda, TitoloProgramma + QStringLiteral("|Salvare le modifiche a Ottimizzato ?"));
            },
            LimiteFiglio, 128 + SIGTERM));
    }
}

// File > Esci on the start's system, changed and never saved, Sì to its question, and the file's name
// being typed in the save dialog when a request comes: the dialog is the close's own, and the request
// leaves it to the user, the name as typed, asking nothing over it. The name confirmed, the system is
// saved under it, and the program ends with the request's code.
TEST(PercorsoRichiesta, ARequestLeavesTheSaveDialogOfTheClosesQuestionToTheUser)
{
    const CartelleUtente utente;
    const QString percorso = utente.documenti().filePath(QStringLiteral("Digitato.Cvs"));
    EXPECT_TRUE(programmaInFiglio(
        [&percorso](frmMain &finestra, Guardiano &guardiano) {
            digitaPronostico(finestra, guardiano, 10);
            guardiano.attesoTitolo(TitoloProgramma, [](QWidget &m) { premi(m, QStringLiteral("Sì")); });
            guardiano.atteso("QFileDialog", [&percorso](QWidget &d) {
                auto *nome = d.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                scrivi(nome, percorso);
                richiestaDiFine(SIGTERM);
                EXPECT_TRUE(d.isVisible()) << "the request closed the dialog";
                EXPECT_EQ(QApplication::activeModalWidget(), &d) << "a window over the dialog";
                EXPECT_EQ(testoLetto(nome), percorso);
                tasto(nome, Qt::Key_Return);
            });
            esci(finestra, guardiano);
        },
        LimiteFiglio, 128 + SIGTERM));
    EXPECT_GT(QFileInfo(percorso).size(), 0);
}

// A request to end as a report is handed to a printer through a slow link. Before the print's progress
// window has shown (as on a machine slow to show it), the request closes the preview and asks the main
// window's question, and the print goes on to its end within its bounds: the report prints whole, nothing
// is told of it, and the program ends with the request's code. With the progress window up, the request
// closes it as its close box does, which stops the print: its job is cancelled before the program ends,
// nothing prints and nothing is told.
TEST(PercorsoRichiesta, ARequestDuringAPrintsHandOverEndsItAsTheUserWould)
{
    const QString ufficio = QStringLiteral("Ufficio");
    for (const bool avanzamento : {false, true}) {
        SCOPED_TRACE(avanzamento ? "progress window up" : "progress window not yet up");
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(ufficio, true));
        SistemaStampaSpezzato lento(cups.indirizzo(), 100'000);
        ASSERT_TRUE(lento.inAscolto()) << lento.motivo().toStdString();
        ASSERT_TRUE(cups.attendiRisposta());
        const CartelleUtente utente;
        EXPECT_TRUE(programmaInFiglio(
            [&](frmMain &finestra, Guardiano &guardiano) {
                if (!avanzamento)
                    FinestraAvanzamento::setAttesaPrimaDiMostrarsi(LimiteAttesa);
                nuovoSistema(finestra, guardiano, QStringLiteral("Richiesta"));
                digitaPronostico(finestra, guardiano, 10);
                QString domanda;
                // The request comes as the document goes: its job made, and the progress window up where
                // it shows.
                stampaProspetto(finestra, guardiano, [&] {
                    const QWidgetList finestre = QApplication::topLevelWidgets();
                    const bool mostrato =
                        std::any_of(finestre.cbegin(), finestre.cend(), [](const QWidget *w) {
                            return w->isVisible() && qobject_cast<const QProgressDialog *>(w);
                        });
                    if (mostrato != avanzamento || cups.lavori(ufficio).isEmpty())
                        return false;
                    guardiano.atteso("QMessageBox", [&domanda](QWidget &m) {
                        domanda = static_cast<QMessageBox &>(m).text();
                        premi(m, QStringLiteral("No"));
                    });
                    richiestaDiFine(SIGTERM);
                    return true;
                });
                guardiano.attendi();
                EXPECT_EQ(domanda, QStringLiteral("Salvare le modifiche a Richiesta ?"));
            },
            LimiteFiglio, 128 + SIGTERM));
        ASSERT_TRUE(cups.attendiStampati(ufficio)) << "the print's job is left in the queue";
        const auto lavori = cups.lavori(ufficio);
        ASSERT_EQ(lavori.size(), 1);
        if (avanzamento) {
            EXPECT_EQ(lavori[0].stato, SistemaStampaProva::Annullato);
            EXPECT_FALSE(QFile::exists(cups.documento(ufficio)));
        } else {
            EXPECT_EQ(lavori[0].stato, SistemaStampaProva::Completato);
            EXPECT_EQ(paginePdf(cups.documento(ufficio)), 1);
        }
    }
}

int main(int argc, char **argv)
{
    // The program makes its own application object in each start; this process has none. Each start
    // is sealed from the machine as the tests are, the file types it registers included.
    sigillaAmbienteTest();
    desktopNonItaliano();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
