#pragma once

#include "core/Avanzamento.h"
#include "core/Colonna.h"
#include "engine/riduzione/Garanzia.h"

class FinestraInAttesa;

// How the next chosen column is picked from the pending window.
struct ParametriScelta
{
    Colonna mascheraPronostico = 0; // numbers a swap may bring in (in play or fixed)
    Pesi pesi{};                    // orthogonal scoring: weight of the shared points
    int passate = 1;                // number-swap passes when ottimizzazione
    bool ottimizzazione = false;
    int modalita = 2; // 1..4: which pending columns are tried as candidates
    int garanzia = 9; // g
    bool ortogonale = false;
    bool grandeRun = false; // the large-run candidate order of the record search

    static ParametriScelta per(const Garanzia &garanzia, bool ottimizzazione, int modalita,
                               Colonna mascheraPronostico, bool grandeRun);
};

// Chooses the column that covers most of the pending window: a candidate scores 1 for every
// pending column sharing at least g points with it (the weight of the shared points when
// orthogonal); the first candidate with the highest score wins, then optional swap passes
// try every single-number exchange inside the forecast. With no pending column it gives 0.
// pompa() is called before every candidate is scored; cancel is the caller's to test.
Colonna TrovaColonnaMigliore(const FinestraInAttesa &finestra, const ParametriScelta &parametri,
                             Avanzamento &avanzamento);

// The same over a plain array, scoring by comparison with every pending column.
Colonna TrovaColonnaMigliore(const Colonna *inAttesa, int quante, const ParametriScelta &parametri,
                             Avanzamento &avanzamento);
