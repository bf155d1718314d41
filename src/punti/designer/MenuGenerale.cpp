/*
 * Supplies the form designer with a context menu action that opens a property page for score
 * selectors. The factory answers the designer's request for a task menu by creating one menu
 * object per control. When triggered, the action gathers the selected score selectors, gives the
 * page a way to write through the form, and runs it modally.
 */
#include "MenuGenerale.h"

#include "punti/CPGenerale.h"
#include "punti/MkzPunti.h"

#include <QAction>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>

MenuGenerale::MenuGenerale(MkzPunti *controllo, QObject *genitore)
    : QObject(genitore), m_controllo(controllo), m_azione(new QAction(QStringLiteral("Generale..."), this))
{
    connect(m_azione, &QAction::triggered, this, &MenuGenerale::apri);
}

QAction *MenuGenerale::preferredEditAction() const
{
    return m_azione;
}

QList<QAction *> MenuGenerale::taskActions() const
{
    return {m_azione};
}

void MenuGenerale::apri()
{
    QDesignerFormWindowInterface *modulo = QDesignerFormWindowInterface::findFormWindow(m_controllo);
    // The control whose menu was opened always comes first, and the loop skips it so that it is
    // not listed twice.
    QList<MkzPunti *> selezionati{m_controllo};
    if (modulo) {
        QDesignerFormWindowCursorInterface *cursore = modulo->cursor();
        for (int i = 0; i < cursore->selectedWidgetCount(); ++i) {
            auto *controllo = qobject_cast<MkzPunti *>(cursore->selectedWidget(i));
            if (controllo && controllo != m_controllo)
                selezionati.append(controllo);
        }
    }

    CPGenerale pagina(m_controllo->window());
    if (modulo) {
        // The lambda keeps a bare pointer to the form; it lives no longer than the local page.
        pagina.impostaScrittura([modulo](MkzPunti *controllo, const char *nome, const QVariant &valore) {
            modulo->cursor()->setWidgetProperty(controllo, QString::fromLatin1(nome), valore);
        });
    }
    pagina.SelectionChanged(selezionati);
    pagina.exec();
}

FabbricaMenuGenerale::FabbricaMenuGenerale(QExtensionManager *gestore) : QExtensionFactory(gestore) {}

QObject *FabbricaMenuGenerale::createExtension(QObject *oggetto, const QString &iid, QObject *genitore) const
{
    // Null tells the extension manager that this factory has nothing to offer for the request.
    if (iid != Q_TYPEID(QDesignerTaskMenuExtension))
        return nullptr;
    if (auto *controllo = qobject_cast<MkzPunti *>(oggetto))
        return new MenuGenerale(controllo, genitore);
    return nullptr;
}
