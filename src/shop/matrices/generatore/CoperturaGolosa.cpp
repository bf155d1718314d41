#include "shop/matrices/generatore/CoperturaGolosa.h"

#include "engine/riduzione/Garanzia.h"

#include <algorithm>

CoperturaGolosa::CoperturaGolosa(UniversoCopertura &universo)
    : m_u(universo), m_rangoAlto(std::size_t(1) << 10), m_coperto(universo.maschere())
{
    // The rank of a row: the sum, over its positions p in increasing order (the i-th from 1),
    // of C(p, i); the low ten positions give the first terms, the high ones the rest, shifted
    // by how many low ones there were.
    for (Insieme basso = 0; basso < 1024; ++basso) {
        int i = 0;
        for (Insieme r = basso; r != 0; r &= r - 1)
            m_rangoBasso[basso] += uint32_t(binomiale(std::countr_zero(r), ++i));
    }
    for (Insieme alto = 0; alto < 1024; ++alto)
        for (int prima = 0; prima <= 10; ++prima) {
            int i = prima;
            uint32_t somma = 0;
            for (Insieme r = alto; r != 0; r &= r - 1)
                somma += uint32_t(binomiale(std::countr_zero(r) + 10, ++i));
            m_rangoAlto[alto][std::size_t(prima)] = somma;
        }
}

void CoperturaGolosa::riduciGuadagno(Insieme riga)
{
    // The row swaps with the first of its run, which then starts one place later: the row
    // now ends the run below.
    Stato &stato = m_stato[rango(riga)];
    const int32_t q = m_inizio[std::size_t(stato.guadagno)]++;
    const Insieme primo = m_righe[std::size_t(q)];
    m_righe[std::size_t(q)] = riga;
    m_righe[std::size_t(stato.posto)] = primo;
    m_stato[rango(primo)].posto = stato.posto;
    stato.posto = q;
    --stato.guadagno;
}

void CoperturaGolosa::riordina()
{
    // A counting sort of every row by its gain: cheaper than moving each row once per set
    // when a choice covers so many sets that nearly every row loses gain.
    std::fill(m_inizio.begin(), m_inizio.end(), 0);
    for (Insieme r : m_righe)
        ++m_inizio[std::size_t(m_stato[rango(r)].guadagno) + 1];
    for (std::size_t g = 1; g < m_inizio.size(); ++g)
        m_inizio[g] += m_inizio[g - 1];
    m_riordinate.resize(m_righe.size());
    std::vector<int32_t> prossimo(m_inizio.begin(), m_inizio.end() - 1);
    for (Insieme r : m_righe) {
        Stato &stato = m_stato[rango(r)];
        stato.posto = prossimo[std::size_t(stato.guadagno)]++;
        m_riordinate[std::size_t(stato.posto)] = r;
    }
    m_righe.swap(m_riordinate);
}

std::vector<Insieme> CoperturaGolosa::esegui(CasualeRicerca &caso, const std::function<bool()> &fermare)
{
    m_righe = m_u.sottoinsiemi(m_u.perRiga());
    const auto totale = int32_t(m_righe.size());
    const auto massimo = int32_t(m_u.copertiDaRiga());
    m_inizio.assign(std::size_t(massimo) + 2, 0);
    m_inizio[std::size_t(massimo) + 1] = totale;
    m_stato.resize(m_righe.size());
    for (int32_t i = 0; i < totale; ++i)
        m_stato[rango(m_righe[std::size_t(i)])] = {massimo, i};
    std::fill(m_coperto.begin(), m_coperto.end(), uint8_t(0));

    std::vector<Insieme> scelte, nuovi;
    int64_t scoperti = m_u.insiemiDaCoprire();
    const int64_t perInsieme = m_u.righeCheCoprono();
    int32_t g = massimo;
    while (scoperti > 0) {
        if (fermare && fermare())
            return {};
        while (g > 0 && m_inizio[std::size_t(g)] == totale)
            --g;
        if (g == 0)
            return {};
        const int32_t primo = m_inizio[std::size_t(g)];
        const Insieme scelta = m_righe[std::size_t(primo + int32_t(caso.sotto(uint64_t(totale - primo))))];
        scelte.push_back(scelta);
        nuovi.clear();
        m_u.perInsiemiCoperti(scelta, [&](Insieme s) {
            if (m_coperto[s] == 0) {
                m_coperto[s] = 1;
                nuovi.push_back(s);
            }
        });
        scoperti -= int64_t(nuovi.size());
        if (int64_t(nuovi.size()) * perInsieme > totale) {
            for (Insieme s : nuovi)
                m_u.perRigheCheCoprono(s, [this](Insieme r) { --m_stato[rango(r)].guadagno; });
            riordina();
        } else {
            for (Insieme s : nuovi)
                m_u.perRigheCheCoprono(s, [this](Insieme r) { riduciGuadagno(r); });
        }
    }
    return scelte;
}
