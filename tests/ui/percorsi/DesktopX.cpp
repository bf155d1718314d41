/*
 * Builds the X desktop a test program runs on and answers, from the X server, where windows and
 * monitors stand on it. eseguiTestSuDesktopX records the configuration asked for, builds a
 * DesktopX, points Qt at it through the environment and only then runs the tests. The
 * constructor's steps depend on their order: display, connection, monitors, text scale, panel,
 * window manager, then a wait for the panel's area. Function-local statics carry the outcome to
 * the tests: the configuration asked for, the one in use, and the reason when there is none. The
 * measuring functions at namespace scope use Qt's own connection, not the one the object holds.
 */
#include "DesktopX.h"
#include "FineProcesso.h"
#include "ProprietaX.h"

#include "support/AmbienteTest.h"
#include "support/LimiteAttesa.h"
#include "support/ParteMancante.h"
#include "support/ProgrammaDiTest.h"

#include <QFile>
#include <QLibraryInfo>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Shared by creaPannello, which reserves the strip, and areaAttesa, which says what is left: were
// the two to differ, the constructor would wait for an area that never comes.
constexpr int altezzaPannello = 32;

// Widths add up and the height stays: two monitors of 800 x 600 need a screen of 1600 x 600.
QSize dimensioneSchermo(const DesktopX::Configurazione &configurazione)
{
    return {configurazione.monitor.width() * configurazione.monitori, configurazione.monitor.height()};
}

// The desktop the test program runs on, once it has started it.
std::optional<DesktopX::Configurazione> &desktopInUso()
{
    // Stays empty when the tests are only listed or the desktop did not start; monitorX then takes
    // the whole screen as one monitor.
    static std::optional<DesktopX::Configurazione> configurazione;
    return configurazione;
}

DesktopX::Configurazione &desktopChiesto()
{
    static DesktopX::Configurazione configurazione;
    return configurazione;
}

// Runs a command on the display, as the set-up installs it; true when it ended well.
bool eseguiSulDisplay(const QByteArray &display, const std::vector<QByteArray> &comando)
{
    // The pointers borrow the bytes of `comando`, which outlives the call; execvp takes them as
    // non-const but does not write to them.
    std::vector<char *> argomenti;
    for (const QByteArray &a : comando)
        argomenti.push_back(const_cast<char *>(a.constData()));
    // execvp finds the end of the arguments by this null.
    argomenti.push_back(nullptr);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::setenv("DISPLAY", display.constData(), 1);
        const int nulla = ::open("/dev/null", O_WRONLY);
        ::dup2(nulla, STDOUT_FILENO);
        ::dup2(nulla, STDERR_FILENO);
        ::execvp(argomenti.front(), argomenti.data());
        ::_exit(127);
    }
    if (figlio < 0)
        return false;
    int stato = 0;
    // A signal may interrupt the wait before the child has ended, so it is taken up again.
    while (::waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
    }
    // A command killed by a signal counts as failed, and so does one that could not be run,
    // through the child's exit with 127.
    return WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
}

// The screen belongs to the connection's set-up data: it is not to be freed, and is gone once the
// connection is closed.
xcb_screen_t *primoSchermo(xcb_connection_t *connessione)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connessione)).data;
}

// The panel: a dock window along one edge that asks the window manager to keep its strip free.
void creaPannello(xcb_connection_t *connessione, bool sopra)
{
    xcb_screen_t *schermo = primoSchermo(connessione);
    const int larghezza = schermo->width_in_pixels;
    // On a screen 600 pixels high the bottom panel starts at 568.
    const int y = sopra ? 0 : schermo->height_in_pixels - altezzaPannello;
    const xcb_window_t pannello = xcb_generate_id(connessione);
    xcb_create_window(connessione, XCB_COPY_FROM_PARENT, pannello, schermo->root, 0, int16_t(y),
                      uint16_t(larghezza), altezzaPannello, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      schermo->root_visual, 0, nullptr);
    const xcb_atom_t dock = atomoX(connessione, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connessione, XCB_PROP_MODE_REPLACE, pannello,
                        atomoX(connessione, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    // left, right, top, bottom, then where along each edge the strip lies.
    uint32_t striscia[12] = {};
    // The edge's thickness goes in the first four values, its span in the last eight as start and
    // end pairs. The starts stay 0 and the ends are inclusive, so a screen 800 wide gives 799.
    if (sopra) {
        striscia[2] = altezzaPannello;
        striscia[9] = uint32_t(larghezza - 1);
    } else {
        striscia[3] = altezzaPannello;
        striscia[11] = uint32_t(larghezza - 1);
    }
    xcb_change_property(connessione, XCB_PROP_MODE_REPLACE, pannello,
                        atomoX(connessione, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12, striscia);
    // The older form of the same request has no spans: it takes just the first four values of the
    // array.
    xcb_change_property(connessione, XCB_PROP_MODE_REPLACE, pannello, atomoX(connessione, "_NET_WM_STRUT"),
                        XCB_ATOM_CARDINAL, 32, 4, striscia);
    xcb_map_window(connessione, pannello);
    // xcb may hold requests in its buffer; this sends the panel out before the window manager is
    // started.
    xcb_flush(connessione);
}

// The property holds x, y, width and height for each virtual desktop in turn: desktop 1 starts at
// value 4 and needs eight in all. Too few values give an empty rectangle, which keeps the
// constructor's wait going.
QRect areaDa(xcb_connection_t *connessione)
{
    xcb_screen_t *schermo = primoSchermo(connessione);
    const std::vector<uint32_t> area = valoriX(connessione, schermo->root, "_NET_WORKAREA");
    const std::vector<uint32_t> corrente = valoriX(connessione, schermo->root, "_NET_CURRENT_DESKTOP");
    const std::size_t desktop = corrente.empty() ? 0 : corrente.front();
    if (area.size() < 4 * (desktop + 1))
        return {};
    const uint32_t *a = area.data() + 4 * desktop;
    return {int(a[0]), int(a[1]), int(a[2]), int(a[3])};
}

} // namespace

// A step that fails returns early with m_motivo set and m_pronto still false, so display() stays
// empty. The destructor then ends whatever had been started by that point.
DesktopX::DesktopX(Configurazione configurazione) : m_schermo(dimensioneSchermo(configurazione))
{
    if (m_schermo.display().isEmpty()) {
        m_motivo = m_schermo.motivo();
        return;
    }
    // Looked for beforehand because Qt goes on without a platform theme it cannot load, and the
    // tests would then measure another look.
    if (configurazione.temaGnome && !QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                                   QStringLiteral("/platformthemes/libqgtk3.so"))) {
        m_motivo = QStringLiteral("GNOME's platform theme for Qt (qt6-gtk-platformtheme, part of "
                                  "tools/setup-debian.sh)");
        return;
    }
    // xcb_connect does not return null on failure: the error is asked of the connection, which
    // must be closed even so, as the destructor does.
    m_connessione = xcb_connect(m_schermo.display().constData(), nullptr);
    if (xcb_connection_has_error(m_connessione)) {
        m_motivo =
            QStringLiteral("no connection to the X display %1").arg(QString::fromLatin1(m_schermo.display()));
        return;
    }
    // With the test's connection open: the X server starts afresh, monitors gone, when its last
    // client leaves.
    if (!dividiInMonitori(configurazione))
        return;
    // The desktop's text scale, read by Qt when it connects; a desktop that states none leaves each
    // program to its own idea of the screen's resolution.
    if (configurazione.puntiPerPollice > 0) {
        const QByteArray risorse = "Xft.dpi:\t" + QByteArray::number(configurazione.puntiPerPollice) + '\n';
        // Format 8 counts in bytes, hence the text's own size. The request goes out with
        // creaPannello's flush at the latest, well before Qt connects.
        xcb_change_property(m_connessione, XCB_PROP_MODE_REPLACE, primoSchermo(m_connessione)->root,
                            XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 8, uint32_t(risorse.size()),
                            risorse.constData());
    }
    // The panel is there before the window manager, which takes in the windows it finds as it starts:
    // one mapped while it starts could be missed.
    creaPannello(m_connessione, configurazione.pannelloSopra);
    if (!avviaGestore())
        return;
    // A window manager that has named itself may not have counted the panel in yet, so the object
    // is ready only when the published area is exactly the expected one.
    const QRect attesa = areaAttesa(configurazione);
    m_pronto = aspetta("the panel's area", [&] { return areaDa(m_connessione) == attesa; });
}

// Closing the connection takes the panel away with it. m_schermo, a member, is destroyed after
// this body, so it outlasts both the connection and the window manager.
DesktopX::~DesktopX()
{
    if (m_connessione)
        xcb_disconnect(m_connessione);
    // The check matters: kill with -1, the value for no process, would signal every process the
    // user may signal.
    if (m_gestore > 0)
        terminaProcesso(m_gestore);
}

// With one monitor of 800 x 600, a bottom panel leaves 800 x 568 at (0, 0), a top one the same
// size at (0, 32).
QRect DesktopX::areaAttesa(const Configurazione &configurazione)
{
    const QSize schermo = dimensioneSchermo(configurazione);
    return {0, configurazione.pannelloSopra ? altezzaPannello : 0, schermo.width(),
            schermo.height() - altezzaPannello};
}

// Two monitors side by side on one X screen, as the X server tells them to the clients (RandR
// monitors): the first, the main one, on the screen's own output.
bool DesktopX::dividiInMonitori(const Configurazione &configurazione)
{
    if (configurazione.monitori < 2)
        return true;
    // Each monitor's size in millimetres, at 96 pixels to the inch.
    const QSize m = configurazione.monitor;
    // 254 / 960 is 25.4 / 96 in whole numbers, rounded down: 800 x 600 gives "800/211x600/158".
    const QByteArray geometria =
        QByteArray::number(m.width()) + '/' + QByteArray::number(m.width() * 254 / 960) + 'x' +
        QByteArray::number(m.height()) + '/' + QByteArray::number(m.height() * 254 / 960);
    for (int i = 0; i < configurazione.monitori; ++i) {
        // The second monitor of 800 pixels gets "+800+0", right where the first one ends.
        const QByteArray dove = geometria + '+' + QByteArray::number(i * m.width()) + "+0";
        if (!eseguiSulDisplay(m_schermo.display(),
                              {"xrandr", "--setmonitor", "Monitor" + QByteArray::number(i), dove,
                               i == 0 ? "screen" : "none"})) {
            m_motivo = QStringLiteral("xrandr (x11-xserver-utils, part of tools/setup-debian.sh) did not "
                                      "split the X display into monitors");
            return false;
        }
    }
    return true;
}

bool DesktopX::avviaGestore()
{
    // Asked of m_schermo, since the object's own display() is empty until m_pronto is set, the
    // constructor's last step.
    const QByteArray display = m_schermo.display();
    m_gestore = ::fork();
    // The death signal set here survives the exec, so openbox is asked to end even when the test
    // dies without running the destructor.
    if (m_gestore == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::setenv("DISPLAY", display.constData(), 1);
        // If openbox cannot be run, the child ends with 127, and aspetta notices that instead of
        // waiting until its bound.
        const int nulla = ::open("/dev/null", O_WRONLY);
        ::dup2(nulla, STDOUT_FILENO);
        ::dup2(nulla, STDERR_FILENO);
        ::execlp("openbox", "openbox", "--sm-disable", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    if (m_gestore < 0) {
        m_motivo = QStringLiteral("no fork");
        return false;
    }
    // The window manager runs once it names itself on the screen's root window.
    return aspetta("the window manager (openbox, part of tools/setup-debian.sh)", [&] {
        return !valoriX(m_connessione, primoSchermo(m_connessione)->root, "_NET_SUPPORTING_WM_CHECK").empty();
    });
}

// Serves both waits, for the window manager and for the panel's area, looking every 20
// milliseconds. The condition comes first, so one that already holds costs no sleep.
bool DesktopX::aspetta(const char *cosa, const std::function<bool()> &condizione)
{
    // A window manager that cannot start ends: only a stuck one meets the bound.
    const auto limite = std::chrono::steady_clock::now() + LimiteAttesa;
    while (!condizione()) {
        int stato = 0;
        // With WNOHANG the call gives 0 while the process runs, and its id once it has ended and
        // been reaped.
        const bool gestoreFinito = m_gestore > 0 && ::waitpid(m_gestore, &stato, WNOHANG) == m_gestore;
        // A reaped id may be given to another process, so it is forgotten here and the destructor
        // does not signal it.
        if (gestoreFinito)
            m_gestore = -1;
        if (gestoreFinito || std::chrono::steady_clock::now() > limite) {
            m_motivo = QStringLiteral("%1 did not start on the X display").arg(QString::fromLatin1(cosa));
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Takes the client area's place on the root window and widens it by the borders: a client of 400 x
// 300 at (101, 120) with borders 1, 1, 20, 5 gives 402 x 325 at (100, 100).
std::optional<QRect> corniceX(const QWidget &finestra)
{
    xcb_connection_t *connessione = connessioneQtX();
    if (!connessione || !finestra.windowHandle())
        return std::nullopt;
    const auto cliente = xcb_window_t(finestra.windowHandle()->winId());
    // xcb hands over replies allocated with malloc, hence std::free. A request that failed, as for
    // a window already gone, gives a null reply.
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributi(
        xcb_get_window_attributes_reply(connessione, xcb_get_window_attributes(connessione, cliente),
                                        nullptr),
        &std::free);
    const std::vector<uint32_t> bordi = valoriX(connessione, cliente, "_NET_FRAME_EXTENTS");
    if (!attributi || attributi->map_state != XCB_MAP_STATE_VIEWABLE || bordi.size() != 4)
        return std::nullopt;
    xcb_window_t radice = primoSchermo(connessione)->root;
    // The window manager puts the client inside its frame, so the position in the window's own
    // geometry is relative to that parent; only its size is used below.
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origine(
        xcb_translate_coordinates_reply(
            connessione, xcb_translate_coordinates(connessione, cliente, radice, 0, 0), nullptr),
        &std::free);
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometria(
        xcb_get_geometry_reply(connessione, xcb_get_geometry(connessione, cliente), nullptr), &std::free);
    if (!origine || !geometria)
        return std::nullopt;
    // left, right, top, bottom
    return QRect(origine->dst_x - int(bordi[0]), origine->dst_y - int(bordi[2]),
                 geometria->width + int(bordi[0] + bordi[1]), geometria->height + int(bordi[2] + bordi[3]));
}

// The work area spans the whole desktop, so it is cut to the monitor: with two of 800 x 600 and a
// bottom panel, monitor 1 gives 800 x 568 at (800, 0). An index out of range gives an empty
// rectangle.
QRect areaDiLavoroX(int monitor)
{
    xcb_connection_t *connessione = connessioneQtX();
    return connessione ? areaDa(connessione) & monitorX().value(monitor) : QRect();
}

// Worked out from the configuration, not asked of the X server, so a test can compare it with what
// Qt found.
QList<QRect> monitorX()
{
    const std::optional<DesktopX::Configurazione> &desktop = desktopInUso();
    if (!desktop)
        return {schermoX()};
    QList<QRect> monitor;
    for (int i = 0; i < desktop->monitori; ++i)
        monitor << QRect(QPoint(i * desktop->monitor.width(), 0), desktop->monitor);
    return monitor;
}

// The size is the one the server stated when Qt connected.
QRect schermoX()
{
    xcb_connection_t *connessione = connessioneQtX();
    if (!connessione)
        return {};
    const xcb_screen_t *schermo = primoSchermo(connessione);
    return {0, 0, schermo->width_in_pixels, schermo->height_in_pixels};
}

namespace {

QString &motivoMancanza()
{
    static QString motivo;
    return motivo;
}

} // namespace

int eseguiTestSuDesktopX(int argc, char **argv, DesktopX::Configurazione configurazione)
{
    // Eighteen characters are the option's whole name, so a form with a value after it matches
    // too.
    const bool soloElenco = std::any_of(argv + 1, argv + argc, [](const char *argomento) {
        return std::strncmp(argomento, "--gtest_list_tests", 18) == 0;
    });
    // Recorded before anything can fail, so desktopDelProgramma answers even when the tests are
    // listed or skipped.
    desktopChiesto() = configurazione;
    // The X server and the window manager, and all they write, are sealed with the test.
    sigillaAmbienteTest();
    // Declared out here so that the desktop lives until eseguiTestConFinestre has returned.
    std::optional<DesktopX> desktop;
    if (!soloElenco) {
        desktop.emplace(configurazione);
        if (desktop->display().isEmpty()) {
            motivoMancanza() = desktop->motivo();
            // Each test skips, saying why; in CI, where the set-up installs both, the program fails.
            if (inIntegrazioneContinua()) {
                std::fprintf(
                    stderr,
                    "Failure: in CI, where the set-up provides it, no desktop of the test's own: %s\n",
                    qPrintable(motivoMancanza()));
                return EXIT_FAILURE;
            }
        } else {
            // Qt reads these variables when the application object is made, so they are set before
            // the tests' run creates it.
            qputenv("DISPLAY", desktop->display());
            qputenv("QT_QPA_PLATFORM", "xcb");
            desktopInUso() = configurazione;
            // GNOME's platform theme, with the type GNOME's toolkit has of its own, which the program
            // then takes.
            if (configurazione.temaGnome)
                qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
        }
    }
    return eseguiTestConFinestre(argc, argv);
}

// Also empty when the tests are only listed, as no desktop was tried.
QString desktopXMancante()
{
    return motivoMancanza();
}

DesktopX::Configurazione desktopDallaRigaDiComando(int &argc, char **argv)
{
    static const QByteArray chiave = "--desktop=";
    DesktopX::Configurazione configurazione;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argomento(argv[i]);
        if (!argomento.startsWith(chiave))
            continue;
        // "--desktop=1,11,120,2,800,600,0" asks for a top panel, type of 11 points, 120 dots per
        // inch, two monitors of 800 x 600 and no GNOME theme.
        const QList<QByteArray> valori = argomento.mid(chiave.size()).split(',');
        if (valori.size() == 7) {
            configurazione.pannelloSopra = valori[0].toInt() != 0;
            configurazione.puntiCarattere = valori[1].toInt();
            configurazione.puntiPerPollice = valori[2].toInt();
            configurazione.monitori = valori[3].toInt();
            configurazione.monitor = QSize(valori[4].toInt(), valori[5].toInt());
            configurazione.temaGnome = valori[6].toInt() != 0;
        }
        // Closes the gap, moving the null after the last argument too, so argv still ends with
        // one. This happens even when the values were not seven, and a second such argument would
        // stay.
        std::copy(argv + i + 1, argv + argc + 1, argv + i);
        --argc;
        break;
    }
    return configurazione;
}

const DesktopX::Configurazione &desktopDelProgramma()
{
    return desktopChiesto();
}
