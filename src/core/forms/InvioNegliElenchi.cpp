#include "core/forms/InvioNegliElenchi.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {

bool tastoInvio(const QEvent &evento)
{
    if (evento.type() != QEvent::KeyPress)
        return false;
    const int tasto = static_cast<const QKeyEvent &>(evento).key();
    return tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
}

// Whether Enter means the dialog's answer there: the list is one the user only chooses from, in a
// dialog whose default button is on the screen.
bool invioAlDialogo(const QObject &oggetto)
{
    const auto *elenco = qobject_cast<const QComboBox *>(&oggetto);
    if (!elenco || elenco->isEditable())
        return false;
    const auto *dialogo = qobject_cast<const QDialog *>(elenco->window());
    if (!dialogo)
        return false;
    const auto pulsanti = dialogo->findChildren<QPushButton *>();
    return std::any_of(pulsanti.cbegin(), pulsanti.cend(),
                       [](const QPushButton *p) { return p->isDefault() && p->isVisible(); });
}

class InvioNegliElenchi : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (!tastoInvio(*evento) || !invioAlDialogo(*oggetto))
            return false;
        // Kept from the list and left unhandled, the key goes on to the dialog, as a list under the
        // other themes leaves it: the dialog presses its default button.
        evento->ignore();
        return true;
    }
};

} // namespace

void installaInvioNegliElenchi()
{
    static QPointer<InvioNegliElenchi> installato;
    if (installato || !qApp)
        return;
    installato = new InvioNegliElenchi(qApp);
    qApp->installEventFilter(installato);
}
