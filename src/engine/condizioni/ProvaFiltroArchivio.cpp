#include "engine/condizioni/ProvaFiltroArchivio.h"

#include "engine/condizioni/Caratteristiche.h"

#include <bit>

namespace {
// Below this many candidate-draw meetings counting directly is cheaper than the table.
constexpr double incontriPerTabella = 4.0e7;
} // namespace

void ProvaFiltroArchivio::prepara(const std::vector<Colonna> &estrazioni, const Terna &terna,
                                  bool recuperiInUso, Colonna unione, double candidatiPrevisti, Metodo metodo)
{
    m_estrazioni.clear();
    // A record that does not hold the ten numbers of a draw is damaged and is left out.
    for (Colonna e : estrazioni)
        if (quantiNumeri(e) == 10)
            m_estrazioni.push_back(e & mascheraNumeri);
    const uint32_t possibili = (1u << punteggi) - 1;
    const uint32_t recuperi = recuperiInUso ? terna.recuperi : 0u;
    m_ammessi = (terna.punti | recuperi) & possibili;
    m_soloRecupero = recuperi & ~terna.punti & possibili;
    m_livello = terna.livello;
    m_sempreAmmesso = m_estrazioni.empty() || (terna.punti & possibili) == possibili;
    m_tabella.clear();
    if (m_sempreAmmesso)
        return;
    const bool tabella =
        metodo == Metodo::Tabella || (metodo == Metodo::Automatico &&
                                      candidatiPrevisti * double(m_estrazioni.size()) > incontriPerTabella);
    if (tabella)
        costruisciTabella(unione & mascheraNumeri);
}

void ProvaFiltroArchivio::costruisciTabella(Colonna unione)
{
    m_bitUnione.clear();
    for (uint32_t u = unione; u != 0; u &= u - 1)
        m_bitUnione.push_back(std::countr_zero(u));
    const int k = int(m_bitUnione.size());
    const size_t insiemi = size_t(1) << k;
    m_tabella.assign(insiemi * passo, 0);
    // Start from each draw's part inside the forecast, all at score 0; then turn one number at
    // a time from "held by the draw" to "held by the candidate": a draw number the candidate
    // also holds adds one point.
    for (Colonna e : m_estrazioni)
        ++m_tabella[indiceTabella(e) * passo];
    for (int b = 0; b < k; ++b) {
        const size_t bit = size_t(1) << b;
        for (size_t x = 0; x < insiemi; ++x) {
            if (x & bit)
                continue;
            uint16_t *senza = &m_tabella[x * passo];
            uint16_t *con = &m_tabella[(x | bit) * passo];
            uint16_t nuovo[passo];
            nuovo[0] = senza[0];
            for (int p = 1; p < passo; ++p)
                nuovo[p] = uint16_t(senza[p] + con[p - 1]);
            for (int p = 0; p < passo; ++p) {
                senza[p] = uint16_t(senza[p] + con[p]);
                con[p] = nuovo[p];
            }
        }
    }
}

uint32_t ProvaFiltroArchivio::indiceTabella(Colonna c) const
{
    uint32_t indice = 0;
    for (size_t i = 0; i < m_bitUnione.size(); ++i)
        indice |= ((c >> m_bitUnione[i]) & 1u) << i;
    return indice;
}

bool ProvaFiltroArchivio::verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const
{
    if (m_sempreAmmesso)
        return true;
    if (!m_tabella.empty()) {
        const uint16_t *conta = &m_tabella[size_t(indiceTabella(c.parole)) * passo];
        int mancati = 0;
        for (int p = 0; p < punteggi; ++p) {
            if (conta[p] == 0)
                continue;
            if (!((m_ammessi >> p) & 1u))
                return false;
            if ((m_soloRecupero >> p) & 1u)
                mancati += conta[p];
        }
        r.addebita(m_livello, mancati);
        return true;
    }
    int mancati = 0;
    for (Colonna e : m_estrazioni) {
        const int p = contaBit(c.parole & e);
        if (!((m_ammessi >> p) & 1u))
            return false;
        mancati += int((m_soloRecupero >> p) & 1u);
    }
    r.addebita(m_livello, mancati);
    return true;
}
