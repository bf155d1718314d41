#pragma once

#include <QString>

#include <functional>

class clsSistema;

// The commands of the Sviluppo menu: trial run, development, configuration (whose dialog can
// start either run), the AND and LINK switches and the development history. They keep no
// state; the main window lends them what is its own (its menu state, its engine start, its
// state refresh) and the dialogs they open, so the same flow runs under tests.
//
//     ComandiSviluppo comandi(sistema, {
//         .abilitato = [&](ComandiSviluppo::Comando c) { return voceDi(c)->isEnabled(); },
//         .avviaElaborazione = [&](int modo) { AvviaElaborazione(modo); },
//         .aggiornaStato = [&] { AggiornaStato(); },
//         .configuraSviluppo = [&](clsSistema &s) { return frmConfiguraSviluppo(this).RunMe(s); },
//         .condizioniInGioco = [&](int modo, clsSistema &s) { return frmCondInGioco(this).RunMe(modo, s); },
//         .mostraCronologia = [&](const QString &t) { frmCronologia(this).RunMe(t); },
//     });
//     comandi.SviluppoSistema();
class ComandiSviluppo
{
public:
    enum class Comando { ElaborazioneInProva, SviluppoSistema, Configura, CondizioniAND, CondizioniLINK };

    struct Finestra
    {
        // Whether the command's menu item is enabled now: a disabled command does nothing,
        // whichever route (menu, toolbar, assistant panel) called it.
        std::function<bool(Comando)> abilitato;
        // Runs the engine on the system: 1 trial run, 2 development.
        std::function<void(int modo)> avviaElaborazione;
        std::function<void()> aggiornaStato;
        // The development configuration dialog: 0 close, 1 trial run, 2 development.
        std::function<int(clsSistema &)> configuraSviluppo;
        // The condition switches: modo 0 the AND kinds, -1 the LINK boards; true on OK.
        std::function<bool(int modo, clsSistema &)> condizioniInGioco;
        std::function<void(const QString &cronologia)> mostraCronologia;
    };

    ComandiSviluppo(clsSistema &sistema, Finestra finestra);

    // "&Elaborazione in prova" and "&Sviluppo sistema": run, refresh, and record the run in
    // the history, a cancelled run too.
    void ElaborazioneInProva();
    void SviluppoSistema();
    // "&Configura sviluppo": the dialog, then the run it asked for (recorded nowhere), then
    // the refresh in every case.
    void ConfiguraSviluppo();
    // "Quadro condizioni &AND" and "Quadro condizioni &LINK": refresh when confirmed.
    void CondizioniAND();
    void CondizioniLINK();
    // "C&ronologia sviluppo": always available, even when the system cannot be developed.
    void Cronologia();

private:
    void elabora(Comando comando, int modo);
    void condizioni(Comando comando, int modo);

    clsSistema &m_sistema;
    Finestra m_finestra;
};
