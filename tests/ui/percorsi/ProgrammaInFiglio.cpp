#include "ProgrammaInFiglio.h"
#include "Guardiano.h"
#include "PassiPercorso.h"

#include "app/Programma.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QEventLoop>
#include <QLocale>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The exit code of a child whose journey failed: never the one the program's own end gives.
constexpr int FiglioFallito = 2;
// The exit code Qt's X platform ends the program with when the display goes away.
constexpr int SenzaSchermo = 1;

PassiProgramma gPassi;
std::unique_ptr<Guardiano> gGuardiano;

frmMain *finestraPrincipale()
{
    const auto finestre = QApplication::topLevelWidgets();
    for (QWidget *w : finestre)
        if (auto *f = qobject_cast<frmMain *>(w); f && f->isVisible())
            return f;
    return nullptr;
}

void percorri()
{
    frmMain *finestra = finestraPrincipale();
    if (!finestra || QApplication::activeModalWidget())
        return;
    attendiSplash();
    gPassi(*finestra, *gGuardiano);
    gGuardiano->attendi();
    gGuardiano.reset();
    // A program whose window the steps could not close ends here, its failures already told. Not
    // by quit(), which closes the windows first: a window that asks before closing would be left
    // on a question that nobody answers any more.
    QCoreApplication::exit(0);
}

// Runs inside the application object's constructor, before the start-up: the watchdog watches
// every window the start-up shows, and the steps wait for the main window.
void armaPercorso()
{
    gGuardiano = std::make_unique<Guardiano>();
    // The statistics of a first start are built in their rebuild window, and the engine's window
    // counts the columns and develops the system: both close by themselves.
    gGuardiano->passante("frmArchivioCrea");
    gGuardiano->passante("frmElaborazione");
    // A print or a PDF whose drawing takes more than a moment shows its progress, closed as it ends.
    gGuardiano->passante("QProgressDialog");
    auto *attesa = new QTimer;
    attesa->setInterval(20);
    QObject::connect(attesa, &QTimer::timeout, [attesa] {
        if (!finestraPrincipale() || QApplication::activeModalWidget())
            return;
        attesa->stop();
        attesa->deleteLater();
        percorri();
    });
    attesa->start();
}

// Ends a child that outlived its bound, with the processes it started, and reaps it.
void terminaFiglio(pid_t figlio)
{
    ::kill(-figlio, SIGKILL);
    // Should the group never have been made, the child alone.
    ::kill(figlio, SIGKILL);
    int stato = 0;
    while (::waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

void finisceColGenitore(pid_t genitore)
{
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != genitore)
        ::_exit(EXIT_FAILURE);
}

CartelleUtente::CartelleUtente()
{
    EXPECT_TRUE(m_radice.isValid());
    QDir(m_radice.path()).mkpath(QStringLiteral("documenti"));
    qputenv("CORVALINDO_HOME", dati().path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString impostazioni = m_radice.filePath(QStringLiteral("impostazioni"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, impostazioni);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, impostazioni);
    // A first start would look for updates on the web: the journeys stay off the network.
    QSettings(QStringLiteral("Ombracolino"), QStringLiteral("Corvalindo2"))
        .setValue(QStringLiteral("UpdateFlag"), 0);
}

bool programmaConPercorso(const PassiProgramma &passi, int esitoAtteso)
{
    EXPECT_EQ(QCoreApplication::instance(), nullptr) << "the program makes its own application object";
    EXPECT_NE(QLocale::system().language(), QLocale::Italian)
        << "the program starts on an Italian desktop: desktopNonItaliano() came too late";
    gPassi = passi;
    qAddPreRoutine(armaPercorso);
    char nome[] = "Corvalindo";
    char *argomenti[] = {nome, nullptr};
    int quanti = 1;
    EXPECT_EQ(programma(quanti, argomenti), esitoAtteso);
    EXPECT_EQ(gGuardiano, nullptr) << "the program ended before its main window came";
    gGuardiano.reset();
    std::fflush(stdout);
    std::fflush(stderr);
    return !testing::Test::HasFailure();
}

bool programmaInFiglio(const PassiProgramma &passi, std::chrono::milliseconds limite, int esitoAtteso)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t genitore = ::getpid();
    const pid_t figlio = ::fork();
    if (figlio < 0) {
        ADD_FAILURE() << "no child process";
        return false;
    }
    if (figlio == 0) {
        finisceColGenitore(genitore);
        // A process group of its own: whatever the program starts is ended with it.
        ::setpgid(0, 0);
        ::_exit(programmaConPercorso(passi, esitoAtteso) ? 0 : FiglioFallito);
    }
    ::setpgid(figlio, figlio);
    const auto scadenza = std::chrono::steady_clock::now() + limite;
    int stato = 0;
    for (;;) {
        const pid_t finito = ::waitpid(figlio, &stato, WNOHANG);
        if (finito == figlio) {
            if (WIFSIGNALED(stato) && -WTERMSIG(stato) == esitoAtteso)
                return true;
            if (esitoAtteso == SchermoPerso)
                return WIFEXITED(stato) && WEXITSTATUS(stato) == SenzaSchermo;
            if (WIFSIGNALED(stato))
                ADD_FAILURE() << "the program was ended by the signal " << ::strsignal(WTERMSIG(stato));
            return WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
        }
        if (finito < 0 && errno != EINTR) {
            ADD_FAILURE() << "the child process is lost";
            return false;
        }
        if (std::chrono::steady_clock::now() >= scadenza) {
            terminaFiglio(figlio);
            ADD_FAILURE() << "the program did not end within " << limite.count() << " ms and was killed";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void uccidiIlFiglio()
{
    std::fflush(stdout);
    std::fflush(stderr);
    if (!testing::Test::HasFailure())
        ::kill(::getpid(), SIGKILL);
    ::_exit(FiglioFallito);
}

void perdeLoSchermo(const SchermoX &schermo)
{
    std::fflush(stdout);
    std::fflush(stderr);
    if (testing::Test::HasFailure())
        ::_exit(FiglioFallito);
    schermo.interrompi();
    // The program's own loop, which Qt ends as it finds the connection gone.
    QEventLoop ciclo;
    QTimer::singleShot(Guardiano::LimitePercorso, &ciclo, &QEventLoop::quit);
    ciclo.exec();
    ADD_FAILURE() << "the program went on without its display";
    std::fflush(stdout);
    ::_exit(FiglioFallito);
}

void richiestaDiFine(int segnale)
{
    ASSERT_EQ(::kill(::getpid(), segnale), 0);
    QCoreApplication::processEvents();
}

SulloSchermoX::SulloSchermoX(const QByteArray &display)
    : m_piattaforma(qgetenv("QT_QPA_PLATFORM")), m_display(qgetenv("DISPLAY"))
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", display);
}

SulloSchermoX::~SulloSchermoX()
{
    qputenv("QT_QPA_PLATFORM", m_piattaforma);
    qputenv("DISPLAY", m_display);
}
