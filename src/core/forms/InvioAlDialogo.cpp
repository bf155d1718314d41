#include "core/forms/InvioAlDialogo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

bool tastoInvio(const QEvent &evento)
{
    if (evento.type() != QEvent::KeyPress)
        return false;
    const int tasto = static_cast<const QKeyEvent &>(evento).key();
    return tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
}

// A control Space works and Enter does not, under the other themes: a list the user only chooses
// from, a check box, an option button.
bool soloSpazio(const QObject &oggetto)
{
    if (const auto *elenco = qobject_cast<const QComboBox *>(&oggetto))
        return !elenco->isEditable();
    return qobject_cast<const QCheckBox *>(&oggetto) || qobject_cast<const QRadioButton *>(&oggetto);
}

// Whether Enter means the dialog's answer there: in such a control of a dialog whose default button
// is on the screen.
bool invioAlDialogo(const QObject &oggetto)
{
    if (!soloSpazio(oggetto))
        return false;
    const auto *dialogo = qobject_cast<const QDialog *>(static_cast<const QWidget &>(oggetto).window());
    if (!dialogo)
        return false;
    const auto pulsanti = dialogo->findChildren<QPushButton *>();
    return std::any_of(pulsanti.cbegin(), pulsanti.cend(),
                       [](const QPushButton *p) { return p->isDefault() && p->isVisible(); });
}

class InvioAlDialogo : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (!tastoInvio(*evento) || !invioAlDialogo(*oggetto))
            return false;
        // Kept from the control and left unhandled, the key goes on to the dialog, as the control
        // leaves it under the other themes: the dialog presses its default button.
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
