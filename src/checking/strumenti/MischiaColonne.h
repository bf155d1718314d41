#pragma once

#include "checking/strumenti/EsitoStrumento.h"

#include <QString>

class AvanzamentoStrumento;
class Casuale;

// Shuffling copies a column file and puts its column records in a random order by swapping
// random pairs; the columns, the forecast, the count and the trailer stay as they were.
namespace MischiaColonne {

// The window's rows: the column records and the single columns stored in the source.
enum Riga { NumeroGruppi = 0, NumeroColonne = 1 };

// Where the swaps start from: the clock, as the program does, or the generator as it is.
enum class Seme { DaOrologio, DalGeneratore };

EsitoStrumento esegui(const QString &origine, const QString &destinazione, Casuale &casuale, Seme seme,
                      AvanzamentoStrumento &avanzamento);

} // namespace MischiaColonne
