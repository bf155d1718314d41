#pragma once

#include "engine/condizioni/Regole.h"

#include <vector>

// The closing check of the AND stage: the misses of each recovery level in use, of each level
// scheme, and of all schemes together, within their bounds (inclusive).
struct ProvaRecuperi
{
    struct Livello
    {
        int livello = 0;
        int minimo = 0;
        int massimo = 0;
    };
    struct Schema
    {
        std::vector<int> livelli;
        int minimo = 0;
        int massimo = 0;
    };

    std::vector<Livello> livelliInUso; // ascending level
    std::vector<Schema> schemi;        // ascending scheme number
    int totaleMinimo = 0;
    int totaleMassimo = 0;

    bool verifica(const ContatoriRecuperi &r) const;
};
