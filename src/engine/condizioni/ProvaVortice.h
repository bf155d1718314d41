#pragma once

#include "engine/condizioni/Caratteristiche.h"
#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/condizioni/Regole.h"

#include <vector>

// "Vortice PD": the parity walks over a field of positions, from the left (direct) and from the
// right (reverse). A walk depends only on the parities of its field, so each walk is taken once
// per parity pattern when the run starts.
class ProvaVortice
{
public:
    struct Cammino
    {
        bool attivo = false;
        Terna posizione;    // where the walk ends
        Terna bracci;       // how many arms it takes
        uint32_t segni = 3; // bit 0: may end on an even number, bit 1: on an odd one
        int campoMin = 1;
        int campoMax = 10;
    };

    void prepara(const Cammino &diretto, const Cammino &inverso, int giocata);
    bool verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const;

    const Cammino &diretto() const { return m_cammini[0]; }
    const Cammino &inverso() const { return m_cammini[1]; }

private:
    Cammino m_cammini[2];
    std::vector<EsitoVortice> m_esiti[2]; // by parity pattern of the positions
};
