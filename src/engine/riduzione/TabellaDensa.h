#pragma once

#include "engine/riduzione/PuntiInBlocco.h"

#include <cstdint>
#include <memory>

// A counter for every set of numbers 1..20 (indexed by indiceDenso), all zero when taken.
// Whoever holds one gives it back all zero, clearing only the entries it touched; tables
// given back wait for the next holder, so a covering pays for neither the allocation nor
// the clearing of two megabytes at every run and every attempt.
class TabellaDensa
{
public:
    TabellaDensa();
    ~TabellaDensa();
    TabellaDensa(const TabellaDensa &) = delete;
    TabellaDensa &operator=(const TabellaDensa &) = delete;

    uint16_t &operator[](uint32_t indice) { return m_dati[indice]; }
    uint16_t operator[](uint32_t indice) const { return m_dati[indice]; }

private:
    std::unique_ptr<uint16_t[]> m_dati;
};
