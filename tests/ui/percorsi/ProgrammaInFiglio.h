#pragma once

#include "Guardiano.h"
#include "SchermoX.h"

#include "support/DesktopNonItaliano.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <functional>
#include <sys/types.h>

class frmMain;

// A journey through the program's own main(): the steps a user takes once the main window is up,
// on the window and with the watchdog that the journey has from the moment the application
// object exists.
using PassiProgramma = std::function<void(frmMain &, Guardiano &)>;

// The folders of a user who starts the program: data, documents and settings of their own in a
// temporary folder, set for every start of the program from this process on.
class CartelleUtente
{
public:
    CartelleUtente();
    QDir dati() const { return QDir(m_radice.filePath(QStringLiteral("dati"))); }
    QDir documenti() const { return QDir(m_radice.filePath(QStringLiteral("documenti"))); }

private:
    // Named short: a path under it reads whole in the menus, as a user's own do.
    QTemporaryDir m_radice{QDir::tempPath() + QStringLiteral("/p-XXXXXX")};
};

// Runs the program's main() in this process, which must have no application object yet, with the
// arguments a start of the executable gets, on the desktop that desktopNonItaliano() made: only
// the program's own Italian set-up makes it speak Italian. The journey's steps run once the main
// window is up and the splash gone, and end by closing the program. True when the journey passed
// and main() returned the exit code expected; the steps must close the program (File > Esci), which
// is then made to end anyway.
bool programmaConPercorso(const PassiProgramma &passi, int esitoAtteso = 0);

// The same in a child process of its own, as one start of the executable: the settings it leaves
// at exit are what the next start finds. The child's failures are printed by the child. A child
// that has not ended within the bound is killed with every process it started, and fails the
// journey; a child whose test process dies is killed with it. The bound leaves the child's own
// watchdog the time to say first where a journey got stuck. esitoAtteso UccisoConSIGKILL expects
// the steps to end the child with uccidiIlFiglio(); SchermoPerso, with perdeLoSchermo().
constexpr std::chrono::milliseconds LimiteFiglio = Guardiano::LimitePercorso + std::chrono::seconds(10);
bool programmaInFiglio(const PassiProgramma &passi, std::chrono::milliseconds limite = LimiteFiglio,
                       int esitoAtteso = 0);
constexpr int UccisoConSIGKILL = -SIGKILL;
constexpr int SchermoPerso = 1000;

// In the steps of a journey in a child: ends the child at once with SIGKILL, as a shutdown ends a
// program still running once it has waited for it long enough, with whatever the program has not
// written yet. A child whose journey has already failed ends as failed instead.
[[noreturn]] void uccidiIlFiglio();

// In the steps of a journey in a child on the X display `schermo`: the display goes away (its X server
// killed), and the program ends as Qt's X platform ends it then, exit() with code 1, with no event of its
// own, whatever it has not kept yet lost. A child whose journey has already failed, or whose program
// outlives its display past the bound, ends as failed instead.
[[noreturn]] void perdeLoSchermo(const SchermoX &schermo);

// A request to end from outside, as a shutdown, the terminal or Ctrl+C sends it to the program.
// The signal reaches the process before kill() returns; the events at hand are then handled, its
// word among them, as they would be by the next turn of the loop the program waits in.
void richiestaDiFine(int segnale);

// The variables that send the program's next start to an X display, in force until the object goes.
class SulloSchermoX
{
public:
    explicit SulloSchermoX(const QByteArray &display);
    ~SulloSchermoX();
    SulloSchermoX(const SulloSchermoX &) = delete;
    SulloSchermoX &operator=(const SulloSchermoX &) = delete;

private:
    QByteArray m_piattaforma;
    QByteArray m_display;
};

// For a child process forked by `genitore`: it is killed as soon as its parent dies (at once if
// the parent is already gone), so that no journey leaves it running when its test process ends.
void finisceColGenitore(pid_t genitore);
