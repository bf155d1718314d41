#include "core/forms/CollocazioneFinestre.h"

#include "core/forms/AreaSchermo.h"
#include "core/forms/SpazioSchermo.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

const char *const proprietaFuoriVista = "cvFuoriVista";
// A window the program made larger before the window system had framed it: it is placed once its
// frame is known.
const char *const proprietaInAttesa = "cvCollocazioneInAttesa";

// A window the user meets as a window, on the screen as it is: not a menu, a list dropped from a
// box or a tip, nor a window the window system places (maximised, full screen) or hides.
bool daCollocare(const QWidget &w)
{
    if (!w.isWindow() || !w.isVisible() || w.testAttribute(Qt::WA_DontShowOnScreen) ||
        w.property(proprietaFuoriVista).toBool())
        return false;
    const Qt::WindowType tipo = w.windowType();
    if (tipo == Qt::Popup || tipo == Qt::ToolTip || tipo == Qt::Desktop)
        return false;
    return !(w.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

QWidget *finestraDi(const QWindow &w)
{
    const auto finestre = QApplication::topLevelWidgets();
    const auto trovata = std::find_if(finestre.cbegin(), finestre.cend(),
                                      [&](const QWidget *f) { return f->windowHandle() == &w; });
    return trovata == finestre.cend() ? nullptr : *trovata;
}

// The available area of the screen the frame stands on, by its middle; else of the window's own.
QRect areaPer(const QWidget &finestra, const QRect &cornice)
{
    const QScreen *schermo = QGuiApplication::screenAt(cornice.center());
    if (!schermo)
        schermo = finestra.screen();
    return schermo ? areaDisponibile(*schermo) : cornice;
}

// A dialog the program shows where Qt puts it, centred over its owner: Qt reckons the frames with a
// guess of its own, where the program knows the window system's.
bool centrataDaQt(const QWidget &finestra)
{
    return qobject_cast<const QDialog *>(&finestra) && !finestra.testAttribute(Qt::WA_Moved);
}

// The window a dialog was asked from: its parent's, else the one the window system keeps it over.
const QWidget *proprietario(const QWidget &finestra, const QWindow &w)
{
    if (const QWidget *genitore = finestra.parentWidget())
        return genitore->window();
    const QWindow *sotto = w.transientParent();
    return sotto ? finestraDi(*sotto) : nullptr;
}

bool incorniciata(const QWidget &finestra)
{
    const QMargins margini = finestra.windowHandle()->frameMargins();
    return !margini.isNull() || (finestra.windowFlags() & Qt::FramelessWindowHint);
}

// The window is about to be mapped, at its final size: its frame goes where its position asks,
// within the area. The position asks for the frame's corner where the program put it; a dialog left
// to Qt is centred over its owner, or over the area of the program's screen, by its frame. The
// window system has not framed the window yet, so the frame's size is reckoned in advance, and the
// frame is placed by its corner, as the window system then draws it.
void collocaAllaComparsa(QWidget &finestra, QWindow &w)
{
    finestra.setProperty(proprietaInAttesa, QVariant());
    if (!daCollocare(finestra))
        return;
    const QPoint angolo =
        centrataDaQt(finestra) ? posizioneSopra(finestra, proprietario(finestra, w)) : finestra.pos();
    QRect cornice(angolo, finestra.size() + spessoreCornice(finestra));
    cornice.moveTopLeft(cornicePosizionataIn(cornice, areaPer(finestra, cornice)));
    // Its screen is the one it goes to, before Qt scales it for another.
    if (QScreen *schermo = QGuiApplication::screenAt(cornice.center()); schermo && schermo != w.screen())
        w.setScreen(schermo);
    w.setFramePosition(cornice.topLeft());
}

// The program changed the window's size on the screen: a frame that now reaches past the area
// comes back within it, by as little as it takes.
void collocaDopoCambio(QWidget &finestra)
{
    if (!daCollocare(finestra) || !finestra.windowHandle())
        return;
    if (!incorniciata(finestra)) {
        finestra.setProperty(proprietaInAttesa, true);
        return;
    }
    finestra.setProperty(proprietaInAttesa, QVariant());
    const QRect cornice = finestra.frameGeometry();
    const QPoint posto = cornicePosizionataIn(cornice, areaPer(finestra, cornice));
    if (posto != cornice.topLeft())
        finestra.move(posto);
}

class Collocazione : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        switch (evento->type()) {
        case QEvent::Show:
            // A window's own show event comes last before the window system maps it, once the
            // widget has taken its size and its dialog's place.
            if (auto *w = qobject_cast<QWindow *>(oggetto); w && !evento->spontaneous())
                if (QWidget *finestra = finestraDi(*w))
                    collocaAllaComparsa(*finestra, *w);
            break;
        case QEvent::Resize:
            // Only a change the program makes: the window system's events, a user's drag among
            // them, come spontaneous.
            if (QWidget *finestra = finestraSulloSchermo(oggetto); finestra && !evento->spontaneous())
                prenota(*finestra);
            break;
        case QEvent::Expose:
        case QEvent::Move:
            if (auto *w = qobject_cast<QWindow *>(oggetto)) {
                if (QWidget *finestra = finestraDi(*w); finestra && inAttesa(*finestra))
                    prenota(*finestra);
            } else if (QWidget *finestra = finestraSulloSchermo(oggetto); finestra && inAttesa(*finestra)) {
                prenota(*finestra);
            }
            break;
        case QEvent::Hide:
            if (oggetto->isWidgetType())
                oggetto->setProperty(proprietaInAttesa, QVariant());
            break;
        default: break;
        }
        return false;
    }

private:
    // A window of the program's whose native window is on the screen, or going there.
    static QWidget *finestraSulloSchermo(QObject *oggetto)
    {
        if (!oggetto->isWidgetType())
            return nullptr;
        auto *finestra = static_cast<QWidget *>(oggetto);
        const QWindow *w = finestra->isWindow() ? finestra->windowHandle() : nullptr;
        return w && w->isVisible() ? finestra : nullptr;
    }

    static bool inAttesa(const QWidget &finestra) { return finestra.property(proprietaInAttesa).toBool(); }

    // Once the events of the change have all come: a window resized and moved in one step is
    // placed once, on its final size and place.
    static void prenota(QWidget &finestra)
    {
        QTimer::singleShot(0, &finestra, [&finestra] { collocaDopoCambio(finestra); });
    }
};

} // namespace

void installaCollocazioneFinestre()
{
    static QPointer<Collocazione> installata;
    if (installata || !qApp)
        return;
    installata = new Collocazione(qApp);
    qApp->installEventFilter(installata);
}

void lasciaFuoriVista(QWidget &finestra)
{
    finestra.setProperty(proprietaFuoriVista, true);
}

QPoint cornicePosizionataIn(const QRect &cornice, const QRect &area)
{
    const auto entro = [](int inizio, int lunghezza, int areaInizio, int areaLunghezza) {
        return std::max(areaInizio, std::min(inizio, areaInizio + areaLunghezza - lunghezza));
    };
    return {entro(cornice.x(), cornice.width(), area.x(), area.width()),
            entro(cornice.y(), cornice.height(), area.y(), area.height())};
}
