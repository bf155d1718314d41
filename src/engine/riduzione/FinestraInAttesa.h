#pragma once

#include "core/Colonna.h"
#include "engine/riduzione/PuntiVettoriali.h"
#include "engine/riduzione/TabellaDensa.h"

#include <bit>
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
    ~FinestraInAttesa();
    FinestraInAttesa(const FinestraInAttesa &) = delete;
    FinestraInAttesa &operator=(const FinestraInAttesa &) = delete;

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

    // The same when only columns sharing at least g numbers with scelta can leave:
    // coperta(i, points) is asked for those alone, found several columns at a time, and the
    // columns between them move as blocks. Returns how many left.
    template <class F>
    int64_t togliVicine(Colonna scelta, uint32_t g, F coperta)
    {
        const int n = quante();
        m_segni.resize(paroleSegni(n));
        segnaAlmeno(scelta, m_colonne.data(), n, g, m_segni.data());
        m_uscite.clear();
        for (std::size_t w = 0; w < m_segni.size(); ++w)
            for (uint64_t bit = m_segni[w]; bit != 0; bit &= bit - 1) {
                const int i = int(w * 64) + std::countr_zero(bit);
                if (coperta(i, uint32_t(Punti(m_colonne[std::size_t(i)], scelta))))
                    m_uscite.push_back(i);
            }
        togliPosizioni();
        return int64_t(m_uscite.size());
    }

    // Not orthogonal: a column leaves when it shares more than g numbers with scelta, or g
    // numbers and scelta is the v-th chosen column to do so.
    int64_t togliCoperte(Colonna scelta, uint32_t g, int v)
    {
        return togliVicine(scelta, g, [&](int i, uint32_t p) { return p > g || v == 1 || ++esatti(i) >= v; });
    }

    // The lookup: how many pending columns equal c; valid only while tuttiDiGiocata().
    uint16_t quanteUguali(Colonna c) const { return m_conteggi[indiceDenso(c)]; }
    bool tuttiDiGiocata() const { return m_fuoriMisura == 0; }
    int giocata() const { return m_giocata; }
    // A superset of the numbers of every pending column.
    Colonna unione() const { return m_unione; }

private:
    void togliDalConteggio(Colonna c);
    // Drops the columns at the ascending positions of m_uscite.
    void togliPosizioni();

    int m_giocata;
    std::vector<Colonna> m_colonne;
    std::vector<uint16_t> m_esatti;
    TabellaDensa m_conteggi;
    int m_fuoriMisura = 0;
    Colonna m_unione = 0;
    std::vector<uint64_t> m_segni;
    std::vector<int> m_uscite;
};
