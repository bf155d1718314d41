#pragma once

#include "core/Colonna.h"
#include "model/CodaFileColonne.h"

#include <QByteArray>

#include <vector>

// The merge written out step by step as it is defined, slow and obvious: written records are
// searched one by one, candidates are counted over the whole list, nothing is remembered.
// The bytes of the file it writes; empty when it writes no record.
QByteArray accorpaPassoPasso(const std::vector<Colonna> &origine, const CodaFileColonne &coda, int livello,
                             int massimo, size_t capienzaLista = 10000);
