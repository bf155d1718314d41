#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <functional>

class Guardiano;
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
    QTemporaryDir m_radice;
};

// Runs the program's main() in this process, which must have no application object yet, with the
// arguments a start of the executable gets: the journey's steps run once the main window is up and
// the splash gone, and end by closing the program. True when the journey passed; the steps must
// close the program (File > Esci), which is then made to end anyway.
bool programmaConPercorso(const PassiProgramma &passi);

// The same in a child process of its own, as one start of the executable: the settings it leaves
// at exit are what the next start finds. The child's failures are printed by the child.
bool programmaInFiglio(const PassiProgramma &passi);
