#pragma once

#include "shop/matrices/generatore/CasualeRicerca.h"
#include "shop/matrices/generatore/UniversoCopertura.h"

#include <array>
#include <functional>
#include <vector>

// The greedy covering over every possible row: the row covering most uncovered sets joins,
// ties broken at random, until every set is covered. The gains live in a bucket queue (rows
// ordered by gain, each gain a run of that order), so a newly covered set costs one constant
// step for each row covering it. The tables are kept between runs, so restarts cost no
// allocation.
class CoperturaGolosa
{
public:
    explicit CoperturaGolosa(UniversoCopertura &universo);

    // The rows of one greedy run; none when `fermare` answered true before it ended.
    std::vector<Insieme> esegui(CasualeRicerca &caso, const std::function<bool()> &fermare);

private:
    // Rows are counted by their rank among the rows (colexicographic), which keeps the tables
    // the inner loop touches small: two lookups of a mask's halves give the rank.
    uint32_t rango(Insieme riga) const
    {
        const Insieme basso = riga & 1023u;
        return m_rangoBasso[basso] + m_rangoAlto[std::size_t(riga >> 10)][std::size_t(std::popcount(basso))];
    }
    void riduciGuadagno(Insieme riga);
    void riordina();

    struct Stato
    {
        int32_t guadagno;
        int32_t posto; // in m_righe
    };

    UniversoCopertura &m_u;
    std::array<uint32_t, 1024> m_rangoBasso{};
    std::vector<std::array<uint32_t, 11>> m_rangoAlto;
    std::vector<Insieme> m_righe; // every possible row, ordered by gain
    std::vector<Insieme> m_riordinate;
    std::vector<int32_t> m_inizio;  // m_inizio[g]: first place of the rows gaining g
    std::vector<Stato> m_stato;     // by rank
    std::vector<uint8_t> m_coperto; // by set mask
};
