/*
 * Splits the number states into in play and fixed, and derives the union mask, the free positions
 * and the integral count from them.
 */
#include "engine/sorgenti/PronosticoSviluppo.h"

#include "core/Combinatoria.h"
#include "model/clsSistema.h"

PronosticoSviluppo PronosticoSviluppo::daSistema(const clsSistema &s)
{
    int pronostico[21] = {};
    for (int n = 1; n <= 20; ++n)
        pronostico[n] = s.Pronostico(n);
    return daPronostico(pronostico, s.Giocata());
}

PronosticoSviluppo PronosticoSviluppo::daPronostico(const int pronostico[21], int giocata)
{
    PronosticoSviluppo p;
    p.giocata = giocata;
    // Counting down gives the descending lists that sviluppoIntegrale relies on when it merges
    // free and fixed numbers.
    for (int n = 20; n >= 1; --n) {
        if (pronostico[n] == 1)
            p.inGioco.push_back(uint8_t(n));
        else if (pronostico[n] == 2)
            p.fissi.push_back(uint8_t(n));
        if (pronostico[n] != 0)
            p.unione |= bitNumero(n);
    }
    // Goes negative when more numbers are fixed than a column holds: 11 fixed with a giocata of 10
    // gives -1, which sviluppoIntegrale and EstrazioneCasuale both test for.
    p.liberi = giocata - int(p.fissi.size());
    p.integrali = Combinazioni(double(p.inGioco.size() + p.fissi.size()), giocata, double(p.fissi.size()));
    return p;
}
