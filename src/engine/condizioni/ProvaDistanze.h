#pragma once

#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/condizioni/Regole.h"

#include <array>
#include <optional>
#include <vector>

// "Distanze": the gaps between neighbouring numbers of the sorted column.
struct ProvaDistanze
{
    enum Classica { Minima = 1, Media = 2, Massima = 3, Estrema = 4, Somma = 5 };
    struct Esatta
    {
        int da = 0;
        int a = 0;
        Terna terna;
    };
    struct Tra
    {
        int posizione = 1; // the gap between positions posizione and posizione+1
        Intervallo riga;
    };

    std::array<std::optional<Intervallo>, 6> classiche; // indices 1..5, set when in use
    std::vector<Tra> tra;                               // ascending position
    std::vector<Esatta> esatte;                         // in row order
    std::optional<Terna> interruzioni;

    bool verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const;

private:
    bool verificaClassiche(const ColonnaInEsame &c, const uint8_t *d, ContatoriRecuperi &r) const;
};
