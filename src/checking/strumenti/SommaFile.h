#pragma once

#include "checking/strumenti/EsitoStrumento.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class AvanzamentoStrumento;

// Joining appends the column records of several files into one, with or without the columns
// identical to one already written.
namespace SommaFile {

// The window's rows: the place in the list of the file being written, the inputs' single
// columns as stored and their records, then the records written and their single columns.
enum Riga { FileNumero = 0, ColonneOrigine = 1, GruppiOrigine = 2, GruppiSomma = 3, ColonneSomma = 4 };

RisultatoStrumento esegui(const QString &destinazione, const QStringList &origini, bool senzaUguali,
                          AvanzamentoStrumento &avanzamento);

} // namespace SommaFile
