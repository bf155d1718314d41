#include "core/forms/CollocazioneFinestre.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

const char *const proprietaFuoriVista = "cvFuoriVista";
const char *const proprietaCorrezioni = "cvCorrezioniCollocazione";

// A window that fights the window system over its place gives up after a few corrections, rather
// than move on the screen for ever.
constexpr int correzioniMassime = 3;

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

class Collocazione : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        switch (evento->type()) {
        case QEvent::Expose:
            // The window system has framed and placed the window: its frame is known at last.
            if (auto *w = qobject_cast<QWindow *>(oggetto); w && w->isExposed())
                if (QWidget *finestra = finestraDi(*w))
                    prenota(*finestra);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (oggetto->isWidgetType() && static_cast<QWidget *>(oggetto)->isWindow())
                prenota(*static_cast<QWidget *>(oggetto));
            break;
        case QEvent::Hide:
            // Shown again, it may be corrected again.
            if (oggetto->isWidgetType() && static_cast<QWidget *>(oggetto)->isWindow())
                oggetto->setProperty(proprietaCorrezioni, QVariant());
            break;
        default: break;
        }
        return false;
    }

private:
    // Once the events of the change have all come: a window resized and moved in one step is
    // placed once, on its final size.
    static void prenota(QWidget &finestra)
    {
        QTimer::singleShot(0, &finestra, [&finestra] { colloca(finestra); });
    }

    static void colloca(QWidget &finestra)
    {
        if (!daCollocare(finestra))
            return;
        const QWindow *w = finestra.windowHandle();
        const QScreen *schermo = finestra.screen();
        // Not framed yet: the window system's first placement comes with its frame.
        if (!w || !w->isExposed() || !schermo)
            return;
        const QRect cornice = finestra.frameGeometry();
        const QPoint posto = cornicePosizionataIn(cornice, schermo->availableGeometry());
        if (posto == cornice.topLeft())
            return;
        const int correzioni = finestra.property(proprietaCorrezioni).toInt();
        if (correzioni >= correzioniMassime)
            return;
        finestra.setProperty(proprietaCorrezioni, correzioni + 1);
        finestra.move(posto);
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
