#pragma once

#include "shop/matrices/generatore/CasualeRicerca.h"
#include "shop/matrices/generatore/UniversoCopertura.h"

#include <functional>
#include <vector>

// Makes a covering smaller. Whenever every set is covered, rows that cover no set alone are
// dropped and then the row covering the fewest sets alone leaves too; while some set is
// uncovered, each step picks an uncovered set at random and moves one position of a row that
// misses it by one point, taking, among all such moves, one that leaves the fewest sets
// uncovered (ties at random), even when that is more than before. The position a row just
// gave up may not come back into it for a few steps, so the search does not turn in circles.
// With noise, a share of the steps (in millionths) move a closest row towards the set at
// random instead: coverings in which every set lies inside a row are found far sooner so.
class RicercaLocale
{
public:
    // A position given up stays out for 2 to 1 + `tabu` steps, at random.
    RicercaLocale(UniversoCopertura &universo, CasualeRicerca &caso, uint64_t rumore = 0, uint64_t tabu = 8);

    // Starts from rows that cover every set.
    void parti(const std::vector<Insieme> &righe);
    // Steps until the best covering has at most `obiettivo` rows, `fermare` answers true (it
    // is asked every few steps) or the steps reach `passiMassimi` (when positive); returns
    // the best covering found. `migliorata` hears of every smaller covering.
    std::vector<Insieme> migliora(std::size_t obiettivo, int64_t passiMassimi,
                                  const std::function<bool()> &fermare,
                                  const std::function<void(std::size_t righe, int64_t passo)> &migliorata);

    int64_t passi() const { return m_passo; }

private:
    struct Mossa
    {
        int32_t posto = -1;
        Insieme via = 0, entra = 0;
    };

    void collega(int32_t posto, Insieme riga);
    void scollega(int32_t posto);
    void togliPosto(int32_t posto);
    void aggiungiScoperto(Insieme s);
    void togliScoperto(Insieme s);
    void togliRidondanti();
    // The row covering the fewest sets alone (ties at random).
    int32_t piuDebole();
    void passo();
    // Weighs every move of one position of the row that makes it cover `bersaglio`; keeps a
    // best one in `mossa`.
    void valutaRiga(int32_t posto, Insieme bersaglio, int32_t &migliore, int &pari, Mossa &mossa);
    void spostaVerso(Insieme bersaglio);
    void applica(const Mossa &mossa);

    UniversoCopertura &m_u;
    CasualeRicerca &m_caso;
    uint64_t m_rumore; // millionths of the steps that move at random
    uint64_t m_tabu;
    std::vector<Insieme> m_righe;   // by place
    std::vector<int32_t> m_unici;   // by place: sets only that row covers
    std::vector<int64_t> m_vietato; // by place and position: step until which it may not enter
    std::vector<int32_t> m_posto;   // by row mask, -1 when not a row
    std::vector<uint32_t> m_conta;  // by set mask: rows covering it
    std::vector<Insieme> m_xor;     // by set mask: the rows covering it, xor-ed (the row when one)
    std::vector<Insieme> m_scoperti;
    std::vector<int32_t> m_postoScoperto; // by set mask
    int64_t m_passo = 0;
};
