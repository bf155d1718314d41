/*
 * Fills the empty cells of a crossword with weighted random numbers, keeping those already placed.
 * Completa repeats Riempi up to Tentativi times; each try works on a copy, so the caller's cells
 * change only on success. Grids and fixed figures share a plan: first scatter the forecast numbers
 * if there is room for them, then draw for the cells still empty, refusing a number its lines
 * already hold.
 */
#include "shop/crossword/CompletamentoCruciverba.h"

#include "core/Casuale.h"
#include "shop/crossword/ControlliCruciverba.h"

#include <vector>

namespace {

// Mask of one number. Empty cells hold 0 and set bit 0, which cannot clash with the numbers 1..20.
uint32_t bit(int n)
{
    return uint32_t(1) << n;
}

// The numbers already on each line of a grid, so that a pick is tried against the lines
// through its cell alone.
struct LineeGriglia
{
    std::array<uint32_t, 21> righe{};
    std::array<uint32_t, 21> colonne{};
    uint32_t principale = 0;
    uint32_t secondaria = 0;
    bool valida = true;

    LineeGriglia(const FormaCruciverba &f, const TabellaCelle &celle) : m_forma(f)
    {
        for (int r = 1; r <= f.verticale; ++r) {
            for (int c = 1; c <= f.orizzontale; ++c) {
                // aggiungi stands first in the condition so that each number is recorded even
                // after a clash has been found.
                if (const int v = celle[std::size_t(r)][std::size_t(c)])
                    valida = aggiungi(r, c, v) && valida;
            }
        }
    }

    bool sulPrincipale(int r, int c) const { return m_forma.conDiagonali() && r == c; }
    bool sullaSecondaria(int r, int c) const
    {
        // On a grid 5 wide, the cells of this diagonal have r + c = 6, from (1, 5) to (5, 1).
        return m_forma.conDiagonali() && r + c == m_forma.orizzontale + 1;
    }

    bool entra(int r, int c, int v) const
    {
        uint32_t presenti = righe[std::size_t(r)] | colonne[std::size_t(c)];
        if (sulPrincipale(r, c))
            presenti |= principale;
        if (sullaSecondaria(r, c))
            presenti |= secondaria;
        return (presenti & bit(v)) == 0;
    }

    // Records v at (r, c); false when a line already held it.
    bool aggiungi(int r, int c, int v)
    {
        const bool libera = entra(r, c, v);
        righe[std::size_t(r)] |= bit(v);
        colonne[std::size_t(c)] |= bit(v);
        if (sulPrincipale(r, c))
            principale |= bit(v);
        if (sullaSecondaria(r, c))
            secondaria |= bit(v);
        return libera;
    }

private:
    const FormaCruciverba &m_forma;
};

TabellaCelle soloNumeri(const TabellaCelle &celle)
{
    TabellaCelle pulite{};
    for (std::size_t r = 0; r < pulite.size(); ++r) {
        for (std::size_t c = 0; c < pulite[r].size(); ++c) {
            const int v = celle[r][c];
            pulite[r][c] = v >= 1 && v <= 20 ? v : 0;
        }
    }
    return pulite;
}

} // namespace

CompletamentoCruciverba::CompletamentoCruciverba(const std::array<int16_t, 21> &pronostico,
                                                 const std::array<int, 21> &pesi, Casuale &casuale)
    : m_pronostico(pronostico), m_pesi(pesi), m_pool(pronostico, pesi), m_casuale(casuale)
{}

bool CompletamentoCruciverba::usabile(int n) const
{
    return m_pronostico[std::size_t(n)] != 0 && m_pesi[std::size_t(n)] > 0;
}

int CompletamentoCruciverba::EstraiNumeroPesato()
{
    // With an empty pool the draw is even over 1..20: a random value of 0.5 gives 11.
    if (m_pool.dimensione() == 0)
        return int(m_casuale.prossimo() * 20 + 1);
    return m_pool.estrai(m_casuale);
}

// A try that returns 0 ends the loop, either completed or with a message saying why completion
// cannot start; only a 1, an unlucky fill, is worth another try.
CompletamentoCruciverba::Esito CompletamentoCruciverba::Completa(const FormaCruciverba &forma,
                                                                 TabellaCelle &celle)
{
    for (int tentativo = 0; tentativo < Tentativi; ++tentativo) {
        QString messaggio;
        if (Riempi(forma, celle, messaggio) == 0)
            return {messaggio.isEmpty(), messaggio};
    }
    return {false, MessaggioCompletamentoImpossibile()};
}

int CompletamentoCruciverba::Riempi(const FormaCruciverba &forma, TabellaCelle &celle, QString &messaggio)
{
    // A shape that is neither grid nor fixed figure has nothing to fill: the cells stay as they
    // are and Completa reports success.
    if (!forma.griglia() && !forma.figuraFissa())
        return 0;
    TabellaCelle prova = soloNumeri(celle);
    messaggio = ControlloCompletamento(forma, prova, PronosticoQTA());
    if (!messaggio.isEmpty())
        return 0;
    if (forma.griglia()) {
        if (riempiGriglia(forma, prova) != 0)
            return 1;
    } else {
        riempiFigura(forma, prova);
    }
    celle = prova;
    return 0;
}

int CompletamentoCruciverba::riempiGriglia(const FormaCruciverba &forma, TabellaCelle &celle)
{
    const int nv = forma.verticale;
    const int no = forma.orizzontale;
    const auto cella = [&celle](int r, int c) -> int & { return celle[std::size_t(r)][std::size_t(c)]; };
    bool vuota = true;
    for (int r = 1; r <= nv; ++r) {
        for (int c = 1; c <= no; ++c)
            vuota = vuota && cella(r, c) == 0;
    }
    // Seeding needs an empty grid with enough places. A fixed number fills a whole diagonal but
    // counts as one place: a 4 by 4 grid has 16 - 3 = 13, its 12 other cells plus the fixed
    // number.
    const bool semina = vuota && no * nv - (forma.conFissa() ? no - 1 : 0) >= PronosticoQTA();

    int fissa = 0;
    if (forma.conFissa()) {
        // A number already in the top left cell is kept as the fixed one; otherwise one is drawn.
        // It overwrites the whole diagonal.
        fissa = cella(1, 1) >= 1 ? cella(1, 1) : EstraiNumeroPesato();
        for (int i = 1; i <= no; ++i)
            cella(i, i) = fissa;
    }
    if (semina) {
        for (int n = 1; n <= 20; ++n) {
            if (!usabile(n) || n == fissa)
                continue;
            int r = 0;
            int c = 0;
            // Looks only for an empty cell, without testing the lines, so it relies on the room
            // checked above to end. A clash caused here shows up in linee.valida.
            do {
                r = m_casuale.scelta(nv);
                c = m_casuale.scelta(no);
            } while (cella(r, c) != 0);
            cella(r, c) = n;
        }
    }

    // Built after the fixed number and the seeding, so that it knows the numbers they placed.
    LineeGriglia linee(forma, celle);
    for (int c = 1; c <= no; ++c) {
        for (int r = 1; r <= nv; ++r) {
            if (cella(r, c) != 0)
                continue;
            // A grid that already repeats a number fails every try.
            if (!linee.valida)
                return 1;
            int prove = 0;
            int v = 0;
            do {
                // Earlier picks may leave no number that fits this cell; the limit turns that dead
                // end into a failed try instead of an endless loop.
                if (++prove > ProvePerCella)
                    return 1;
                v = EstraiNumeroPesato();
            } while (!linee.entra(r, c, v));
            cella(r, c) = v;
            linee.aggiungi(r, c, v);
        }
    }
    return 0;
}

void CompletamentoCruciverba::riempiFigura(const FormaCruciverba &forma, TabellaCelle &celle)
{
    const auto cella = [&celle](int r, int p) -> int & { return celle[std::size_t(r)][std::size_t(p)]; };
    uint32_t presenti = 0;
    int vuote = 0;
    for (int r = 1; r <= forma.righe(); ++r) {
        for (int p = 1; p <= forma.lunghezzaRiga(r); ++p) {
            presenti |= bit(cella(r, p));
            vuote += cella(r, p) == 0 ? 1 : 0;
        }
    }
    std::vector<int> mancanti;
    for (int n = 1; n <= 20; ++n) {
        if (usabile(n) && (presenti & bit(n)) == 0)
            mancanti.push_back(n);
    }
    // Missing numbers go in only if all of them fit. None is in the figure yet and each is placed
    // once, so this step cannot repeat a number within a row.
    if (vuote >= int(mancanti.size())) {
        for (const int n : mancanti) {
            int r = 0;
            int p = 0;
            do {
                r = m_casuale.scelta(forma.righe());
                p = m_casuale.scelta(forma.lunghezzaRiga(r));
            } while (cella(r, p) != 0);
            cella(r, p) = n;
        }
    }
    for (int r = 1; r <= forma.righe(); ++r) {
        // Only the row is compared from here on, so a number may recur in another row of the
        // figure.
        uint32_t riga = 0;
        for (int p = 1; p <= forma.lunghezzaRiga(r); ++p)
            riga |= bit(cella(r, p));
        for (int p = 1; p <= forma.lunghezzaRiga(r); ++p) {
            if (cella(r, p) != 0)
                continue;
            int v = 0;
            do
                v = EstraiNumeroPesato();
            while (riga & bit(v));
            cella(r, p) = v;
            riga |= bit(v);
        }
    }
}
