#pragma once

#include "ui/main/logica/RegistraComando.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class clsSistema;

// The Progetto menu: every command that edits the current system. Each dialog command follows
// one rule: it stops when its own menu item is disabled (so every route, menu, toolbar,
// ribbon or assistant link, obeys the refresh), opens a fresh dialog on the system and
// refreshes the state when the dialog confirms. The windows are lent by the main window; a
// command whose window is missing is never handed to the registry and stays disabled.
class ComandiProgetto
{
public:
    // A dialog that gets the system by reference, changes it only on OK and answers true then.
    using DialogoSistema = std::function<bool(clsSistema &)>;

    struct Finestra
    {
        std::function<bool(const QString &idComando)> abilitato;
        std::function<void()> aggiornaStato;
        // Copies the weekly data into the system, rebuilds the shortcut bars and refreshes.
        std::function<void()> aggiornaDati;

        // The weekly-data editor; true after it saved.
        std::function<bool()> datiSettimanali;
        // These two write on OK only and answer nothing: the state is refreshed after them.
        std::function<void(clsSistema &)> pronostico;
        std::function<void(clsSistema &)> generatore;
        // The window of LINK board 1 to 15; it writes at every change and answers nothing.
        std::function<void(clsSistema &, int quadro)> quadroLink;
        // The comment editor on a copy of the text; true on OK.
        std::function<bool(QString &commento)> commento;
        // The other dialogs, by menu id: the Crosslink, the three associations and the twenty
        // items of the AND submenu (vociDialogo()).
        QHash<QString, DialogoSistema> dialoghi;
    };

    ComandiProgetto(clsSistema &sistema, Finestra finestra);

    // Hands the registry every command whose window is there.
    void collega(const RegistraComando &registra);

    void DatiSettimanali();
    void Pronostico();
    void FiltroDaDisco();
    void Generatore();
    // Board 1 to 15, then the refresh, then the Crosslink unless its item is disabled.
    void QuadroLink(int quadro);
    void Dialogo(const QString &idComando);
    void Commento();
    void Quote();

    // The menu ids of the dialogs that take the system and answer whether they changed it.
    static const QStringList &vociDialogo();
    static QString idQuadroLink(int quadro);

private:
    bool abilitato(const QString &idComando) const;

    clsSistema &m_sistema;
    Finestra m_finestra;
};
