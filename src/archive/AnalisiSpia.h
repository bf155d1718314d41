#pragma once

#include "archive/EstrazioniAnalisi.h"
#include "archive/RisultatiAnalisi.h"

#include <array>
#include <cstdint>

class Avanzamento;

// What the spy-number set-up asks for.
struct ParametriSpia
{
    std::array<int16_t, 21> pronostico{}; // 1..20: 1 in play, 2 fixed
    int giocata = 1;                      // numbers per combination, 1..10
    bool ambi = false;                    // count pairs instead of numbers
    int estrazioni = 6;                   // draws looked at after a hit, 1..99
    int32_t filtroDa = 0;
    int32_t filtroA = 0;
};

// Which numbers (or pairs) came out in the draws that followed each draw holding a whole
// combination of the play, over the draws of the season range. The totals come from how many
// combinations each draw holds, so the work grows with the draws, not with the combinations;
// the combinations get columns of their own when they are 10 or fewer. The newest draw is never
// a hit. Progress runs over the draws; a cancel at a progress step leaves the result untouched.
EsitoAnalisi AnalisiSpia(const ParametriSpia &parametri, Avanzamento &avanzamento, RisultatoSpia &risultato);
