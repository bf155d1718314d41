#pragma once

#include <QHash>
#include <QString>

#include <functional>

class QAction;
class QMenu;
struct StatoFinestra;

// The one registry of the main window's commands. Every menu item, submenu and menu is known
// by its stable id (its control name), and menus, toolbar, ribbons, assistant links and tests
// all reach a command through it. A command without a handler is a command whose subsystem is
// not part of the program yet: it stays disabled.
class RegistroAzioni
{
public:
    void aggiungi(const QString &id, QAction *azione);
    void aggiungiMenu(const QString &id, QMenu *menu);

    QAction *azione(const QString &id) const { return m_azioni.value(id); }
    QMenu *menu(const QString &id) const { return m_menu.value(id); }
    QStringList ids() const { return m_azioni.keys(); }

    // Gives the command its handler. A checkable item keeps the check mark of the last
    // refresh: the handler's own refresh decides it, not the click.
    void collega(const QString &id, std::function<void()> gestore);
    bool disponibile(const QString &id) const;
    // Runs the command as its menu item would, when the item is enabled.
    bool esegui(const QString &id) const;

    // Applies a refresh: enabled where the refresh and the command's availability agree,
    // checked where the refresh says so.
    void applica(const StatoFinestra &stato);

private:
    QHash<QString, QAction *> m_azioni;
    QHash<QString, QMenu *> m_menu;
    QHash<QString, bool> m_collegate;
};
