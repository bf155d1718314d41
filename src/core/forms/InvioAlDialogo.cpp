#include "core/forms/InvioAlDialogo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

bool tastoInvio(const QEvent &evento)
{
    if (evento.type() != QEvent::KeyPress)
        return false;
    const int tasto = static_cast<const QKeyEvent &>(evento).key();
    return tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
}

// A button the user presses: the program's command buttons do not take Enter of their own, so the
// dialog's default button would take it instead.
QAbstractButton *pulsante(QObject &oggetto)
{
    if (auto *p = qobject_cast<QPushButton *>(&oggetto))
        return p;
    return qobject_cast<QToolButton *>(&oggetto);
}

// A control that Space and the arrows change and Enter does not: a list the user only chooses from,
// a check box, an option button; and a frame, whose title GNOME's theme has take Enter as a key
// of its own, that Enter passing through it from one of its controls would go no further.
bool soloSpazio(const QObject &oggetto)
{
    if (const auto *elenco = qobject_cast<const QComboBox *>(&oggetto))
        return !elenco->isEditable();
    return qobject_cast<const QCheckBox *>(&oggetto) || qobject_cast<const QRadioButton *>(&oggetto) ||
           qobject_cast<const QGroupBox *>(&oggetto);
}

class InvioAlDialogo : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (!tastoInvio(*evento))
            return false;
        if (QAbstractButton *p = pulsante(*oggetto)) {
            // A key held down presses it once.
            if (!static_cast<QKeyEvent *>(evento)->isAutoRepeat())
                p->click();
            return true;
        }
        if (!soloSpazio(*oggetto))
            return false;
        // Kept from the control and left unhandled, the key goes on to the window, as the control
        // leaves it under the other themes: a dialog presses its default button, where it has one.
        evento->ignore();
        return true;
    }
};

} // namespace

void installaInvioAlDialogo()
{
    static QPointer<InvioAlDialogo> installato;
    if (installato || !qApp)
        return;
    installato = new InvioAlDialogo(qApp);
    qApp->installEventFilter(installato);
}
