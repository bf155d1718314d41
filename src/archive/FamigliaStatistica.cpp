/*
 * Derives a slot's record from its stored state without changing it.
 */
#include "archive/FamigliaStatistica.h"

#include <algorithm>

RecordStatistica FamigliaStatistica::record(int slot, int32_t analizzate) const
{
    const Stato &s = m_slot[std::size_t(slot)];
    RecordStatistica r;
    // A slot without events has ultima 0, so its delay is all the analysed draws.
    r.Ritardo = analizzate - s.ultima;
    // massimo covers just the gaps closed by an event; the one still running is compared here.
    r.RitardoMassimo = std::max(s.massimo, r.Ritardo);
    r.Frequenza = s.frequenza;
    r.Ciclo = s.frequenza > 0 ? float(double(analizzate) / double(s.frequenza)) : 0.0f;
    return r;
}
