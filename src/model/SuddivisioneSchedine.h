#pragma once

#include <cstdint>
#include <utility>

// How a run of columns is split into slips of a given number of columns each. A last slip
// that would hold a single column (more than two columns a slip) takes one from the slip
// before it, so that 7 columns at 3 a slip go 3, 2, 2.
class SuddivisioneSchedine
{
public:
    SuddivisioneSchedine(int64_t colonne, int32_t perSchedina);

    int32_t schedine() const { return m_schedine; }
    bool ultimaAllungata() const { return m_ultimaAllungata; }
    // The first and last column (1-based) of slip 1..schedine().
    std::pair<int32_t, int32_t> colonneSchedina(int32_t schedina) const;

private:
    int64_t m_colonne;
    int32_t m_perSchedina;
    int32_t m_schedine = 0;
    bool m_ultimaAllungata = false;
};
