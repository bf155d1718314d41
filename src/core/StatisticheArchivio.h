#pragma once

#include "core/RecordStorico.h"

#include <QString>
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
// The newest analysed draws the archive filter compares a column with.
inline constexpr int32_t EstrazioniStoricoFiltro = 30000;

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

enum class ErroreStorico {
    Nessuno,
    StoricoMancante,  // "Storico.dat" missing or not openable
    NumeroniMancanti, // "StoricoN.dat" missing or not openable
    Lettura,
    ConteggiDiversi, // the two files do not hold the same number of draws
};

struct StoricoLetto
{
    ErroreStorico errore = ErroreStorico::Nessuno;
    // Oldest first, as the files keep them; empty on any error.
    std::vector<RecordStorico> estrazioni;

    bool letto() const { return errore == ErroreStorico::Nessuno; }
};

// The one reader of the analysed draws: the newest ultime records of "Storico.dat" (all of them
// when ultime is negative) and, with conNumeroni, their Numeroni from "StoricoN.dat", which must
// then hold one byte for every draw. A record cut short at the end is no draw; files that are no
// regular file or larger than any archive are not read.
// With primaDi not negative only the oldest primaDi records are considered.
StoricoLetto LeggiStorico(bool conNumeroni, int32_t ultime = -1, int32_t primaDi = -1);
// What went wrong, in Italian, for a message box.
QString descrizioneErroreStorico(ErroreStorico errore);

// The drawn number sets of "Storico.dat", newest first: elements 1..n of the two word lists
// (element 0 unused), at most the newest 30000 draws. Returns n; 0 when the file is missing
// or holds no draw. Words keep only their number bits.
int32_t CaricaStorico(std::vector<uint16_t> &primeParole, std::vector<uint16_t> &secondeParole);
// The number of draws CaricaStorico would load.
int32_t NumeroEstrazioniStorico();
