#pragma once

#include "SchermoX.h"

#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <sys/types.h>

class QWidget;
struct xcb_connection_t;

// A desktop of the test's own, as a user's small one: an X display of one monitor of 800 x 600
// pixels (or larger), or of two side by side (the display split as a desktop with two monitors has
// it), a light window manager (openbox) that frames, places and focuses the windows, and a panel of
// 32 pixels along the bottom or the top edge of the whole desktop, which leaves them the area a
// desktop's panel leaves. At a text scale the desktop says so as the common desktops do (the Xft.dpi
// resource), and Qt scales every window by it. Under GNOME's theme the program takes its type and
// its look from GNOME's settings, as a GNOME user's does. Everything ends with the object, or with
// the test's process however it ends.
class DesktopX
{
public:
    struct Configurazione
    {
        bool pannelloSopra = false;
        // The text scale the desktop states; 0 where it states none, as a bare window manager's
        // session, which leaves each program to the X server's resolution (Xvfb's is 100 dots per
        // inch) or to its own.
        int puntiPerPollice = 96;
        // Each monitor's size, and how many stand side by side; the first is the desktop's main one.
        QSize monitor = {800, 600};
        int monitori = 1;
        // GNOME's platform theme, at the type of GNOME's toolkit.
        bool temaGnome = false;
        // The desktop's type in points, which the tests give the program; 0 for the platform's own.
        int puntiCarattere = 0;
    };

    explicit DesktopX(Configurazione configurazione);
    ~DesktopX();
    DesktopX(const DesktopX &) = delete;
    DesktopX &operator=(const DesktopX &) = delete;

    // ":N" once the window manager runs and the panel's area is in force; empty otherwise, and
    // then motivo() says what was missing.
    QByteArray display() const { return m_pronto ? m_schermo.display() : QByteArray(); }
    QString motivo() const { return m_motivo; }

    // The area the panel leaves on the whole desktop, as the window manager states it.
    static QRect areaAttesa(const Configurazione &configurazione);

private:
    bool avviaGestore();
    bool dividiInMonitori(const Configurazione &configurazione);
    bool aspetta(const char *cosa, const std::function<bool()> &condizione);

    SchermoX m_schermo;
    pid_t m_gestore = -1;
    // The test's own connection to the display: the panel is a window of it.
    xcb_connection_t *m_connessione = nullptr;
    bool m_pronto = false;
    QString m_motivo;
};

// Where the window manager framed a window of this process, its title bar and borders included,
// in the X screen's own pixels; none while it has not framed it (not yet on the screen). Read from
// the X server, as the window manager states it (_NET_FRAME_EXTENTS), not from Qt.
std::optional<QRect> corniceX(const QWidget &finestra);

// The area the panels leave to the windows (_NET_WORKAREA) on a monitor of the desktop, by default
// the one the program's windows belong on, the desktop's main one; in the X screen's own pixels.
QRect areaDiLavoroX(int monitor = 0);

// The whole X screen, every monitor together, in its own pixels.
QRect schermoX();

// Each monitor of the test's desktop, the main one first, in the X screen's own pixels.
QList<QRect> monitorX();

// Runs the test program's tests on a desktop of their own, started before the application object so
// that Qt connects to it. Where it cannot start, they run on the offscreen platform and
// desktopXMancante() says why, for them to report themselves skipped. Listing the tests starts none.
int eseguiTestSuDesktopX(int argc, char **argv, DesktopX::Configurazione configurazione);
QString desktopXMancante();

// The desktop a test program's command line names, taken out of its arguments:
// --desktop=<panel on top>,<points>,<dpi>,<monitors>,<monitor's width>,<monitor's height>,<GNOME>, each a
// number (0 or 1 for the two choices). Where none is named, as when the tests are listed, or it is
// not whole, the one a configuration has by default.
DesktopX::Configurazione desktopDallaRigaDiComando(int &argc, char **argv);
// The desktop the test program was given to run on (eseguiTestSuDesktopX), whether or not it started.
const DesktopX::Configurazione &desktopDelProgramma();
