#pragma once

#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// Readers of the statistics files that the archive builder keeps in gArchivioPath.

// The nine statistics files, in the order they are checked and deleted.
QStringList FileStatistiche();
// More draws than any archive holds (centuries of draws every few minutes): the archive and
// its history files are refused unread beyond this many records.
inline constexpr int64_t EstrazioniMassimeArchivio = 30'000'000;

// A ranking of the single-number or pair statistics: rows 1..R (row 0 is unused), each
// [0] the number or the pair index, [1] Ritardo, [2] Frequenza, [3] RitardoMassimo,
// [4] Ciclo rounded to a whole number (halves to even).
using RigaClassifica = std::array<int32_t, 5>;
using Classifica = std::vector<RigaClassifica>;

// The exchange sort of the rankings over rows 1..righe (all rows when righe is larger) on one
// column: rows are exchanged only when the later one is strictly ahead, so equal keys keep the
// order this sort gives them, which the reports show.
void OrdinaClassifica(Classifica &classifica, int colonna, bool decrescente, std::size_t righe);

// The 20 numbers of "Ambate.dat" or the 190 pairs of "Ambi.dat", ranked on one column. A
// missing, short or damaged file gives the message "Impossibile leggere gli archivi." and a
// table of R zero rows.
Classifica ClassificaAmbateDecrescente(); // by Ritardo, largest first
Classifica ClassificaAmbateCrescente();   // by Frequenza, smallest first
Classifica ClassificaAmbiCrescente();     // by Frequenza, smallest first
Classifica ClassificaAmbiDecrescente();   // by Ritardo, largest first

// The drawn number sets of "Storico.dat", newest first: elements 1..n of the two word lists
// (element 0 unused), at most the newest 30000 draws. Returns n; 0 when the file is missing
// or holds no draw. Words keep only their number bits.
int32_t CaricaStorico(std::vector<uint16_t> &primeParole, std::vector<uint16_t> &secondeParole);
// The number of draws CaricaStorico would load.
int32_t NumeroEstrazioniStorico();
