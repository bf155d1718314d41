/*
 * Copies the development settings from a system into plain fields for editing, and back again.
 * daSistema turns numbers into text and stored choices into list positions; scriviIn reverses
 * this, storing a number only when its text yields one within range. The guarantee is held as a
 * position in a list built from Giocata, so Giocata must not change between the two calls or the
 * position may mean another entry.
 */
#include "engine/setup/ConfigurazioneSviluppo.h"

#include "engine/setup/ListaGaranzie.h"
#include "engine/setup/ValoreCasella.h"
#include "model/clsSistema.h"

#include <algorithm>

ConfigurazioneSviluppo ConfigurazioneSviluppo::daSistema(const clsSistema &sistema)
{
    ConfigurazioneSviluppo c;
    const int tipo = sistema.CfgTipoSviluppo();
    c.tipo = tipo == 1 || tipo == 2 ? tipo : 0;
    c.garanzia = ListaGaranzie(sistema.Giocata()).indiceDi(sistema.CfgGaranzia(), sistema.CfgGaranziaSu());
    c.scarto = QString::number(sistema.CfgScartoTraColonne());
    c.vincite = QString::number(sistema.CfgVinciteGarantite());
    // Stored modes 1 to 4 become positions 0 to 3, and anything else becomes -1, no selection: 4
    // gives 3, while 5 gives 4 and so -1.
    const int modalita = sistema.CfgModalitaRiduzione() - 1;
    c.modalita = modalita >= 0 && modalita <= 3 ? modalita : -1;
    c.velocita = std::clamp(sistema.CfgVelocitaRiduzione(), 0, 10);
    c.ottimizzata = sistema.CfgOttimizzazione();
    c.superRidotto = sistema.CfgSuperRidotto();
    c.primato = sistema.CfgRicercaPrimato();
    c.calcoloVincite = sistema.CfgCalcoloVinciteGarantite();
    c.percentuale = QString::number(sistema.CfgPercentualeGarantita());
    c.tentativo = QString::number(sistema.CfgTentativoPrimato());
    return c;
}

void ConfigurazioneSviluppo::scriviIn(clsSistema &sistema) const
{
    sistema.setCfgTipoSviluppo(tipo == 1 || tipo == 2 ? tipo : 0);
    const ListaGaranzie lista(sistema.Giocata());
    // A position outside the list leaves both parts of the stored guarantee untouched.
    if (garanzia >= 0 && garanzia < lista.voci().size()) {
        sistema.setCfgGaranzia(lista.voci()[garanzia].garanzia);
        sistema.setCfgGaranziaSu(lista.voci()[garanzia].su);
    }
    if (const auto v = interoCasellaEntro(scarto, 1, sistema.Giocata()))
        sistema.setCfgScartoTraColonne(*v);
    if (const auto v = interoCasellaEntro(vincite, 1, 999))
        sistema.setCfgVinciteGarantite(*v);
    // Undoes the shift made on reading; with no selection, -1 is stored as 0.
    sistema.setCfgModalitaRiduzione(modalita + 1);
    sistema.setCfgOttimizzazione(ottimizzata);
    sistema.setCfgSuperRidotto(superRidotto);
    sistema.setCfgVelocitaRiduzione(velocita);
    sistema.setCfgRicercaPrimato(primato);
    sistema.setCfgCalcoloVinciteGarantite(calcoloVincite);
    if (const auto v = interoCasellaEntro(percentuale, 1, 100))
        sistema.setCfgPercentualeGarantita(*v);
    if (const auto v = interoCasellaEntro(tentativo, 1, 999999999))
        sistema.setCfgTentativoPrimato(*v);
}
