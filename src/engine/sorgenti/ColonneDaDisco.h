#pragma once

#include "core/Colonna.h"

#include <QString>

#include <vector>

// The column records of a column file used as the candidates of a development: every record
// before the three of the trailer, in file order.
struct ColonneDaDisco
{
    std::vector<Colonna> colonne;
    bool letto = false;

    static ColonneDaDisco leggi(const QString &percorso);
};
