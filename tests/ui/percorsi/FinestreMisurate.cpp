#include "FinestreMisurate.h"

#include "Assestamento.h"
#include "Guardiano.h"
#include "Raggiungibile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

// The windows a user meets as windows: not menus, lists dropped from a box, or tips.
bool finestraUtente(const QWidget &w)
{
    if (!w.isWindow())
        return false;
    const Qt::WindowType tipo = w.windowType();
    return tipo != Qt::Popup && tipo != Qt::ToolTip && tipo != Qt::Desktop;
}

QSize dimensione(const QWidget &w)
{
    return w.isMaximized() || w.isFullScreen() ? w.normalGeometry().size() : w.size();
}

// The title's width in the title bar's font, which the common window systems draw bold.
int larghezzaTitolo(const QWidget &w)
{
    QFont carattere = QApplication::font("QTitleBar");
    carattere.setBold(true);
    return QFontMetrics(carattere).horizontalAdvance(w.windowTitle());
}

QString nome(const QWidget &w)
{
    return QStringLiteral("\"%1\" (%2)")
        .arg(w.windowTitle(), QString::fromLatin1(w.metaObject()->className()));
}

// A window of that class, of a class inheriting it, or with that object name: the program's own
// uses of Qt's windows are named by their object name.
bool della(const QWidget &finestra, const QString &classe)
{
    return finestra.inherits(qPrintable(classe)) || finestra.objectName() == classe;
}

QString senzaAcceleratori(const QAbstractButton &p)
{
    return QString(p.text()).remove(QLatin1Char('&'));
}

// The window's own visible buttons with one of these captions.
QList<QAbstractButton *> pulsantiPropri(QWidget &finestra, const QStringList &testi)
{
    QList<QAbstractButton *> trovati;
    for (QAbstractButton *p : finestra.findChildren<QAbstractButton *>())
        if (p->window() == &finestra && p->isVisible() && testi.contains(senzaAcceleratori(*p)))
            trovati << p;
    return trovati;
}

QString testoRettangolo(const QRect &r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// OK, Annulla and Chiudi not whole in sight, each with the part of it in sight on the screen.
QStringList pulsantiFuoriVista(QWidget &finestra, const QRect &area)
{
    QStringList fuori;
    for (const QAbstractButton *p : pulsantiPropri(finestra, {"OK", "Annulla", "Chiudi"})) {
        const QRect vista = parteInVista(*p);
        const QRect sulloSchermo(finestra.mapToGlobal(vista.topLeft()), vista.size());
        if (vista.size() != p->size() || !area.contains(sulloSchermo))
            fuori << QStringLiteral("\"%1\" %2 in sight of %3 x %4")
                         .arg(senzaAcceleratori(*p), testoRettangolo(sulloSchermo & area))
                         .arg(p->width())
                         .arg(p->height());
    }
    return fuori;
}

} // namespace

FinestreMisurate::FinestreMisurate() : m_lettura(letturaSchermo())
{
    qApp->installEventFilter(this);
}

FinestreMisurate::~FinestreMisurate()
{
    qApp->removeEventFilter(this);
}

void FinestreMisurate::azione(const char *classe, Azione azione)
{
    m_azioni.append({QString::fromLatin1(classe), std::move(azione)});
}

void FinestreMisurate::lascia(const char *classe)
{
    m_lasciate << QString::fromLatin1(classe);
}

void FinestreMisurate::escLasciaAperta(const char *classe)
{
    m_escLasciaAperte << QString::fromLatin1(classe);
}

void FinestreMisurate::chiudiAFine(const char *classe, std::function<bool(const QWidget &)> finita)
{
    m_aFine.append({QString::fromLatin1(classe), std::move(finita)});
}

bool FinestreMisurate::lasciata(const QWidget &finestra) const
{
    const auto di = [&](const QString &classe) { return della(finestra, classe); };
    return std::any_of(m_lasciate.cbegin(), m_lasciate.cend(), di) &&
           std::none_of(m_azioni.cbegin(), m_azioni.cend(), [&](const auto &a) { return di(a.first); });
}

bool FinestreMisurate::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (!oggetto->isWidgetType())
        return false;
    auto *finestra = static_cast<QWidget *>(oggetto);
    switch (evento->type()) {
    case QEvent::Show:
        if (finestraUtente(*finestra) && !m_aperte.contains(finestra)) {
            m_aperte.insert(finestra, m_misure.size());
            Misura m;
            m.finestra = nome(*finestra);
            m.classe = QString::fromLatin1(finestra->metaObject()->className());
            m.oggetto = finestra->objectName();
            m.dimensione = dimensione(*finestra);
            m.titolo = larghezzaTitolo(*finestra);
            m_misure.append(m);
            QTimer::singleShot(0, finestra, [this, finestra] { agisci(*finestra); });
        }
        break;
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    case QEvent::WindowTitleChange:
        if (m_aperte.contains(finestra))
            aggiorna(*finestra, m_aperte.value(finestra));
        break;
    case QEvent::Hide: m_aperte.remove(finestra); break;
    default: break;
    }
    return false;
}

void FinestreMisurate::aggiorna(QWidget &finestra, qsizetype indice)
{
    Misura &m = m_misure[indice];
    m.finestra = nome(finestra);
    m.titolo = std::max(m.titolo, larghezzaTitolo(finestra));
    if (m_lettura->dimensioniDaEventi())
        m.dimensione = m.dimensione.expandedTo(dimensione(finestra));
}

// The frame as it stands once the window system has framed the window and the program has done
// placing it, as a user sees a window settle: framed, shown (exposed) as Qt knows, Qt agreeing with
// the window system on where it stands (no move of the program's or the window manager's is on its
// way), at its least size at least, and the same once the program has handled what that brought
// (its own placing of a window it has just seen framed). A window that closes by itself meanwhile
// (its work done) is measured as it last stood settled, or else as it last stood within the area;
// one that never settles, as it stands at the bound, and named there.
void FinestreMisurate::annotaCornice(QWidget &finestra, qsizetype indice)
{
    // A window the program keeps off the screen on purpose has no frame to wait for.
    if (finestra.testAttribute(Qt::WA_DontShowOnScreen))
        return;
    const QPointer<QWidget> viva(&finestra);
    std::optional<QRect> cornice, vista, assestata, entroArea;
    attendiAssestamento(
        [&] {
            if (!viva || !viva->isVisible())
                return true;
            cornice = m_lettura->cornice(finestra);
            // A size below the window's least comes from a moment of the window system's, not
            // from the program, which never asks for one.
            const bool intera =
                finestra.width() >= finestra.minimumWidth() && finestra.height() >= finestra.minimumHeight();
            if (!cornice || !intera || !m_lettura->qtConcorda(finestra, *cornice)) {
                vista.reset();
                return false;
            }
            if (m_lettura->area().contains(*cornice) || !m_lettura->schermi().intersects(*cornice))
                entroArea = cornice;
            if (!finestra.windowHandle() || !finestra.windowHandle()->isExposed()) {
                vista.reset();
                return false;
            }
            if (vista == cornice)
                assestata = cornice;
            vista = cornice;
            return true;
        },
        Guardiano::LimitePercorso);
    if (!viva || finestra.isMaximized() || finestra.isFullScreen())
        return;
    if (!finestra.isVisible()) {
        cornice = assestata ? assestata : entroArea;
        if (!cornice)
            return;
    }
    Misura &m = m_misure[indice];
    m.senzaCornice = !cornice;
    m.dimensione = m.dimensione.expandedTo(dimensione(finestra));
    if (cornice && (m.cornice.isNull() || !m_lettura->area().contains(*cornice)))
        m.cornice = *cornice;
}

void FinestreMisurate::misura(QWidget &finestra, qsizetype indice)
{
    const QPointer<QWidget> viva(&finestra);
    annotaCornice(finestra, indice);
    if (!viva || !finestra.isVisible())
        return;
    // Out of sight on purpose, as the test judges by its frame: nothing of it is to be in sight. On an
    // X display the window manager may not have moved it there yet, where Qt already has.
    const QRect cornice = m_misure[indice].cornice;
    if ((cornice.isValid() && !m_lettura->schermi().intersects(cornice)) ||
        !QGuiApplication::primaryScreen()->virtualGeometry().intersects(finestra.frameGeometry()))
        return;
    m_misure[indice].pulsantiFuori = pulsantiFuoriVista(finestra, m_lettura->areaInPixelQt());
}

void FinestreMisurate::agisci(QWidget &finestra)
{
    if (!finestra.isVisible() || !m_aperte.contains(&finestra))
        return;
    const qsizetype indice = m_aperte.value(&finestra);
    const QPointer<QWidget> viva(&finestra);
    misura(finestra, indice);
    if (!viva || !finestra.isVisible() || lasciata(finestra))
        return;
    for (const auto &[classe, finita] : std::as_const(m_aFine))
        if (della(finestra, classe)) {
            attendiFine(finestra, indice, finita);
            return;
        }
    const QPointer<QWidget> fuoco(finestra.focusWidget());
    const std::optional<QRect> prima = m_lettura->cornice(finestra);
    for (const auto &[classe, azione] : std::as_const(m_azioni)) {
        if (della(finestra, classe)) {
            azione(finestra);
            if (!viva)
                return;
            if (prima)
                confrontaCornice(finestra, indice, *prima);
            break;
        }
    }
    if (finestra.isVisible())
        chiudi(finestra, fuoco, indice);
}

void FinestreMisurate::confrontaCornice(QWidget &finestra, qsizetype indice, const QRect &prima)
{
    // Once what the user did has had its effect, and the window has settled.
    const QPointer<QWidget> viva(&finestra);
    std::optional<QRect> dopo;
    attendiAssestamento(
        [&] {
            if (!viva || !viva->isVisible())
                return true;
            dopo = m_lettura->cornice(finestra);
            return dopo && m_lettura->qtConcorda(finestra, *dopo);
        },
        Guardiano::LimitePercorso);
    if (viva && finestra.isVisible() && dopo && *dopo != prima && !finestra.isMaximized())
        m_misure[indice].cambiataInUso =
            QStringLiteral("from %1 to %2").arg(testoRettangolo(prima), testoRettangolo(*dopo));
}

void FinestreMisurate::attendiFine(QWidget &finestra, qsizetype indice,
                                   const std::function<bool(const QWidget &)> &finita)
{
    // Looked at from the window's own event loop, never waited for here: its work may be running
    // beneath this very call.
    auto *attesa = new QTimer(&finestra);
    attesa->setInterval(20);
    const QPointer<QWidget> fuoco(finestra.focusWidget());
    connect(attesa, &QTimer::timeout, &finestra, [this, &finestra, indice, finita, attesa, fuoco] {
        if (!finestra.isVisible()) {
            attesa->deleteLater();
            return;
        }
        if (QApplication::activeModalWidget() != &finestra || !finita(finestra))
            return;
        attesa->stop();
        attesa->deleteLater();
        chiudi(finestra, fuoco, indice);
    });
    attesa->start();
}

void FinestreMisurate::chiudi(QWidget &finestra, QWidget *fuoco, qsizetype indice)
{
    // Its size may have changed while it was used: it is still to be within the area.
    const QPointer<QWidget> viva(&finestra);
    annotaCornice(finestra, indice);
    if (!viva || !finestra.isVisible())
        return;
    const QList<QAbstractButton *> pulsanti = pulsantiPropri(finestra, {"Annulla", "Chiudi"});
    if (!pulsanti.isEmpty()) {
        // The focus goes back where the window put it, which the action's clicks may have moved:
        // a control there that keeps Esc to itself keeps the user in the window.
        if (fuoco && fuoco->window() == &finestra && fuoco->isVisible() && fuoco->isEnabled())
            fuoco->setFocus(Qt::OtherFocusReason);
        // The user's keys go to the window they look at: one the platform left inactive is made
        // active, as a click on its title bar would.
        if (QApplication::activeWindow() != &finestra) {
            finestra.activateWindow();
            std::ignore = QTest::qWaitFor([&] { return !viva || QApplication::activeWindow() == viva; },
                                          int(Guardiano::LimitePercorso.count()));
            if (!viva || !finestra.isVisible())
                return;
        }
        const bool escLascia = std::any_of(m_escLasciaAperte.cbegin(), m_escLasciaAperte.cend(),
                                           [&](const QString &classe) { return della(finestra, classe); });
        QTest::keyClick(finestra.windowHandle(), Qt::Key_Escape);
        if (!viva || !finestra.isVisible()) {
            m_misure[indice].escChiude = escLascia;
            return;
        }
        if (!escLascia)
            m_misure[indice].escNonChiude = true;
        else {
            QTest::mouseClick(pulsanti.first(), Qt::LeftButton);
            if (!viva || !finestra.isVisible())
                return;
        }
    }
    chiudiAForza(finestra);
}
