#pragma once

#include "core/Colonna.h"
#include "engine/riduzione/Garanzia.h"
#include "engine/riduzione/TabellaDensa.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The coverage rule. A set T of numbers is covered by chosen columns R when some column of R
// shares more than g numbers with T, or v of them share exactly g. A column is covered when it
// is (not orthogonal), or when every e-number subset of its first n numbers is (orthogonal).
bool VerificaCopertura(Colonna colonna, const Colonna *scelte, int quante, const Garanzia &garanzia);

// True when the set is covered by the scelte; esatti receives the columns sharing exactly g
// when that is below v (they are not all counted once the set is found covered).
bool insiemeCoperto(Colonna insieme, const Colonna *scelte, int quante, int g, int v, int *esatti = nullptr);

// The columns chosen so far, with what they cover: every set of the guarantee's size (the
// column itself, or an e-subset when orthogonal) that some chosen column touches keeps the
// state of its rule, so that testing a column costs a few look-ups instead of a pass over
// every chosen column. Where a chosen column touches too many sets for that to pay, the
// tests compare with the chosen columns directly; the answers are the same.
class CoperturaScelte
{
public:
    explicit CoperturaScelte(const Garanzia &garanzia);
    ~CoperturaScelte();
    CoperturaScelte(const CoperturaScelte &) = delete;
    CoperturaScelte &operator=(const CoperturaScelte &) = delete;

    const std::vector<Colonna> &scelte() const { return m_scelte; }
    int quante() const { return int(m_scelte.size()); }
    void aggiungi(Colonna scelta);
    // Forgets the chosen columns: later tests see only the columns added after this.
    void svuota();

    // The rule for one accepted column against every chosen column; when not covered and not
    // orthogonal, esatti receives how many chosen columns share exactly g with it.
    bool copre(Colonna colonna, uint16_t *esatti = nullptr);
    // Not orthogonal: true when a chosen column shares more than g with the column; otherwise
    // esatti receives how many share exactly g, counted up to v.
    bool oltre(Colonna colonna, int &esatti) const;

private:
    bool statoCoperto(Colonna insieme, int *esatti) const;
    void segna(Colonna scelta);
    // Clears the entries the chosen columns touched.
    void azzeraStato();

    Garanzia m_garanzia;
    int m_dimensione; // numbers in each tested set
    int m_vincite;
    bool m_perStato;
    std::vector<Colonna> m_scelte;
    // Per set of m_dimensione numbers: oltre when a chosen column shares more than g, else
    // the chosen columns sharing exactly g, capped at v.
    TabellaDensa m_stato;
    std::vector<uint32_t> m_toccati;
    std::vector<Colonna> m_sottoinsiemi;
    std::vector<Colonna> m_a, m_b;
};
