/*
 * Works out the slip count once, then derives the range of a slip on request from its number
 * alone.
 */
#include "model/SuddivisioneSchedine.h"

#include "core/mkzFunzioniGeneriche.h"

#include <algorithm>

SuddivisioneSchedine::SuddivisioneSchedine(int64_t colonne, int32_t perSchedina)
    : m_colonne(colonne), m_perSchedina(perSchedina)
{
    m_schedine = int32_t(mkzDivisioneEccesso(double(colonne), perSchedina));
    m_ultimaAllungata = mkzInizioGruppo(int32_t(colonne), perSchedina) == 1;
}

std::pair<int32_t, int32_t> SuddivisioneSchedine::colonneSchedina(int32_t schedina) const
{
    const int64_t c = m_perSchedina;
    int64_t prima = (schedina - 1) * c + 1;
    int64_t ultima = std::min<int64_t>(schedina * c, m_colonne);
    // For 7 columns at 3 a slip, slip 3 starts at 6 instead of 7 and slip 2 ends at 5 instead of
    // 6: 1-3, 4-5, 6-7.
    if (m_ultimaAllungata) {
        if (schedina == m_schedine)
            --prima;
        else if (schedina == m_schedine - 1)
            --ultima;
    }
    return {int32_t(prima), int32_t(ultima)};
}
