/*
 * Clears the stored conditions and works out, for 18 numbered AND kinds, whether a kind holds
 * anything and how many recovery settings it charges to each level. One private test decides
 * whether a kind is set; the public flags wrap it, and the second flag also asks the kind's on/off
 * switch. The recovery count runs through the kinds that pass that second flag and has a tally
 * indexed by level filled for them. Nothing is cached, so the answers follow the members at the
 * time of the call. The two switch statements share kind numbers and position limits, so a change
 * to one usually needs the other.
 */
#include "model/clsSistema.h"

#include "model/RegoleImpostazioni.h"

#include <algorithm>
#include <initializer_list>

// The AND condition kinds: reset, when a kind counts as set, and the recovery settings each
// kind charges to the levels.

namespace {

using Conteggio = std::array<int32_t, clsSistema::LivelloMassimo + 1>;

// The order in which kinds are examined, as the engine tests them.
constexpr std::array<int, 18> ordineTipi{1, 2, 18, 3, 4, 16, 5, 6, 7, 17, 8, 9, 10, 11, 12, 13, 14, 15};

// Sums taken as the stored values are, so that a negative mask may cancel a positive one.
bool sommaPositiva(std::initializer_list<int32_t> valori)
{
    // The sum is 64 bits wide because kind 1 adds eight 32-bit values, which could overflow a
    // 32-bit total.
    int64_t somma = 0;
    for (int32_t v : valori)
        somma += v;
    return somma > 0;
}

// A charged level outside 0..25 cannot be stored by the dialogs; it is left out of the tally.
void aggiungi(Conteggio &conteggio, int32_t livello)
{
    // The test has to come before the cast: a negative level turned into size_t would index far
    // beyond the array.
    if (livello >= 0 && livello <= clsSistema::LivelloMassimo)
        ++conteggio[size_t(livello)];
}

} // namespace

// Writes the members directly instead of going through the setters, and leaves the on/off switches
// of the AND kinds and LINK boards as they were.
void clsSistema::azzeraCondizioni()
{
    m_pari = m_pariCons = m_dispari = m_dispariCons = m_iMeta = m_iiMeta = Terna{};
    m_consecutivita = m_interruzioni = m_paralleli = m_simmetrie = m_parSim = Terna{};
    m_resti.fill(Terna{});
    m_sommaNumeri.fill(Riga{});
    for (auto &picchetto : m_sommaPercentuali)
        picchetto.fill(Riga{});
    m_presenzeSu.fill(Riga{});
    m_posizionePD.fill(Terna{});
    m_sequele.fill(Terna{});
    m_distClassiche.fill(Riga{});
    m_distTra.fill(Riga{});
    m_distEsatte.fill(RigaEsatta{});
    m_distInterruzioni = Terna{};
    m_baricentro.fill(Riga{});
    // The one field here whose reset value is neither zero, false nor a default-built object.
    m_baricentroCampo.fill(0xFFFF);
    // Overwrites the elements and keeps the vector's length. Clearing the vector instead would
    // break colonnaAnd, which indexes up to MassimoColonneFiltroAnd without looking at the size.
    std::fill(m_filtroAnd.begin(), m_filtroAnd.end(), ColonnaFiltro{});
    m_superlinkMin = m_superlinkMax = 0;
    m_vorticeD = m_vorticeI = Vortice{};
    m_sommaCifra = m_filtroArchivio = Terna{};

    m_recuperiMin.fill(0);
    m_recuperiMax.fill(0);
    for (auto &schema : m_schemaLink)
        schema.fill(false);
    m_linkRecMin.fill(0);
    m_linkRecMax.fill(0);
    for (QuadroLink &q : m_quadriLink) {
        std::fill(q.colonne.begin(), q.colonne.end(), ColonnaFiltro{});
        q.recuperiMin.fill(0);
        q.recuperiMax.fill(0);
        q.minimo = q.massimo = 0;
    }
    m_crosslink = 0;
}

bool clsSistema::CondizioniInterruttoriAND(int indice) const
{
    return indice >= 0 && indice <= InterruttoreAndMassimo && m_interruttoriAnd[size_t(indice)];
}

void clsSistema::setCondizioniInterruttoriAND(int indice, bool v)
{
    if (indice >= 0 && indice <= InterruttoreAndMassimo)
        cambiaCondizione(m_interruttoriAnd[size_t(indice)], v);
}

bool clsSistema::CondizioniFlagAND(int indice) const
{
    // Index 0 stands for the whole group: true as soon as one of the 18 kinds is set. An index
    // outside 0..18 gives false.
    if (indice == 0)
        return std::any_of(ordineTipi.begin(), ordineTipi.end(),
                           [this](int t) { return tipoAndImpostato(t); });
    return indice >= 1 && indice <= 18 && tipoAndImpostato(indice);
}

bool clsSistema::CondizioniFlagVeroAND(int indice) const
{
    // For index 0 the switches are not consulted, so a kind that is set but switched off still
    // makes the answer true.
    if (indice == 0)
        return CondizioniFlagAND(0);
    // The range test stands first so that the switch array is never read outside its bounds.
    return indice >= 1 && indice <= InterruttoreAndMassimo && CondizioniFlagAND(indice) &&
           m_interruttoriAnd[size_t(indice)];
}

bool clsSistema::tipoAndImpostato(int tipo) const
{
    // Positions beyond the numbers of a column cannot hold anything a column could meet.
    const size_t posizioni = size_t(std::clamp<int>(m_giocata, 0, 15));
    // Shared by the range rows of kinds 7, 8, 9, 12 and 13. The level is not passed on, so a level
    // alone does not make a row set.
    const auto rigaImpostata = [](const Riga &r) {
        return rigaIntervalloImpostata(r.puntiMin, r.puntiMax, r.recuperiMin, r.recuperiMax);
    };
    const auto ternaImpostata = [](const Terna &t) { return sommaPositiva({t.punti, t.recuperi}); };
    switch (tipo) {
    case 1:
        // All four triples go into a single sum, so a negative value in one can offset a positive
        // value in another. Kinds 6 and 16 instead judge each triple by itself.
        return sommaPositiva({m_pari.punti, m_pari.recuperi, m_pariCons.punti, m_pariCons.recuperi,
                              m_dispari.punti, m_dispari.recuperi, m_dispariCons.punti,
                              m_dispariCons.recuperi});
    case 2: return sommaPositiva({m_iMeta.punti, m_iMeta.recuperi, m_iiMeta.punti, m_iiMeta.recuperi});
    case 3: return ternaImpostata(m_consecutivita);
    case 4: return ternaImpostata(m_interruzioni);
    case 5:
        return sommaPositiva({m_paralleli.punti, m_paralleli.recuperi, m_simmetrie.punti,
                              m_simmetrie.recuperi, m_parSim.punti, m_parSim.recuperi});
    case 6: return std::any_of(m_resti.begin(), m_resti.end(), ternaImpostata);
    case 7: return std::any_of(m_sommaNumeri.begin(), m_sommaNumeri.end(), rigaImpostata);
    case 8:
        return std::any_of(m_sommaPercentuali.begin(), m_sommaPercentuali.end(), [&](const auto &righe) {
            return std::any_of(righe.begin(), righe.end(), rigaImpostata);
        });
    case 9: return std::any_of(m_presenzeSu.begin(), m_presenzeSu.begin() + posizioni, rigaImpostata);
    case 10:
        // Tests the two fields separately, unlike ternaImpostata: points 3 with recoveries -3
        // count as set here, while the sum of 0 would not.
        return std::any_of(m_posizionePD.begin(), m_posizionePD.begin() + posizioni,
                           [](const Terna &t) { return t.punti > 0 || t.recuperi > 0; });
    case 11: return std::any_of(m_sequele.begin(), m_sequele.begin() + posizioni, ternaImpostata);
    case 12: {
        // Distances lie between neighbouring positions, so there is one fewer: a Giocata of 10
        // gives 9. The test for zero keeps the unsigned subtraction from wrapping round to a huge
        // number.
        const size_t distanze = posizioni > 0 ? std::min(posizioni - 1, m_distTra.size()) : 0;
        return std::any_of(m_distClassiche.begin(), m_distClassiche.end(), rigaImpostata) ||
               std::any_of(
                   m_distEsatte.begin(), m_distEsatte.end(),
                   [](const RigaEsatta &r) {
                       // Points or recoveries alone are not enough: the row must also name a
                       // distance that distanzaEsattaImpostata accepts.
                       return distanzaEsattaImpostata(r.da, r.a) && sommaPositiva({r.punti, r.recuperi});
                   }) ||
               std::any_of(m_distTra.begin(), m_distTra.begin() + distanze, rigaImpostata) ||
               ternaImpostata(m_distInterruzioni);
    }
    case 13: return std::any_of(m_baricentro.begin(), m_baricentro.end(), rigaImpostata);
    // The count stops at the first empty column, so a board whose first column is empty is not
    // set, even if later columns are filled.
    case 14: return CondAndFiltroNumeroColonne() > 0;
    case 15: return sommaPositiva({m_superlinkMin, m_superlinkMax});
    case 16:
        return ternaImpostata(m_vorticeD.posizione) || ternaImpostata(m_vorticeD.bracci) ||
               ternaImpostata(m_vorticeI.posizione) || ternaImpostata(m_vorticeI.bracci);
    case 17: return ternaImpostata(m_sommaCifra);
    case 18: return ternaImpostata(m_filtroArchivio);
    default: return false;
    }
}

// Adds to the tally it is given and does not clear it, so one tally can gather several kinds. It
// does not look at the switches or at whether the kind is set; the caller filters on that first.
void clsSistema::contaRecuperiTipo(int tipo, Conteggio &conteggio) const
{
    const size_t posizioni = size_t(std::clamp<int>(m_giocata, 0, 15));
    const auto terna = [&](const Terna &t) {
        // Any non-zero value counts, a negative mask included, while the range rows below need a
        // value above zero.
        if (t.recuperi != 0)
            aggiungi(conteggio, t.livello);
    };
    const auto riga = [&](const Riga &r) {
        // A row charges its level once, even when both its minimum and its maximum recoveries are
        // filled in.
        if (r.recuperiMin > 0 || r.recuperiMax > 0)
            aggiungi(conteggio, r.livello);
    };
    switch (tipo) {
    case 1:
        for (const Terna *t : {&m_pari, &m_pariCons, &m_dispari, &m_dispariCons})
            terna(*t);
        break;
    case 2:
        terna(m_iMeta);
        terna(m_iiMeta);
        break;
    case 3: terna(m_consecutivita); break;
    case 4: terna(m_interruzioni); break;
    case 5:
        for (const Terna *t : {&m_paralleli, &m_simmetrie, &m_parSim})
            terna(*t);
        break;
    case 6: std::for_each(m_resti.begin(), m_resti.end(), terna); break;
    case 7: std::for_each(m_sommaNumeri.begin(), m_sommaNumeri.end(), riga); break;
    case 8:
        for (const auto &righe : m_sommaPercentuali)
            std::for_each(righe.begin(), righe.end(), riga);
        break;
    case 9: std::for_each(m_presenzeSu.begin(), m_presenzeSu.begin() + posizioni, riga); break;
    case 10:
        for (size_t p = 0; p < posizioni; ++p) {
            if (m_posizionePD[p].recuperi != 0)
                aggiungi(conteggio, m_posizionePD[p].livello);
        }
        break;
    case 11: std::for_each(m_sequele.begin(), m_sequele.begin() + posizioni, terna); break;
    case 12: {
        std::for_each(m_distClassiche.begin(), m_distClassiche.end(), riga);
        // Must stay the same limit as in tipoAndImpostato, or rows that cannot make the kind set
        // would still charge a level.
        const size_t distanze = posizioni > 0 ? std::min(posizioni - 1, m_distTra.size()) : 0;
        std::for_each(m_distTra.begin(), m_distTra.begin() + distanze, riga);
        for (const RigaEsatta &r : m_distEsatte) {
            if (distanzaEsattaImpostata(r.da, r.a) && r.recuperi != 0)
                aggiungi(conteggio, r.livello);
        }
        terna(m_distInterruzioni);
        break;
    }
    case 13: std::for_each(m_baricentro.begin(), m_baricentro.end(), riga); break;
    case 14: {
        const auto fine = m_filtroAnd.begin() + CondAndFiltroNumeroColonne();
        for (auto c = m_filtroAnd.begin(); c != fine; ++c) {
            // The two tests are independent, so a column can charge twice. With recuperi 8 at
            // livello 2 and recuperiCons 4 at livelloCons 2, level 2 goes up by two.
            if (c->recuperi > 0)
                aggiungi(conteggio, c->livello);
            if (c->recuperiCons > 0)
                aggiungi(conteggio, c->livelloCons);
        }
        break;
    }
    case 16:
        for (const Terna *t :
             {&m_vorticeD.posizione, &m_vorticeD.bracci, &m_vorticeI.posizione, &m_vorticeI.bracci})
            terna(*t);
        break;
    case 17: terna(m_sommaCifra); break;
    case 18: terna(m_filtroArchivio); break;
    default: break; // the Superlink charges no level
    }
}

// Builds the whole tally afresh, then returns either one level or the total. If the active kinds
// charge level 0 twice and level 3 once, livello 3 gives 1 and totale gives 3.
int32_t clsSistema::CondizioniNumeroRecuperiAnd(int livello, bool totale) const
{
    Conteggio conteggio{};
    for (int tipo : ordineTipi) {
        if (CondizioniFlagVeroAND(tipo))
            contaRecuperiTipo(tipo, conteggio);
    }
    // With totale the livello argument is ignored. Settings whose level was out of range never
    // entered the tally, so the total lacks them too.
    if (totale) {
        int32_t somma = 0;
        for (int32_t n : conteggio)
            somma += n;
        return somma;
    }
    return livello >= 0 && livello <= LivelloMassimo ? conteggio[size_t(livello)] : 0;
}
