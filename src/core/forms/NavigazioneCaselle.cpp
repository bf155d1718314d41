/*
 * One event filter serves all the registered fields: the map says where Enter leads from each, the
 * set which boxes select their text on entry.
 */
#include "core/forms/NavigazioneCaselle.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

void NavigazioneCaselle::invioVerso(QWidget *da, QWidget *a)
{
    // A second call for the same field replaces its target.
    m_successivi.insert(da, a);
    da->installEventFilter(this);
}

void NavigazioneCaselle::catena(const QList<QWidget *> &campi, QWidget *dopo)
{
    // Fields A, B and C give A to B, B to C and C to dopo; an empty list links nothing.
    for (qsizetype i = 0; i < campi.size(); ++i)
        invioVerso(campi[i], i + 1 < campi.size() ? campi[i + 1] : dopo);
}

void NavigazioneCaselle::selezionaEntrando(QLineEdit *casella)
{
    m_selezionate.insert(casella);
    casella->installEventFilter(this);
}

bool NavigazioneCaselle::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        QWidget *successivo = m_successivi.value(oggetto);
        if (successivo && (tasto == Qt::Key_Return || tasto == Qt::Key_Enter)) {
            successivo->setFocus(Qt::TabFocusReason);
            // Consumed here, Enter reaches neither the field nor the dialog's default button.
            return true;
        }
    } else if (evento->type() == QEvent::FocusIn && m_selezionate.contains(oggetto)) {
        // After the click that gave the focus, which would place the cursor.
        if (QPointer<QLineEdit> casella = qobject_cast<QLineEdit *>(oggetto))
            QTimer::singleShot(0, casella, [casella] { casella->selectAll(); });
    }
    return QObject::eventFilter(oggetto, evento);
}
