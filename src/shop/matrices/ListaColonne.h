#pragma once

#include "core/Colonna.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A column list offered as a new user matrix: a text list when the name ends in "TXT" (any
// case), one column a line, numbers separated by blanks; otherwise a column file, whose
// trailer is not read. Number n of the list is position n of the matrix.

struct ColonnaLista
{
    Colonna numeri = 0;
    // False when a piece of the line is not a number 1..20 or the column holds more than 15.
    bool valida = true;
};

// The columns of the list in order, blank lines skipped; nothing when the file is missing
// or cannot be read.
std::optional<std::vector<ColonnaLista>> leggiListaColonne(const QString &percorso);

// The analysis of a list: the numbers per column, N (the highest number, every one of 1..N
// being used) and the column count; or the message that refuses it.
struct AnalisiListaColonne
{
    QString errore;
    int tipoGiocata = 0;
    int numeri = 0;
    int32_t colonne = 0;

    bool valida() const { return errore.isEmpty(); }
};

AnalisiListaColonne AnalizzaFileColonne(const QString &percorso);
