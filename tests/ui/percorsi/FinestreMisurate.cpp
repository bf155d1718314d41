#include "FinestreMisurate.h"

#include "Guardiano.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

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

QString nome(const QWidget &w)
{
    return QStringLiteral("\"%1\" (%2)")
        .arg(w.windowTitle(), QString::fromLatin1(w.metaObject()->className()));
}

} // namespace

FinestreMisurate::FinestreMisurate()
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

bool FinestreMisurate::lasciata(const QWidget &finestra) const
{
    return std::any_of(m_lasciate.cbegin(), m_lasciate.cend(),
                       [&](const QString &classe) { return finestra.inherits(qPrintable(classe)); });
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
            m_misure.append({nome(*finestra), QString::fromLatin1(finestra->metaObject()->className()),
                             finestra->objectName(), dimensione(*finestra)});
            if (!lasciata(*finestra))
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
    m.dimensione = m.dimensione.expandedTo(dimensione(finestra));
}

void FinestreMisurate::agisci(QWidget &finestra)
{
    if (!finestra.isVisible())
        return;
    for (const auto &[classe, azione] : std::as_const(m_azioni)) {
        if (finestra.inherits(qPrintable(classe))) {
            QPointer<QWidget> viva(&finestra);
            azione(finestra);
            if (!viva)
                return;
            break;
        }
    }
    if (finestra.isVisible())
        chiudiAForza(finestra);
}
