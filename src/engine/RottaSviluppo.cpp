/*
 * Chooses the reduction and the output of a run from the mode and the system settings. An active
 * generator is looked at first and makes CfgTipoSviluppo irrelevant.
 */
#include "engine/RottaSviluppo.h"

#include "model/clsSistema.h"

RottaSviluppo RottaSviluppo::decidi(const clsSistema &s, int modo)
{
    RottaSviluppo r;
    const int g = s.Giocata();
    // With 6 numbers played and a minimum difference of 2, two kept columns may share at most 4.
    r.condiviseMassime = g - s.CfgScartoTraColonne();
    // A disk filter supplies the candidates itself: the generator stays off.
    r.generatore = s.GeneratoreColonne() >= 1 && s.FlagPronostico() != 2;
    // An estimate keeps the defaults: direct route, no output.
    if (modo == 0)
        return r;
    const bool sviluppo = modo == 2;
    if (r.generatore) {
        if (s.GeneratoreScarto() >= 1) {
            r.percorso = InMemoria;
            r.scartoMinimo = true;
            // The generator's own difference replaces the one from the system's reduction
            // settings.
            r.condiviseMassime = g - s.GeneratoreScarto();
            r.uscita = sviluppo ? Memoria : Nessuna;
        } else {
            r.uscita = sviluppo ? FileColonne : Nessuna;
        }
        return r;
    }
    switch (s.CfgTipoSviluppo()) {
    case 1:
        if (sviluppo && s.CfgRidottoAvanzato()) {
            r.percorso = FileTemporaneo;
            r.uscita = Temporaneo;
        } else {
            r.percorso = InMemoria;
            r.uscita = sviluppo ? Memoria : Nessuna;
        }
        break;
    case 2:
        r.percorso = InMemoria;
        r.scartoMinimo = true;
        r.uscita = sviluppo ? Memoria : Nessuna;
        break;
    default: r.uscita = sviluppo ? FileColonne : Nessuna; break;
    }
    return r;
}
