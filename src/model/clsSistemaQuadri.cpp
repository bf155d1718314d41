/*
 * Gives range-checked access to the filter columns and LINK boards and derives counts and flags
 * from them. The accessors turn board and column numbers that start at 1 into positions, and give
 * a null pointer for a number out of range; the getters and setters build on them. The used length
 * of a board is not stored but found by looking for the first empty column, and the set,
 * consecutive and recovery answers rest on it. The lowest and highest points of the AND board
 * follow another rule and also take in columns after a gap. Setters pass the new value to shared
 * helpers instead of assigning it themselves.
 */
#include "model/clsSistema.h"

#include <algorithm>
#include <bit>

// The AND filter board, the LINK boards, the recovery levels and the level schemes.

namespace {

bool dentro(int i, int primo, int ultimo)
{
    return i >= primo && i <= ultimo;
}

} // namespace

// ---- storage access ----

const clsSistema::Riga *clsSistema::rigaPercentuali(int picchetto, int riga) const
{
    // The two indexes have different bases: picchetto runs from 1 to 20, riga from 0 to 9.
    if (!dentro(picchetto, 1, 20) || !dentro(riga, 0, 9))
        return nullptr;
    return &m_sommaPercentuali[size_t(picchetto - 1)][size_t(riga)];
}

clsSistema::Riga *clsSistema::rigaPercentuali(int picchetto, int riga)
{
    // std::as_const selects the const overload, so the range check is written once; without it the
    // method would call itself without end. Casting const away is sound because this overload runs
    // only on a non-const object. The other accessor pairs below work the same way.
    return const_cast<Riga *>(std::as_const(*this).rigaPercentuali(picchetto, riga));
}

const clsSistema::ColonnaFiltro *clsSistema::colonnaAnd(int colonna) const
{
    // The pointer refers to the stored column itself, so writing through the non-const overload
    // changes the board.
    return dentro(colonna, 1, MassimoColonneFiltroAnd) ? &m_filtroAnd[size_t(colonna - 1)] : nullptr;
}

clsSistema::ColonnaFiltro *clsSistema::colonnaAnd(int colonna)
{
    return const_cast<ColonnaFiltro *>(std::as_const(*this).colonnaAnd(colonna));
}

const clsSistema::QuadroLink *clsSistema::quadro(int link) const
{
    return dentro(link, 1, NumeroQuadriLink) ? &m_quadriLink[size_t(link - 1)] : nullptr;
}

clsSistema::QuadroLink *clsSistema::quadro(int link)
{
    return const_cast<QuadroLink *>(std::as_const(*this).quadro(link));
}

const clsSistema::ColonnaFiltro *clsSistema::colonnaLink(int link, int colonna) const
{
    const QuadroLink *q = quadro(link);
    // The board must be checked first, since its columns are reached through q.
    if (!q || !dentro(colonna, 1, MassimoColonneFiltroLink))
        return nullptr;
    return &q->colonne[size_t(colonna - 1)];
}

clsSistema::ColonnaFiltro *clsSistema::colonnaLink(int link, int colonna)
{
    return const_cast<ColonnaFiltro *>(std::as_const(*this).colonnaLink(link, colonna));
}

// ---- board sizes and derived values ----

int32_t clsSistema::numeroColonne(const std::vector<ColonnaFiltro> &quadro)
{
    // Filled columns after a gap do not count: filled, filled, empty, filled gives 2. With no
    // empty column the search ends at end() and the result is the full size.
    const auto primaVuota =
        std::find_if(quadro.begin(), quadro.end(), [](const ColonnaFiltro &c) { return c.vuota(); });
    return int32_t(primaVuota - quadro.begin());
}

bool clsSistema::consecutivitaImpostata(const std::vector<ColonnaFiltro> &quadro)
{
    const auto fine = quadro.begin() + numeroColonne(quadro);
    // The bitwise OR joins both fields in one test: puntiCons 0 with recuperiCons 4 gives 4, which
    // is enough. Columns after the first empty one are not looked at.
    return std::any_of(quadro.begin(), fine,
                       [](const ColonnaFiltro &c) { return (c.puntiCons | c.recuperiCons) > 0; });
}

// ---- AND filter board ----

int clsSistema::CondAndFiltro(int colonna, int parola) const
{
    const ColonnaFiltro *c = colonnaAnd(colonna);
    // The conditional applies to the whole && expression, so a bad column or a parola other than 1
    // or 2 reads as 0.
    return c && dentro(parola, 1, 2) ? c->parole[size_t(parola - 1)] : 0;
}

void clsSistema::setCondAndFiltro(int colonna, int parola, int v)
{
    ColonnaFiltro *c = colonnaAnd(colonna);
    if (c && dentro(parola, 1, 2))
        cambiaCondizione16(c->parole[size_t(parola - 1)], v);
}

int32_t clsSistema::CondAndFiltroNumeroColonne() const
{
    return numeroColonne(m_filtroAnd);
}

// Adds up, over the columns, the highest or the lowest score each one admits. A score n is
// admitted when bit n is set in the points or in the recoveries. With Giocata 10, possibili is
// 2047, bits 0 to 10, and the clamp keeps the shift count valid for any Giocata.
int32_t clsSistema::sommaPuntiFiltro(bool massimo) const
{
    // Points a column can score: 0 to Giocata.
    const uint32_t possibili = (uint32_t(2) << std::clamp<int>(m_giocata, 0, 30)) - 1;
    int32_t somma = 0;
    // Every non-empty column counts: an empty one is skipped, not taken as the board's end.
    for (const ColonnaFiltro &c : m_filtroAnd) {
        if (c.vuota())
            continue;
        // Points and recoveries are merged, and bits above Giocata are dropped. Points with bits 2
        // and 3 and recoveries with bit 5 give 44: the column adds 5 to the maximum and 2 to the
        // minimum.
        const uint32_t maschera = uint32_t(c.punti | c.recuperi) & possibili;
        // bit_width minus 1 is the position of the highest bit. When no bit above 0 is left it
        // would be -1, which std::max raises to 0. The minimum skips an empty mask because
        // countr_zero of 0 is 32.
        if (massimo)
            somma += std::max(int(std::bit_width(maschera & ~1u)) - 1, 0);
        else if (maschera != 0)
            somma += std::countr_zero(maschera);
    }
    return somma;
}

int32_t clsSistema::CondAndFiltroMaxPunti() const
{
    return sommaPuntiFiltro(true);
}

int32_t clsSistema::CondAndFiltroMinPunti() const
{
    return sommaPuntiFiltro(false);
}

int32_t clsSistema::CondAndFiltroFlagConsecutivita() const
{
    return consecutivitaImpostata(m_filtroAnd) ? 1 : 0;
}

// ---- AND recovery levels and schemes ----

bool clsSistema::CondAndSchemaLink(int numero, int livello) const
{
    // Scheme numbers start at 1 but levels start at 0, so only the scheme number is shifted when
    // indexing.
    if (!dentro(numero, 1, NumeroSchemiLink) || !dentro(livello, 0, LivelloMassimo))
        return false;
    return m_schemaLink[size_t(numero - 1)][size_t(livello)];
}

void clsSistema::setCondAndSchemaLink(int numero, int livello, bool v)
{
    if (dentro(numero, 1, NumeroSchemiLink) && dentro(livello, 0, LivelloMassimo))
        cambiaCondizione(m_schemaLink[size_t(numero - 1)][size_t(livello)], v);
}

bool clsSistema::CondAndRecuperiFlag() const
{
    // One index serves both arrays, so they must have the same length. A limit on either side, for
    // a single level, is enough.
    for (size_t l = 0; l < m_recuperiMin.size(); ++l) {
        if (m_recuperiMin[l] > 0 || m_recuperiMax[l] > 0)
            return true;
    }
    return false;
}

bool clsSistema::CondAndRecuperiLinkFlag() const
{
    // True when at least one level is ticked in at least one scheme.
    return std::any_of(m_schemaLink.begin(), m_schemaLink.end(), [](const auto &schema) {
        return std::any_of(schema.begin(), schema.end(), [](bool b) { return b; });
    });
}

// ---- LINK boards ----

bool clsSistema::CondizioniInterruttoriLINK(int indice) const
{
    // Slot 0 is accepted as well as the board numbers, which is why the index is used without
    // subtracting 1.
    return dentro(indice, 0, NumeroQuadriLink) && m_interruttoriLink[size_t(indice)];
}

void clsSistema::setCondizioniInterruttoriLINK(int indice, bool v)
{
    if (dentro(indice, 0, NumeroQuadriLink))
        cambiaCondizione(m_interruttoriLink[size_t(indice)], v);
}

int clsSistema::CondLinkFiltro(int link, int colonna, int parola) const
{
    const ColonnaFiltro *c = colonnaLink(link, colonna);
    return c && dentro(parola, 1, 2) ? c->parole[size_t(parola - 1)] : 0;
}

void clsSistema::setCondLinkFiltro(int link, int colonna, int parola, int v)
{
    ColonnaFiltro *c = colonnaLink(link, colonna);
    if (c && dentro(parola, 1, 2))
        cambiaCondizione16(c->parole[size_t(parola - 1)], v);
}

int32_t clsSistema::CondLinkFiltroPunti(int link, int colonna) const
{
    // For a link or column out of range the pointer handed over is null. The getters and setters
    // of this group do not check it themselves and leave that case to leggiDa and scriviIn.
    return leggiDa(colonnaLink(link, colonna), &ColonnaFiltro::punti);
}

int32_t clsSistema::CondLinkFiltroRecuperi(int link, int colonna) const
{
    return leggiDa(colonnaLink(link, colonna), &ColonnaFiltro::recuperi);
}

int32_t clsSistema::CondLinkFiltroLivello(int link, int colonna) const
{
    return leggiDa(colonnaLink(link, colonna), &ColonnaFiltro::livello);
}

int32_t clsSistema::CondLinkFiltroPuntiCons(int link, int colonna) const
{
    return leggiDa(colonnaLink(link, colonna), &ColonnaFiltro::puntiCons);
}

int32_t clsSistema::CondLinkFiltroRecuperiCons(int link, int colonna) const
{
    return leggiDa(colonnaLink(link, colonna), &ColonnaFiltro::recuperiCons);
}

int32_t clsSistema::CondLinkFiltroLivelloCons(int link, int colonna) const
{
    return leggiDa(colonnaLink(link, colonna), &ColonnaFiltro::livelloCons);
}

void clsSistema::setCondLinkFiltroPunti(int link, int colonna, int32_t v)
{
    scriviIn(colonnaLink(link, colonna), &ColonnaFiltro::punti, v);
}

void clsSistema::setCondLinkFiltroRecuperi(int link, int colonna, int32_t v)
{
    scriviIn(colonnaLink(link, colonna), &ColonnaFiltro::recuperi, v);
}

void clsSistema::setCondLinkFiltroLivello(int link, int colonna, int32_t v)
{
    scriviIn(colonnaLink(link, colonna), &ColonnaFiltro::livello, v);
}

void clsSistema::setCondLinkFiltroPuntiCons(int link, int colonna, int32_t v)
{
    scriviIn(colonnaLink(link, colonna), &ColonnaFiltro::puntiCons, v);
}

void clsSistema::setCondLinkFiltroRecuperiCons(int link, int colonna, int32_t v)
{
    scriviIn(colonnaLink(link, colonna), &ColonnaFiltro::recuperiCons, v);
}

void clsSistema::setCondLinkFiltroLivelloCons(int link, int colonna, int32_t v)
{
    scriviIn(colonnaLink(link, colonna), &ColonnaFiltro::livelloCons, v);
}

int32_t clsSistema::CondLinkRecuperiMin(int link, int livello) const
{
    const QuadroLink *q = quadro(link);
    // Only the board is checked here; livello goes to leggi as it came.
    return q ? leggi(q->recuperiMin, livello) : 0;
}

int32_t clsSistema::CondLinkRecuperiMax(int link, int livello) const
{
    const QuadroLink *q = quadro(link);
    return q ? leggi(q->recuperiMax, livello) : 0;
}

void clsSistema::setCondLinkRecuperiMin(int link, int livello, int32_t v)
{
    // A board number out of range makes the call do nothing.
    if (QuadroLink *q = quadro(link))
        scrivi(q->recuperiMin, livello, v);
}

void clsSistema::setCondLinkRecuperiMax(int link, int livello, int32_t v)
{
    if (QuadroLink *q = quadro(link))
        scrivi(q->recuperiMax, livello, v);
}

int32_t clsSistema::CondLinkMin(int link) const
{
    return leggiDa(quadro(link), &QuadroLink::minimo);
}

int32_t clsSistema::CondLinkMax(int link) const
{
    return leggiDa(quadro(link), &QuadroLink::massimo);
}

void clsSistema::setCondLinkMin(int link, int32_t v)
{
    scriviIn(quadro(link), &QuadroLink::minimo, v);
}

void clsSistema::setCondLinkMax(int link, int32_t v)
{
    scriviIn(quadro(link), &QuadroLink::massimo, v);
}

int32_t clsSistema::CondLinkFiltroNumeroColonne(int link) const
{
    const QuadroLink *q = quadro(link);
    // A board that does not exist counts as having no columns, so CondizioniFlagLINK needs no
    // separate check.
    return q ? numeroColonne(q->colonne) : 0;
}

int32_t clsSistema::CondLinkFiltroFlagConsecutivita(int link) const
{
    const QuadroLink *q = quadro(link);
    return q && consecutivitaImpostata(q->colonne) ? 1 : 0;
}

bool clsSistema::CondLinkRecuperiFlag(int link) const
{
    const QuadroLink *q = quadro(link);
    if (!q)
        return false;
    for (size_t l = 0; l < q->recuperiMin.size(); ++l) {
        if (q->recuperiMin[l] > 0 || q->recuperiMax[l] > 0)
            return true;
    }
    return false;
}

// The LINK counterpart of CondizioniNumeroRecuperiAnd, for one board. It does not ask for the
// board's switch, so a board that is switched off still reports its recoveries.
int32_t clsSistema::CondizioniNumeroRecuperiLink(int link, int livello, bool totale) const
{
    const QuadroLink *q = quadro(link);
    if (!q)
        return 0;
    std::array<int32_t, LivelloMassimo + 1> conteggio{};
    const auto conta = [&](int32_t l) {
        // Drops levels that have no slot in the tally, so they are missing from the total as well.
        if (dentro(l, 0, LivelloMassimo))
            ++conteggio[size_t(l)];
    };
    // Recoveries in columns after the first empty one are not charged.
    const auto fine = q->colonne.begin() + numeroColonne(q->colonne);
    for (auto c = q->colonne.begin(); c != fine; ++c) {
        // Both tests can hold for one column: recuperi charging level 1 and recuperiCons charging
        // level 4 add one to each, and two to the total.
        if (c->recuperi > 0)
            conta(c->livello);
        if (c->recuperiCons > 0)
            conta(c->livelloCons);
    }
    if (totale) {
        int32_t somma = 0;
        for (int32_t n : conteggio)
            somma += n;
        return somma;
    }
    // A livello out of range gives 0 instead of reading outside the tally.
    return dentro(livello, 0, LivelloMassimo) ? conteggio[size_t(livello)] : 0;
}

bool clsSistema::CondizioniFlagLINK(int indice) const
{
    if (!dentro(indice, 0, NumeroQuadriLink))
        return false;
    for (int link = 1; link <= NumeroQuadriLink; ++link) {
        // Index 0 accepts whichever board has a column, any other index only its own. A board
        // counts as set when its first column is not empty.
        if ((indice == 0 || indice == link) && CondLinkFiltroNumeroColonne(link) > 0)
            return true;
    }
    return false;
}

bool clsSistema::CondizioniFlagVeroLINK(int indice) const
{
    // As with the AND kinds, index 0 leaves the switches out: it only says whether some board is
    // filled.
    if (indice == 0)
        return CondizioniFlagLINK(0);
    return dentro(indice, 1, NumeroQuadriLink) && CondizioniFlagLINK(indice) &&
           m_interruttoriLink[size_t(indice)];
}

int32_t clsSistema::CondizioniFlagLINKAttivi() const
{
    int32_t attivi = 0;
    // Starts at 1 because index 0 asks about all the boards together and would add one too many.
    // The result runs from 0 to NumeroQuadriLink.
    for (int link = 1; link <= NumeroQuadriLink; ++link)
        attivi += CondizioniFlagVeroLINK(link) ? 1 : 0;
    return attivi;
}
