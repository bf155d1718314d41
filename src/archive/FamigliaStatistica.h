#pragma once

#include <cstdint>
#include <vector>

// One record of a statistics table: how long an event has been missing, its longest absence,
// how often it occurred and the draws per occurrence.
struct RecordStatistica
{
    int32_t Ritardo = 0;
    int32_t RitardoMassimo = 0;
    int32_t Frequenza = 0;
    float Ciclo = 0;

    bool operator==(const RecordStatistica &) const = default;
};

// The delay and frequency of a family of events (the 20 numbers, the 190 pairs, the sums...)
// over the analysed draws, slot by slot. A slot remembers the draw of its last event instead
// of having its delay counted up at every draw: the delays come out the same.
class FamigliaStatistica
{
public:
    explicit FamigliaStatistica(int slot) : m_slot(std::size_t(slot)) {}

    // An event of the slot in analysed draw number estrazione (from 1, never decreasing); an
    // event repeated in one draw counts twice.
    void evento(int slot, int32_t estrazione)
    {
        Stato &s = m_slot[std::size_t(slot)];
        if (s.ultima != estrazione) {
            // The delay peaked after the draw before this one.
            const int32_t ritardo = estrazione - 1 - s.ultima;
            if (ritardo > s.massimo)
                s.massimo = ritardo;
            s.ultima = estrazione;
        }
        ++s.frequenza;
    }

    // The slot's record after analizzate draws.
    RecordStatistica record(int slot, int32_t analizzate) const;

private:
    struct Stato
    {
        int32_t ultima = 0;
        int32_t massimo = 0;
        int32_t frequenza = 0;
    };
    std::vector<Stato> m_slot;
};
