#pragma once

#include "core/Colonna.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The pending columns of a covering: accepted columns that no chosen column covers yet, oldest
// first, each with the count of chosen columns that share exactly the guaranteed points with
// it. Beside them it keeps how many times each column is pending, so that a candidate can be
// scored by looking up its few neighbours instead of comparing it with the whole window.
class FinestraInAttesa
{
public:
    // giocata: numbers per column; the neighbour lookup serves only columns of that size.
    explicit FinestraInAttesa(int giocata);

    int quante() const { return int(m_colonne.size()); }
    bool vuota() const { return m_colonne.empty(); }
    const Colonna *colonne() const { return m_colonne.data(); }
    Colonna colonna(int i) const { return m_colonne[std::size_t(i)]; }
    uint16_t &esatti(int i) { return m_esatti[std::size_t(i)]; }

    void aggiungi(Colonna c, uint16_t esatti = 0);
    void togliUltima();
    void svuota();
    // Drops the columns for which coperta(i) answers true; the others keep their order.
    template <class F>
    void compatta(F coperta)
    {
        std::size_t scritte = 0;
        for (std::size_t i = 0; i < m_colonne.size(); ++i) {
            if (coperta(int(i))) {
                togliDalConteggio(m_colonne[i]);
                continue;
            }
            m_colonne[scritte] = m_colonne[i];
            m_esatti[scritte] = m_esatti[i];
            ++scritte;
        }
        m_colonne.resize(scritte);
        m_esatti.resize(scritte);
    }

    // The lookup: how many pending columns equal c; valid only while tuttiDiGiocata().
    uint16_t quanteUguali(Colonna c) const;
    bool tuttiDiGiocata() const { return m_fuoriMisura == 0; }
    int giocata() const { return m_giocata; }
    // A superset of the numbers of every pending column.
    Colonna unione() const { return m_unione; }

private:
    void togliDalConteggio(Colonna c);

    int m_giocata;
    std::vector<Colonna> m_colonne;
    std::vector<uint16_t> m_esatti;
    std::vector<uint16_t> m_conteggi;
    int m_fuoriMisura = 0;
    Colonna m_unione = 0;
};
