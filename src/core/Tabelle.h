#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The read-only tables on which all column arithmetic rests. A number set is two words:
// number n sits in word gMetaNumero[n] at bit value gBitNumero[n]; only bits 0..9 of a word
// are used, yet the bit tables cover every 15-bit value. Every table is indexed exactly as
// its bounds say (a table "1..20" has an unused entry 0), so callers index with the number.
//
// The tables are computed by the compiler and are constant before main() runs, so there is
// no start-up step that fills them and nobody can read them unfilled.

// Draws covered by subscription choice 0..7.
extern const std::array<int32_t, 8> gAbbonamentoEstrazioni;
extern const std::array<QString, 8> gAbbonamentoDescrizione;
// 1..1245: the digit sum repeated until one digit remains; entry 0 is 0.
extern const std::array<int16_t, 1246> gSommaInCifra;
// 10..20: the single 10-number columns a column of n numbers stands for, C(n, 10).
extern const std::array<int32_t, 21> gColonneIntegrali;
// Fixed figures 2..5 of the crossword tool: cells, rows, cells of row r (1..15).
extern const std::array<int32_t, 6> gFiguraCaselle;
extern const std::array<int32_t, 6> gFiguraRighe;
extern const std::array<std::array<int32_t, 16>, 6> gFiguraNumeriRiga;
// [a][b] = [b][a] = 1..190, the pair of two different numbers in lexicographic order.
extern const std::array<std::array<int32_t, 21>, 21> gIndiceAmbo;
// 1..190: the smaller and the larger number of pair k.
extern const std::array<uint8_t, 191> gAmboPrimo;
extern const std::array<uint8_t, 191> gAmboSecondo;
// 1..20: the word of number n (1 or 2) and its bit value in that word.
extern const std::array<int16_t, 21> gMetaNumero;
extern const std::array<int16_t, 21> gBitNumero;
extern const std::array<int16_t, 15> gPotenzaDue;
extern const std::array<int32_t, 16> gPotenzaDueLong;
// [i] = the mask of the lowest i + 1 bits.
extern const std::array<int32_t, 16> gMascheraBit;
// 1..20: 1 for even n; 1 for odd and 2 for even n; 1 for n <= 10.
extern const std::array<int16_t, 21> gNumeroPari;
extern const std::array<int16_t, 21> gPariDispari;
extern const std::array<int16_t, 21> gPrimaMeta;
// [d][v] = v mod d, for divisors 2..10 and values 0..1245.
extern const std::array<std::array<int16_t, 1246>, 11> gResti;
// [n][t]: columns of the fixed reduced system of n numbers and kind t (1..3); 0 = none.
extern const std::array<std::array<int32_t, 4>, 21> gColonneRidotti;
// 0..32767: set bits of m, 2 to that count, longest run of adjacent set bits, 2 to that run.
extern const std::array<int16_t, 32768> gContaBit;
extern const std::array<int32_t, 32768> gPotenzaContaBit;
extern const std::array<int16_t, 32768> gConsecutiviMax;
extern const std::array<int32_t, 32768> gPotenzaConsecutiviMax;
