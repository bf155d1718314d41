#include "ProgrammaInFiglio.h"
#include "Guardiano.h"
#include "PassiPercorso.h"

#include "app/Programma.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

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
    // A program whose window the steps could not close ends here, its failures already told.
    QCoreApplication::quit();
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

} // namespace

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

bool programmaConPercorso(const PassiProgramma &passi)
{
    EXPECT_EQ(QCoreApplication::instance(), nullptr) << "the program makes its own application object";
    gPassi = passi;
    qAddPreRoutine(armaPercorso);
    char nome[] = "Corvalindo";
    char *argomenti[] = {nome, nullptr};
    int quanti = 1;
    EXPECT_EQ(programma(quanti, argomenti), 0);
    EXPECT_EQ(gGuardiano, nullptr) << "the program ended before its main window came";
    gGuardiano.reset();
    std::fflush(stdout);
    std::fflush(stderr);
    return !testing::Test::HasFailure();
}

bool programmaInFiglio(const PassiProgramma &passi)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t figlio = ::fork();
    if (figlio < 0) {
        ADD_FAILURE() << "no child process";
        return false;
    }
    if (figlio == 0)
        ::_exit(programmaConPercorso(passi) ? 0 : 1);
    int stato = 0;
    while (::waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
}
