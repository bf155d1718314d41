/*
 * Reduces two 32-bit season bounds to an inclusive 16-bit range, saturating out-of-range values
 * instead of letting them wrap.
 */
#include "archive/FiltroStagioni.h"

#include "core/Globali.h"

#include <algorithm>

namespace {

int16_t anno16(int32_t v)
{
    return int16_t(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

} // namespace

// Only an upper 0 needs replacing: as a lower bound, 0 already admits every positive year.
FiltroStagioni::FiltroStagioni(int32_t da, int32_t a)
    : m_da(anno16(da)), m_a(a == 0 ? int16_t(9999) : anno16(a))
{}

FiltroStagioni FiltroStagioni::corrente()
{
    return FiltroStagioni(gArchivioFiltroDa, gArchivioFiltroA);
}
