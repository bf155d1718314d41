/*
 * Keeps each command's action under its id, so that running a command and refreshing its enabled
 * and checked state both go through one lookup; handlers are attached later with collega().
 */
#include "ui/main/RegistroAzioni.h"

#include "ui/main/logica/CalcoloStato.h"

#include <QAction>
#include <QMenu>

void RegistroAzioni::aggiungi(const QString &id, QAction *azione)
{
    azione->setObjectName(id);
    m_azioni.insert(id, azione);
}

void RegistroAzioni::aggiungiMenu(const QString &id, QMenu *menu)
{
    menu->setObjectName(id);
    m_menu.insert(id, menu);
    // The menu's own action joins m_azioni too, so applica() enables or disables whole menus in
    // the same loop as items.
    aggiungi(id, menu->menuAction());
}

void RegistroAzioni::collega(const QString &id, std::function<void()> gestore)
{
    QAction *a = azione(id);
    if (!a)
        return;
    m_collegate.insert(id, true);
    QObject::connect(a, &QAction::triggered, a, [a, gestore = std::move(gestore)] {
        // Qt has already flipped the check mark when triggered arrives; flipping it back leaves
        // the mark to the next applica().
        if (a->isCheckable())
            a->setChecked(!a->isChecked());
        gestore();
    });
}

bool RegistroAzioni::disponibile(const QString &id) const
{
    return m_menu.contains(id) || m_collegate.value(id, false);
}

bool RegistroAzioni::esegui(const QString &id) const
{
    QAction *a = azione(id);
    if (!a || !a->isEnabled())
        return false;
    a->trigger();
    return true;
}

void RegistroAzioni::applica(const StatoFinestra &stato)
{
    for (auto it = m_azioni.cbegin(); it != m_azioni.cend(); ++it) {
        const QString &id = it.key();
        QAction *a = it.value();
        a->setEnabled(stato.abilitato(id) && disponibile(id));
        // An id missing from spuntati keeps its present mark.
        if (stato.spuntati.contains(id)) {
            a->setCheckable(true);
            a->setChecked(stato.spuntati.value(id));
        }
    }
}
