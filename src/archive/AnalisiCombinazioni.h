#pragma once

#include "archive/EstrazioniAnalisi.h"
#include "archive/RisultatiAnalisi.h"

#include <array>
#include <cstdint>

class Avanzamento;

// What the combination-analysis set-up asks for.
struct ParametriAnalisi
{
    std::array<int16_t, 21> pronostico{}; // 1..20: 1 in play, 2 fixed
    int giocata = 1;                      // numbers per combination, 1..14
    int esatti = 1;                       // numbers of a combination a draw must hold, 1..10
    bool perCombinazione = false;         // a row per combination, or one for the whole play
    // With more than 1000 combinations, the best 1000 by: 0 largest delay, 1 smallest delay,
    // 2 largest frequency, 3 smallest frequency.
    int ordinamento = 2;
    int32_t filtroDa = 0;
    int32_t filtroA = 0;
};

// The most combinations a per-combination analysis keeps.
inline constexpr int RigheAnalisiMassime = 1000;

// Delay, longest delay and frequency of the draws of the season range that hold at least
// `esatti` numbers of each combination (or of the whole play). Every combination is scored
// against all draws at once, one bit a draw, walking the combinations depth first so that each
// shares the counts of its common beginning; the longest delay is worked out only for the rows
// kept. Progress runs over the combinations (over the archive records for the whole play); a
// cancel at a progress step leaves the result untouched.
EsitoAnalisi AnalisiCombinazioni(const ParametriAnalisi &parametri, Avanzamento &avanzamento,
                                 RisultatoAnalisi &risultato);
