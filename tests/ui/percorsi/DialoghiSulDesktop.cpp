#include "DialoghiSulDesktop.h"

#include "Assestamento.h"
#include "Guardiano.h"
#include "ProprietaX.h"

#include "support/ParteMancante.h"

#include "core/forms/CollocazioneFinestre.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <chrono>

void PrintTo(const QRect &r, std::ostream *os)
{
    *os << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}

void PrintTo(const QPoint &p, std::ostream *os)
{
    *os << "(" << p.x() << ", " << p.y() << ")";
}

namespace {

using namespace std::chrono_literals;

// A placing of the windows that took back what the user did would act within half a second of the
// mouse's release: a window still where the user left it a second and a half later stays there.
constexpr auto Calma = 1500ms;

// The window manager's title bar of a framed window: a point of it away from its buttons.
QPoint barraDelTitolo(const QWidget &finestra, const QRect &cornice)
{
    const std::vector<uint32_t> bordi =
        valoriX(connessioneQtX(), xcb_window_t(finestra.winId()), "_NET_FRAME_EXTENTS");
    const int titolo = bordi.size() == 4 ? int(bordi[2]) : 20;
    return {cornice.x() + std::min(100, cornice.width() / 3), cornice.y() + titolo / 2};
}

} // namespace

QString rettangolo(const QRect &r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

std::optional<QRect> corniceAssestata(const QWidget &finestra)
{
    const QPointer<const QWidget> viva(&finestra);
    const bool assestata = attendiAssestamento(
        [&] {
            if (!viva || !viva->windowHandle() || !viva->windowHandle()->isExposed())
                return false;
            const std::optional<QRect> cornice = corniceX(finestra);
            if (!cornice)
                return false;
            const qreal scala = finestra.devicePixelRatioF();
            const QRect secondoQt = finestra.frameGeometry();
            const auto vicini = [](qreal a, int b) { return std::abs(a - b) <= 2; };
            return vicini(secondoQt.x() * scala, cornice->x()) &&
                   vicini(secondoQt.y() * scala, cornice->y()) &&
                   vicini(secondoQt.width() * scala, cornice->width()) &&
                   vicini(secondoQt.height() * scala, cornice->height());
        },
        Guardiano::LimitePercorso);
    return assestata && viva ? corniceX(finestra) : std::nullopt;
}

std::optional<QRect> attendiCornice(const QWidget &finestra, const std::function<bool(const QRect &)> &giunta)
{
    std::optional<QRect> cornice;
    attendiAssestamento(
        [&] {
            cornice = corniceX(finestra);
            return cornice && giunta(*cornice);
        },
        Guardiano::LimitePercorso);
    return cornice;
}

QList<QRect> scostamentiDurante(const QWidget &finestra, const QRect &attesa)
{
    QList<QRect> scostamenti;
    QElapsedTimer tempo;
    tempo.start();
    QEventLoop ciclo;
    QTimer sguardo;
    QObject::connect(&sguardo, &QTimer::timeout, [&] {
        const std::optional<QRect> cornice = corniceX(finestra);
        if (cornice && *cornice != attesa && (scostamenti.isEmpty() || scostamenti.last() != *cornice))
            scostamenti << *cornice;
        if (std::chrono::milliseconds(tempo.elapsed()) >= Calma)
            ciclo.quit();
    });
    sguardo.start(10);
    ciclo.exec();
    return scostamenti;
}

bool attivata(const QWidget &finestra)
{
    xcb_connection_t *connessione = connessioneQtX();
    const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(connessione)).data->root;
    return attendiAssestamento(
        [&] {
            const std::vector<uint32_t> attiva = valoriX(connessione, radice, "_NET_ACTIVE_WINDOW");
            return !attiva.empty() && attiva.front() == xcb_window_t(finestra.winId());
        },
        Guardiano::LimitePercorso);
}

void conDialogo(QDialog &dialogo, const std::function<void()> &mostra,
                const std::function<void(QDialog &, const QRect &)> &passi)
{
    bool eseguiti = false;
    // The steps wait for the dialog on the screen: a dialog may run a loop of its own before it shows
    // (the preview asks the printing system for its printer within its bound), where a step that
    // fired at once would wait for a window its own caller has not shown yet.
    QTimer mostrato;
    mostrato.setInterval(10);
    QObject::connect(&mostrato, &QTimer::timeout, &dialogo, [&] {
        if (!dialogo.isVisible() || eseguiti)
            return;
        mostrato.stop();
        eseguiti = true;
        const std::optional<QRect> cornice = corniceAssestata(dialogo);
        if (cornice && !attivata(dialogo))
            ADD_FAILURE() << qPrintable(dialogo.windowTitle()) << " never made active by the window manager";
        else if (cornice)
            passi(dialogo, *cornice);
        else
            ADD_FAILURE() << qPrintable(dialogo.windowTitle()) << " never framed by the window manager";
        dialogo.reject();
    });
    mostrato.start();
    mostra();
    EXPECT_TRUE(eseguiti) << qPrintable(dialogo.windowTitle()) << " never shown";
}

void DesktopUtente::SetUp()
{
    if (!desktopXMancante().isEmpty())
        SALTA_SENZA_PARTE("desktop of the test's own") << qPrintable(desktopXMancante());
    ASSERT_TRUE(m_osservatore.connesso()) << "no connection of the test's own to the X display";
    ASSERT_EQ(QGuiApplication::screens().size(), monitorX().size()) << "the monitors the program finds";
    if (const int punti = desktopDelProgramma().puntiCarattere; punti > 0) {
        QFont carattere = QApplication::font();
        carattere.setPointSize(punti);
        QApplication::setFont(carattere);
    }
    installaCollocazioneFinestre();
}

std::optional<QRect> DesktopUtente::trascina(const QWidget &finestra, const QRect &cornice, QPoint di)
{
    const QPoint presa = barraDelTitolo(finestra, cornice);
    m_osservatore.puntaA(presa);
    m_osservatore.premi();
    constexpr int passi = 20;
    for (int i = 1; i <= passi; ++i)
        m_osservatore.puntaA(presa + di * i / passi);
    m_osservatore.rilascia();
    // Where the window manager dropped it: near the pointer's end, as the area's and the screen's
    // edges hold a window a little before they let it pass.
    return attendiCornice(finestra, [&](const QRect &c) {
        return c.topLeft() != cornice.topLeft() &&
               (c.topLeft() - (cornice.topLeft() + di)).manhattanLength() <= 24;
    });
}
