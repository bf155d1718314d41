// A request to end from outside, taken by the program's main window and the windows over it as the
// user's own closing: the settings written before anything is asked, the top window first, each
// asking what it asks, an answer that keeps a window open refusing the request, a window that first
// stops its work waited for, and closed again where it stays open once the work has stopped. The
// tests run on the program's own application object, whose net catches what a command lets escape.
#include "app/ApplicazioneProgramma.h"
#include "app/ChiusuraSuRichiesta.h"

#include "checking/forms/FinestraStrumento.h"
#include "core/PrompterScriptato.h"
#include "core/forms/ChiusuraInCorso.h"
#include "core/forms/ModificheInSospeso.h"
#include "core/forms/PrompterQt.h"
#include "print/slips/EsecuzioneSchedine.h"
#include "print/slips/forms/frmStampaSchedine.h"

#include "support/LimiteAttesa.h"
#include "support/ProgrammaDiTest.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// The application's event loop, run as the program runs it until a request ends it: the code the
// request ends it with, the program's exit code; -1 where nothing ended it within the tests' bound.
int cicloDelProgramma()
{
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    limite.start(LimiteAttesa);
    const int codice = QApplication::exec();
    // The quit that the last window's close posts belongs to the loop that has ended.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    return codice;
}

// A main window that asks before closing, as the program's does for an unsaved system, answered by
// `risposta` from the buttons the question shows.
class Principale : public QMainWindow
{
public:
    QMessageBox::StandardButton risposta = QMessageBox::Cancel;
    int domande = 0;
    // Where each question is noted, in turn with what else a test notes there.
    QList<QString> *annotati = nullptr;
    // Its close event throws the first time, before it asks, as a save that fails there.
    bool primaChiusuraFallisce = false;

protected:
    void closeEvent(QCloseEvent *evento) override
    {
        if (std::exchange(primaChiusuraFallisce, false))
            throw std::runtime_error("the save failed");
        ++domande;
        if (annotati)
            *annotati << QStringLiteral("domanda");
        QMessageBox domanda(QMessageBox::Warning, QStringLiteral("Prova"), QStringLiteral("Salvare?"),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        QTimer::singleShot(0, &domanda, [&domanda, this] { domanda.button(risposta)->click(); });
        if (domanda.exec() == QMessageBox::Cancel)
            evento->ignore();
    }
};

// A window whose close box stops its work, and which closes once the work has stopped.
class AlLavoro : public QDialog
{
public:
    using QDialog::QDialog;
    void reject() override
    {
        QTimer::singleShot(300, this, [this] { QDialog::reject(); });
    }
};

// Where a window's close fails, as a save that throws.
enum class Fallimento { Nessuno, AllaFine, NellEvento };

// A window over the main window whose close at the program's end fails the first time, as a save
// that throws: in what the program's end runs of it, or in its close event, as any close runs it.
class ChiusuraCheFallisce : public QDialog, public ModificheInSospeso
{
public:
    ChiusuraCheFallisce(Fallimento dove, QWidget *parent) : QDialog(parent), m_dove(dove) {}
    int tentativi = 0;

    void chiudiAllaFine() override
    {
        if (m_dove == Fallimento::AllaFine)
            tenta();
        close();
    }

protected:
    void closeEvent(QCloseEvent *evento) override
    {
        if (m_dove == Fallimento::NellEvento)
            tenta();
        QDialog::closeEvent(evento);
    }

private:
    void tenta()
    {
        if (++tentativi == 1)
            throw std::runtime_error("the save failed");
    }

    Fallimento m_dove;
};

// A column tool whose work ends as a request comes: the request's close finds it at work and asks it
// to stop, but it has done, and the window stays on its final counts with "Chiudi".
class StrumentoAllaFine : public FinestraStrumento
{
public:
    StrumentoAllaFine(ChiusuraSuRichiesta &chiusura, QWidget *parent)
        : FinestraStrumento(Aspetto{}, parent), m_chiusura(chiusura)
    {
        aggiungiRiga(QStringLiteral("Colonne elaborate:"));
    }
    using FinestraStrumento::apri;

protected:
    EsitoStrumento lavora() override
    {
        m_chiusura.richiesta(SIGTERM);
        return {};
    }

private:
    ChiusuraSuRichiesta &m_chiusura;
};

// Qt's own dialogs ask the questions, as in the program, until the object goes.
class DomandeQt
{
public:
    DomandeQt() { Prompter::set(&m_prompter); }
    ~DomandeQt() { Prompter::set(nullptr); }
    DomandeQt(const DomandeQt &) = delete;
    DomandeQt &operator=(const DomandeQt &) = delete;

private:
    PrompterQt m_prompter;
};

} // namespace

// A message with OK alone over a dialog over the main window: the run's settings are written first,
// before anything is closed or asked; then the message and the dialog close as their close boxes close
// them, the top one first, then the main window asks. Annulla there refuses the request: the main
// window stays, no code is left for the exit, and a later request writes the settings again, with what
// the run has changed since, and asks again.
TEST(ChiusuraSuRichiesta, TheSettingsGoFirstThenTheTopWindowClosesAndAnAnswerThatKeepsTheMainWindowRefuses)
{
    QList<QString> chiusi;
    Principale principale;
    principale.annotati = &chiusi;
    principale.show();
    QDialog dialogo(&principale);
    dialogo.setModal(true);
    QObject::connect(&dialogo, &QDialog::rejected, [&chiusi] { chiusi << QStringLiteral("dialogo"); });
    dialogo.show();
    QMessageBox nota(QMessageBox::Information, QStringLiteral("Prova"), QStringLiteral("Fatto."),
                     QMessageBox::Ok, &dialogo);
    QObject::connect(&nota, &QDialog::finished, [&chiusi] { chiusi << QStringLiteral("nota"); });
    nota.open();
    ASSERT_EQ(QApplication::activeModalWidget(), &nota);

    ChiusuraSuRichiesta chiusura([&chiusi] { chiusi << QStringLiteral("impostazioni"); });
    chiusura.richiesta(SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([&] { return principale.domande > 0; }, int(LimiteAttesa.count())));
    EXPECT_EQ(chiusi, (QList<QString>{QStringLiteral("impostazioni"), QStringLiteral("nota"),
                                      QStringLiteral("dialogo"), QStringLiteral("domanda")}));
    EXPECT_EQ(principale.domande, 1);
    EXPECT_TRUE(principale.isVisible());
    EXPECT_FALSE(chiusura.conclusa());
    EXPECT_EQ(chiusura.codice(), 0);

    chiusi.clear();
    chiusura.richiesta(SIGINT);
    EXPECT_EQ(chiusi, (QList<QString>{QStringLiteral("impostazioni"), QStringLiteral("domanda")}));
    EXPECT_EQ(principale.domande, 2);
    EXPECT_TRUE(principale.isVisible());
}

// A window that stops its work before it closes is waited for, and a further request meanwhile
// asks nothing new; then the main window closes (No: not saved) and the request ends the program
// with 128 + the signal's number.
TEST(ChiusuraSuRichiesta, AWindowThatStopsItsWorkFirstIsWaitedForThenTheMainWindowCloses)
{
    Principale principale;
    principale.risposta = QMessageBox::No;
    principale.show();
    AlLavoro lavoro(&principale);
    lavoro.setModal(true);
    lavoro.show();

    ChiusuraSuRichiesta chiusura;
    chiusura.richiesta(SIGHUP);
    EXPECT_TRUE(lavoro.isVisible());
    EXPECT_EQ(principale.domande, 0);
    chiusura.richiesta(SIGTERM);
    EXPECT_EQ(cicloDelProgramma(), 129);
    EXPECT_TRUE(chiusura.conclusa());
    EXPECT_FALSE(lavoro.isVisible());
    EXPECT_FALSE(principale.isVisible());
    EXPECT_EQ(principale.domande, 1);
}

// A request while a question is on the screen waits for the user's answer, here No, which keeps every
// window open. Asked by a window's close, that answer refuses the request: nothing more is asked and
// no code is left for the exit. Asked for anything else, the request then goes on: the main window
// asks what it asks on closing, and the program ends with the signal's code.
TEST(ChiusuraSuRichiesta, AnAnswerRefusesTheRequestOnlyWhereAWindowsCloseAskedIt)
{
    const struct
    {
        bool diChiusura;
        bool conclusa;
        int domande;
        int codice;
    } casi[] = {{true, false, 0, 0}, {false, true, 1, 143}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.diChiusura ? "a close's question" : "another question");
        Principale principale;
        principale.risposta = QMessageBox::No;
        principale.show();
        ChiusuraSuRichiesta chiusura;
        bool risposto = false;
        QTimer::singleShot(0, &principale, [&] {
            std::optional<ChiusuraInCorso> segno;
            if (c.diChiusura)
                segno.emplace();
            QMessageBox domanda(QMessageBox::Question, QStringLiteral("Prova"), QStringLiteral("Procedere?"),
                                QMessageBox::Yes | QMessageBox::No, &principale);
            QTimer::singleShot(0, &domanda, [&domanda, &chiusura] {
                chiusura.richiesta(SIGTERM);
                domanda.button(QMessageBox::No)->click();
            });
            domanda.exec();
            risposto = true;
        });
        if (c.conclusa)
            EXPECT_EQ(cicloDelProgramma(), c.codice);
        else
            ASSERT_TRUE(QTest::qWaitFor([&] { return risposto && chiusura.codice() == 0; },
                                        int(LimiteAttesa.count())));
        EXPECT_EQ(chiusura.conclusa(), c.conclusa);
        EXPECT_EQ(principale.domande, c.domande);
        EXPECT_EQ(principale.isVisible(), !c.conclusa);
        EXPECT_EQ(chiusura.codice(), c.codice);
    }
}

// The slips window runs its job when the request comes: its close waits for the job, which stops, and
// the window stays open on the user's choices, as after any job that printed nothing: a job that
// failed and tells why, or one stopped with nothing to tell. Nobody may be there to read the message
// or to close the window: the request closes both once the job has stopped, and the main window asks,
// with no second request.
TEST(ChiusuraSuRichiesta, TheSlipsWindowLeftOpenByItsStoppedJobClosesAndTheMainWindowAsks)
{
    const struct
    {
        const char *nome;
        QString errore;
        QString messaggio;
    } casi[] = {
        {"a failed job", QStringLiteral("La stampante ha rifiutato il lavoro."),
         QStringLiteral(
             "Errore!|Impossibile stampare le schedine!\r\n\r\nLa stampante ha rifiutato il lavoro.")},
        {"a job stopped with nothing to tell", {}, {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const DomandeQt domande;
        Principale principale;
        principale.risposta = QMessageBox::No;
        principale.show();
        ChiusuraSuRichiesta chiusura;
        frmStampaSchedine schedine(&principale);
        bool apertaDuranteIlLavoro = false;
        QString messaggio;
        // Stampa, once the window is up: it asks the printing system for its printers first.
        QTimer stampa;
        QObject::connect(&stampa, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() != &schedine)
                return;
            stampa.stop();
            schedine.findChild<QPushButton *>(QStringLiteral("cmdStampa"))->click();
        });
        stampa.start(10);
        QTimer::singleShot(0, &principale, [&] {
            int32_t stileBanco = 0;
            int32_t operazione = 0;
            QString pagine;
            schedine.RunMe(stileBanco, operazione, pagine, 1, 0, [&] {
                chiusura.richiesta(SIGTERM);
                apertaDuranteIlLavoro = schedine.isVisible();
                if (!c.errore.isEmpty()) {
                    QTimer::singleShot(0, &schedine, [&messaggio] {
                        if (const auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                            messaggio = m->windowTitle() + QLatin1Char('|') + m->text();
                    });
                    segnalaErroreSchedine(c.errore);
                }
                return false;
            });
        });
        EXPECT_EQ(cicloDelProgramma(), 143);
        EXPECT_TRUE(apertaDuranteIlLavoro) << "the window closed under its job";
        EXPECT_EQ(messaggio, c.messaggio);
        EXPECT_FALSE(schedine.isVisible());
        EXPECT_EQ(principale.domande, 1);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// A column tool ends its work as a request comes, the window left on its final counts: the request
// closes it once the work has stopped, and the main window asks, with no second request.
TEST(ChiusuraSuRichiesta, AColumnToolThatEndsAsTheRequestComesClosesAndTheMainWindowAsks)
{
    Principale principale;
    principale.risposta = QMessageBox::No;
    principale.show();
    ChiusuraSuRichiesta chiusura;
    StrumentoAllaFine strumento(chiusura, &principale);
    QTimer::singleShot(0, &principale, [&strumento] { strumento.apri(); });
    EXPECT_EQ(cicloDelProgramma(), 143);
    EXPECT_TRUE(strumento.concluso()) << "the work did not end";
    EXPECT_FALSE(strumento.isVisible());
    EXPECT_EQ(principale.domande, 1);
}

// An error that escapes a window's close at a request ends that request, whether it comes out of the
// code the request runs of the window or out of a close event, where the program's net tells it and
// the window stays open: the window over the main window, or the main window itself. No code is left
// for the exit, and the next request starts afresh: the window closes this time, the main window
// asks, and the program ends with the second signal's code.
TEST(ChiusuraSuRichiesta, AnErrorThatEscapesACloseEndsThatRequestAndTheNextOneWorks)
{
    const struct
    {
        const char *nome;
        Fallimento finestra;
        bool principale;
    } casi[] = {
        {"the window's close at the end", Fallimento::AllaFine, false},
        {"the window's close event", Fallimento::NellEvento, false},
        {"the main window's close event", Fallimento::Nessuno, true},
    };
    const QString errore =
        QStringLiteral("Si è verificato un errore imprevisto.\r\n\r\nL'operazione in corso è "
                       "stata interrotta.");
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        PrompterScriptatoInstallato installato;
        Principale principale;
        principale.risposta = QMessageBox::No;
        principale.primaChiusuraFallisce = c.principale;
        principale.show();
        ChiusuraCheFallisce finestra(c.finestra, &principale);
        finestra.setModal(true);
        if (!c.principale)
            finestra.show();

        ChiusuraSuRichiesta chiusura;
        if (c.finestra == Fallimento::AllaFine) {
            EXPECT_THROW(chiusura.richiesta(SIGTERM), std::runtime_error);
            EXPECT_TRUE(installato.prompter.testiMessaggi().isEmpty());
        } else {
            chiusura.richiesta(SIGTERM);
            EXPECT_EQ(installato.prompter.testiMessaggi(), QStringList{errore});
        }
        EXPECT_EQ(finestra.isVisible(), !c.principale);
        EXPECT_TRUE(principale.isVisible());
        EXPECT_EQ(principale.domande, 0);
        EXPECT_EQ(chiusura.codice(), 0);
        QTimer::singleShot(0, &principale, [&chiusura] { chiusura.richiesta(SIGHUP); });
        EXPECT_EQ(cicloDelProgramma(), 129);
        EXPECT_EQ(finestra.tentativi, c.principale ? 0 : 2);
        EXPECT_FALSE(finestra.isVisible());
        EXPECT_FALSE(principale.isVisible());
        EXPECT_EQ(principale.domande, 1);
    }
}

int main(int argc, char **argv)
{
    return eseguiTestConFinestre(argc, argv, [](int &n, char **v) -> std::unique_ptr<QApplication> {
        return std::make_unique<ApplicazioneProgramma>(n, v);
    });
}
