/*
 * Shrinks a covering by taking rows out and mending the gaps with swaps of positions. Linking and
 * unlinking a row keep the shared tables in step: for each set, how many rows cover it and their
 * xor; for each row, how many sets it alone covers; and the list of uncovered sets. Rows, their
 * counts and their barred positions lie in parallel arrays indexed by place, and a place may
 * change hands when a row leaves. Rows must be loaded with parti before migliora runs, which then
 * alternates between removing a row and stepping until nothing is uncovered.
 */
#include "shop/matrices/generatore/RicercaLocale.h"

#include <algorithm>
#include <limits>

// The tables are indexed directly by mask, hence their size. A tabu of 0 is raised to 1 because
// applica draws below it, and a draw below 0 would divide by zero.
RicercaLocale::RicercaLocale(UniversoCopertura &universo, CasualeRicerca &caso, uint64_t rumore,
                             uint64_t tabu)
    : m_u(universo), m_caso(caso), m_rumore(rumore), m_tabu(std::max<uint64_t>(tabu, 1)),
      m_posto(universo.maschere(), -1), m_conta(universo.maschere()), m_xor(universo.maschere()),
      m_postoScoperto(universo.maschere(), -1)
{}

void RicercaLocale::parti(const std::vector<Insieme> &righe)
{
    // Only the entries the previous run left in use are reset, which must happen before the lists
    // naming them are cleared.
    for (Insieme r : m_righe)
        m_posto[r] = -1;
    m_righe.clear();
    m_unici.clear();
    m_vietato.clear();
    for (Insieme s : m_scoperti)
        m_postoScoperto[s] = -1;
    m_scoperti.clear();
    for (Insieme s : m_u.sottoinsiemi(m_u.estratti())) {
        m_conta[s] = 0;
        m_xor[s] = 0;
        aggiungiScoperto(s);
    }
    for (Insieme r : righe) {
        // A repeated row is skipped: m_posto has one place per mask, and two equal rows would
        // cancel out in m_xor.
        if (m_posto[r] >= 0)
            continue;
        m_righe.push_back(r);
        m_unici.push_back(0);
        m_vietato.resize(m_vietato.size() + std::size_t(m_u.numeri()), 0);
        collega(int32_t(m_righe.size() - 1), r);
    }
    togliRidondanti();
    m_passo = 0;
}

void RicercaLocale::aggiungiScoperto(Insieme s)
{
    m_postoScoperto[s] = int32_t(m_scoperti.size());
    m_scoperti.push_back(s);
}

// The last uncovered set fills the hole. When s is itself the last one, the final assignment of -1
// must come after the one that moves it.
void RicercaLocale::togliScoperto(Insieme s)
{
    const int32_t p = m_postoScoperto[s];
    const Insieme ultimo = m_scoperti.back();
    m_scoperti[std::size_t(p)] = ultimo;
    m_postoScoperto[ultimo] = p;
    m_scoperti.pop_back();
    m_postoScoperto[s] = -1;
}

void RicercaLocale::collega(int32_t posto, Insieme riga)
{
    m_righe[std::size_t(posto)] = riga;
    m_posto[riga] = posto;
    m_unici[std::size_t(posto)] = 0;
    m_u.perInsiemiCoperti(riga, [&](Insieme s) {
        const uint32_t c = m_conta[s];
        if (c == 0) {
            togliScoperto(s);
            ++m_unici[std::size_t(posto)];
        } else if (c == 1) {
            // With a count of 1 the xor is the mask of the one row covering s, which now shares
            // it. It has to be read before this row is xor-ed in below.
            --m_unici[std::size_t(m_posto[m_xor[s]])];
        }
        m_conta[s] = c + 1;
        m_xor[s] ^= riga;
    });
}

// Leaves the row in m_righe and its own m_unici stale, so the caller must link another row at the
// place or remove it. Where rows A and B covered a set, xor-ing A out of A^B leaves B, which now
// covers it alone.
void RicercaLocale::scollega(int32_t posto)
{
    const Insieme riga = m_righe[std::size_t(posto)];
    m_posto[riga] = -1;
    m_u.perInsiemiCoperti(riga, [&](Insieme s) {
        const uint32_t c = --m_conta[s];
        m_xor[s] ^= riga;
        if (c == 0)
            aggiungiScoperto(s);
        else if (c == 1)
            ++m_unici[std::size_t(m_posto[m_xor[s]])];
    });
}

void RicercaLocale::togliPosto(int32_t posto)
{
    // Unlinking comes first because it may raise the last row's count, which is copied afterwards.
    // Any place number held for that last row is stale once this returns.
    scollega(posto);
    const auto ultimo = int32_t(m_righe.size() - 1);
    if (posto != ultimo) {
        const Insieme spostata = m_righe[std::size_t(ultimo)];
        m_righe[std::size_t(posto)] = spostata;
        m_unici[std::size_t(posto)] = m_unici[std::size_t(ultimo)];
        m_posto[spostata] = posto;
        const auto n = std::size_t(m_u.numeri());
        std::copy_n(m_vietato.begin() + std::ptrdiff_t(std::size_t(ultimo) * n), n,
                    m_vietato.begin() + std::ptrdiff_t(std::size_t(posto) * n));
    }
    m_righe.pop_back();
    m_unici.pop_back();
    m_vietato.resize(m_righe.size() * std::size_t(m_u.numeri()));
}

void RicercaLocale::togliRidondanti()
{
    // Dropping a row only raises what the others cover alone, so one pass from the end
    // (where the last row moves into the place left) sees every row once.
    for (auto i = int32_t(m_righe.size()) - 1; i >= 0; --i)
        if (m_unici[std::size_t(i)] == 0)
            togliPosto(i);
}

int32_t RicercaLocale::piuDebole()
{
    int32_t scelto = -1;
    int pari = 0;
    for (std::size_t i = 0; i < m_unici.size(); ++i) {
        // The k-th row of equal weight replaces the choice with chance 1/k, so three equal rows
        // each end up chosen with chance 1/3.
        if (scelto < 0 || m_unici[i] < m_unici[std::size_t(scelto)]) {
            scelto = int32_t(i);
            pari = 1;
        } else if (m_unici[i] == m_unici[std::size_t(scelto)] && m_caso.sotto(uint64_t(++pari)) == 0) {
            scelto = int32_t(i);
        }
    }
    return scelto;
}

// Expects a row sharing exactly one point fewer than needed with bersaglio, so any single swap
// covers it. The caller passes the same migliore and pari for every row of a step, which makes
// ties even across rows and not just within one.
void RicercaLocale::valutaRiga(int32_t posto, Insieme bersaglio, int32_t &migliore, int &pari, Mossa &mossa)
{
    const Insieme riga = m_righe[std::size_t(posto)];
    const Insieme uscenti = riga & ~bersaglio;
    const Insieme entranti = bersaglio & ~riga;
    const int t = m_u.punti();
    // The change of uncovered sets by pair (position leaving, position entering): covered
    // are the uncovered sets one point short that hold the entering position and not the
    // leaving one; uncovered are the row's own sets at the limit that hold the leaving
    // position and not the entering one.
    int32_t saldo[32][32];
    // The array starts uninitialised; only the pairs that are later read get cleared.
    for (Insieme a = uscenti; a != 0; a &= a - 1)
        for (Insieme b = entranti; b != 0; b &= b - 1)
            saldo[std::countr_zero(a)][std::countr_zero(b)] = 0;
    for (Insieme u : m_scoperti) {
        // One swap changes the overlap by at most one, so other uncovered sets cannot become
        // covered. With 3 points needed and row {1,2,3,4}, the set {1,2,5} gains from 5 entering
        // in place of 3 or 4, but not in place of 1 or 2.
        if (std::popcount(riga & u) != t - 1)
            continue;
        for (Insieme a = uscenti & ~u; a != 0; a &= a - 1)
            for (Insieme b = entranti & u; b != 0; b &= b - 1)
                ++saldo[std::countr_zero(a)][std::countr_zero(b)];
    }
    m_u.perInsiemiAlLimite(riga, [&](Insieme s) {
        // A set with a second covering row survives the swap and costs nothing.
        if (m_conta[s] != 1)
            return;
        for (Insieme a = uscenti & s; a != 0; a &= a - 1)
            for (Insieme b = entranti & ~s; b != 0; b &= b - 1)
                --saldo[std::countr_zero(a)][std::countr_zero(b)];
    });
    const auto scoperti = int32_t(m_scoperti.size());
    const std::size_t base = std::size_t(posto) * std::size_t(m_u.numeri());
    for (Insieme a = uscenti; a != 0; a &= a - 1)
        for (Insieme b = entranti; b != 0; b &= b - 1) {
            const int pa = std::countr_zero(a), pb = std::countr_zero(b);
            const Insieme nuova = (riga & ~(Insieme(1) << pa)) | (Insieme(1) << pb);
            if (m_posto[nuova] >= 0)
                continue;
            // A barred move is still taken when it covers every set.
            const int32_t valore = saldo[pa][pb];
            if (m_vietato[base + std::size_t(pb)] > m_passo && valore != scoperti)
                continue;
            if (valore > migliore) {
                migliore = valore;
                pari = 1;
            } else if (valore < migliore || m_caso.sotto(uint64_t(++pari)) != 0) {
                continue;
            }
            mossa = {posto, Insieme(1) << pa, Insieme(1) << pb};
        }
}

void RicercaLocale::spostaVerso(Insieme bersaglio)
{
    // A random move (or no row misses the set by a single point, or every such move is
    // barred): one of the closest rows takes as many of the set's positions as it lacks, in
    // place of as many of its own, at random.
    int32_t scelto = -1;
    int vicinanza = -1, pari = 0;
    for (std::size_t i = 0; i < m_righe.size(); ++i) {
        const int p = std::popcount(m_righe[i] & bersaglio);
        if (p > vicinanza) {
            vicinanza = p;
            scelto = int32_t(i);
            pari = 1;
        } else if (p == vicinanza && m_caso.sotto(uint64_t(++pari)) == 0) {
            scelto = int32_t(i);
        }
    }
    const Insieme riga = m_righe[std::size_t(scelto)];
    Insieme uscenti = riga & ~bersaglio, entranti = bersaglio & ~riga;
    Insieme via = 0, entra = 0;
    // With 5 points needed and a closest row sharing 3, two positions are exchanged. Both masks
    // must hold at least that many positions, or the draw below would be from an empty mask.
    for (int i = vicinanza; i < m_u.punti(); ++i) {
        const auto sceltoDa = [this](Insieme &da) {
            auto salta = int(m_caso.sotto(uint64_t(std::popcount(da))));
            Insieme resto = da;
            while (salta-- > 0)
                resto &= resto - 1;
            // After the random number of lowest bits is cleared, this isolates the lowest one
            // left: from 10110 with one skipped, 10100 remains and 00100 is taken.
            const Insieme bit = resto & (~resto + 1);
            da &= ~bit;
            return bit;
        };
        via |= sceltoDa(uscenti);
        entra |= sceltoDa(entranti);
    }
    // If the result is already a row nothing moves, but the step still counts.
    if (m_posto[(riga & ~via) | entra] < 0)
        applica({scelto, via, entra});
}

void RicercaLocale::applica(const Mossa &mossa)
{
    const Insieme nuova = (m_righe[std::size_t(mossa.posto)] & ~mossa.via) | mossa.entra;
    scollega(mossa.posto);
    collega(mossa.posto, nuova);
    const std::size_t base = std::size_t(mossa.posto) * std::size_t(m_u.numeri());
    // At step 10 with m_tabu 8 this stores 12 to 19, and the position is barred while the value
    // exceeds the current step: through step 11 at least, 18 at most.
    for (Insieme a = mossa.via; a != 0; a &= a - 1)
        m_vietato[base + std::size_t(std::countr_zero(a))] = m_passo + 2 + int64_t(m_caso.sotto(m_tabu));
}

// Needs at least one uncovered set and one row; migliora sees to both before calling.
void RicercaLocale::passo()
{
    ++m_passo;
    const Insieme bersaglio = m_scoperti[std::size_t(m_caso.sotto(m_scoperti.size()))];
    if (m_rumore > 0 && m_caso.ogni(m_rumore)) {
        spostaVerso(bersaglio);
        return;
    }
    // Starting from the lowest value lets even a move that uncovers more than it covers be
    // accepted.
    int32_t migliore = std::numeric_limits<int32_t>::min();
    int pari = 0;
    Mossa mossa;
    const int vicine = m_u.punti() - 1;
    for (std::size_t i = 0; i < m_righe.size(); ++i)
        if (std::popcount(m_righe[i] & bersaglio) == vicine)
            valutaRiga(int32_t(i), bersaglio, migliore, pari, mossa);
    if (mossa.posto >= 0)
        applica(mossa);
    else
        spostaVerso(bersaglio);
}

std::vector<Insieme> RicercaLocale::migliora(std::size_t obiettivo, int64_t passiMassimi,
                                             const std::function<bool()> &fermare,
                                             const std::function<void(std::size_t, int64_t)> &migliorata)
{
    // A start that leaves sets uncovered is no covering yet: the first one found is the best.
    std::vector<Insieme> migliori;
    bool trovata = m_scoperti.empty() && !m_righe.empty();
    if (trovata)
        migliori = m_righe;
    obiettivo = std::max<std::size_t>(obiettivo, 1);
    // The covering the last step reaches still counts, so that a run limited to the step a
    // longer one logged its best at ends with that best.
    while (!trovata || migliori.size() > obiettivo) {
        if (m_scoperti.empty()) {
            togliRidondanti();
            if (!trovata || m_righe.size() < migliori.size()) {
                migliori = m_righe;
                trovata = true;
                if (migliorata)
                    migliorata(migliori.size(), m_passo);
                // Goes back to test the target before breaking the new best. If the search goes
                // on, the next round finds no improvement and falls through to the removal.
                continue;
            }
            // Every row left covers some set alone, so this removal uncovers at least one set and
            // the next step has a target.
            togliPosto(piuDebole());
        }
        if (m_righe.empty() || (passiMassimi > 0 && m_passo >= passiMassimi))
            break;
        passo();
        // The question is put once every 256 steps; a yes returns the best so far, which is empty
        // if no covering was reached.
        if ((m_passo & 255) == 0 && fermare && fermare())
            break;
    }
    return migliori;
}
