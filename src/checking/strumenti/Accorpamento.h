#pragma once

#include "checking/strumenti/EsitoStrumento.h"

#include <QString>

#include <cstdint>

class AvanzamentoStrumento;

// Merging rewrites a file of single 10-number columns into a shorter one, where groups of them
// become one column of 11 to 14 numbers standing for all its 10-number subsets.
namespace Accorpamento {

// The window's rows: the source's columns, the records written, the single columns they stand for.
enum Riga { ColonneIniziali = 0, ColonneAccorpate = 1, ColonneFinali = 2 };

inline constexpr int LivelloMassimo = 10;
inline constexpr int NumeriMinimi = 11;
inline constexpr int NumeriMassimi = 14;
// The source columns held at once while merging.
inline constexpr int MassimoLista = 10000;

// The 10-number subsets of a candidate of `numeri` numbers (11..14) that must be among the
// work columns for it to be written, at `livello` 0..10.
int fabbisogno(int numeri, int livello);

// Where the merge goes: a file of the user's, or a temporary file of the program's own, which goes
// on in the program's private folder where its disk runs out of room.
enum class Destinazione { FileUtente, Temporaneo };

// Merges `origine` into `destinazione` at `livello` 0..10 with columns of at most `massimo`
// numbers (11..14). An existing destination is replaced only by a complete file; the result's
// percorso names the file written.
RisultatoStrumento esegui(const QString &origine, const QString &destinazione, int livello, int massimo,
                          AvanzamentoStrumento &avanzamento, Destinazione tipo = Destinazione::FileUtente);
// The same with a work list of another capacity, so that a small file can show what a large
// one does once its list is full.
RisultatoStrumento esegui(const QString &origine, const QString &destinazione, int livello, int massimo,
                          AvanzamentoStrumento &avanzamento, int capienzaLista,
                          Destinazione tipo = Destinazione::FileUtente);

} // namespace Accorpamento
