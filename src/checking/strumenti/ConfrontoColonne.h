#pragma once

#include "checking/strumenti/EsitoStrumento.h"

#include <QString>

#include <cstdint>

class AvanzamentoStrumento;

// The comparison at a guarantee writes the columns of the disk file that no column of the
// memory file covers: none shares the guarantee's count of numbers with it.
namespace ConfrontoColonne {

// The window's rows: records of the memory file and of the disk file, the uncovered records
// written and the single columns they stand for.
enum Riga { GruppiMemoria = 0, GruppiDisco = 1, GruppiScoperti = 2, ColonneScoperte = 3 };

inline constexpr int MassimoMemoria = 30000;

// Compares at `garanzia` 7..10. With no uncovered column the destination is left absent.
RisultatoStrumento esegui(const QString &memoria, const QString &disco, const QString &destinazione,
                          int garanzia, AvanzamentoStrumento &avanzamento);

} // namespace ConfrontoColonne
