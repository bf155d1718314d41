#pragma once

#include "core/Casuale.h"
#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/sorgenti/PronosticoSviluppo.h"

#include <vector>

// Random columns of the forecast: the free numbers drawn one by one from a pool (redrawn on a
// repeat), the fixed numbers added. The count-forecast sample draws from the numbers in play,
// the column generator from a pool where each number stands as often as its weight.
class EstrazioneCasuale
{
public:
    // Each number in play once.
    static EstrazioneCasuale uniforme(const PronosticoSviluppo &p);
    // Each number in play as many times as its weight (pesi by number 1..20; 0 counts as 1).
    static EstrazioneCasuale pesata(const PronosticoSviluppo &p, const int pesi[21]);

    // False when the free numbers cannot be drawn: fewer distinct numbers than free positions.
    bool possibile() const { return m_possibile; }
    void estrai(Casuale &casuale, ColonnaInEsame &colonna) const;
    int dimensionePool() const { return int(m_pool.size()); }

private:
    EstrazioneCasuale(const PronosticoSviluppo &p, std::vector<uint8_t> pool);

    std::vector<uint8_t> m_pool;
    std::vector<uint8_t> m_fissi;
    int m_liberi = 0;
    int m_giocata = 0;
    bool m_possibile = false;
};
