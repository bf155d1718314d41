/*
 * Fills and reads a small table of play sizes in which row r offers a single play of 9 + r
 * numbers; the counting functions go through the bounds-checked getter.
 */
#include "shop/automatic/clsBancoTipo1.h"

#include "core/Tabelle.h"

#include <algorithm>

void clsBancoTipo1::Init(int32_t TipoBanco)
{
    m_tipoBanco = TipoBanco;
    m_righe = 5;
    m_tipoGiocata = {};
    for (int32_t r = 1; r <= m_righe; ++r)
        m_tipoGiocata[std::size_t(r)][1] = uint8_t(9 + r);
}

uint8_t clsBancoTipo1::TipoGiocata(int32_t Riga, int32_t Colonna) const
{
    if (Riga < 1 || Riga > m_righe || Colonna < 1 || Colonna > MassimoGiocate)
        return 0;
    return m_tipoGiocata[std::size_t(Riga)][std::size_t(Colonna)];
}

int32_t clsBancoTipo1::NumeroColonne(int32_t NumeroRiga) const
{
    int32_t colonne = 0;
    // The play size is capped at 20 before it indexes the column table.
    for (int32_t c = 1; c <= std::min(m_tipoBanco, MassimoGiocate); ++c)
        colonne += gColonneIntegrali[std::min<std::size_t>(TipoGiocata(NumeroRiga, c), 20)];
    return colonne;
}

int32_t clsBancoTipo1::NumeroGiocate(int32_t NumeroRiga) const
{
    int32_t giocate = 0;
    // Counting stops at the first play below 10: row 2 of bank type 3 holds 11, 0, 0 and gives 1.
    while (giocate < std::min(m_tipoBanco, MassimoGiocate) && TipoGiocata(NumeroRiga, giocate + 1) >= 10)
        ++giocate;
    return giocate;
}
