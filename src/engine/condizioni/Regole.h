#pragma once

#include "model/RegoleImpostazioni.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// A value tested against masks: bit v of punti accepts v, bit v of recuperi accepts it as a
// miss charged to the recovery level livello (0..25).
struct Terna
{
    uint32_t punti = 0;
    uint32_t recuperi = 0;
    int livello = 0;

    bool attiva() const { return punti != 0 || recuperi != 0; }
};

// A value tested against a range, with a second range accepted as a miss.
struct Intervallo
{
    int puntiMin = 0;
    int puntiMax = 0;
    int recuperiMin = 0;
    int recuperiMax = 0;
    int livello = 0;

    bool usato() const { return rigaIntervalloImpostata(puntiMin, puntiMax, recuperiMin, recuperiMax); }
};

inline constexpr int numeroLivelli = 26;

// The misses one candidate charges to each recovery level, and whether misses count at all
// in this run (without recoveries a value outside the accepted masks rejects).
struct ContatoriRecuperi
{
    bool inUso = false;
    std::array<int32_t, numeroLivelli> perLivello{};

    void addebita(int livello, int32_t quanti = 1)
    {
        if (unsigned(livello) < unsigned(numeroLivelli))
            perLivello[size_t(livello)] += quanti;
    }
};

// Values above 31 can never match a mask bit.
inline bool bitImpostato(uint32_t maschera, int v)
{
    return v >= 0 && v < 32 && ((maschera >> v) & 1u) != 0;
}

inline bool ProvaValore(int v, const Terna &terna, ContatoriRecuperi &recuperi)
{
    if (bitImpostato(terna.punti, v))
        return true;
    if (!recuperi.inUso || !bitImpostato(terna.recuperi, v))
        return false;
    recuperi.addebita(terna.livello);
    return true;
}

// The rows are alternatives tried in order, each with its recovery range right after its own
// accepted range; an empty list accepts.
bool ProvaIntervalli(int v, std::span<const Intervallo> righe, ContatoriRecuperi &recuperi);

inline bool ProvaIntervallo(int v, const Intervallo &riga, ContatoriRecuperi &recuperi)
{
    return ProvaIntervalli(v, std::span<const Intervallo>(&riga, 1), recuperi);
}
