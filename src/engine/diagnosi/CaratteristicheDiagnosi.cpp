/*
 * Turns a sorted list of numbers into the counts, runs, sums and gaps that the diagnosis compares
 * with a system's limits. daNumeri fills the column first and derives the rest from it. The other
 * methods take a parameter and answer from the stored column and gaps, so they need an object that
 * daNumeri has built.
 */
#include "engine/diagnosi/CaratteristicheDiagnosi.h"

#include "core/Arrotonda.h"
#include "engine/condizioni/ColonnaFiltro.h"

#include <algorithm>

CaratteristicheDiagnosi CaratteristicheDiagnosi::daNumeri(const uint8_t *ordinati, int quanti)
{
    CaratteristicheDiagnosi f;
    ColonnaInEsame &c = f.colonna;
    c.daNumeriOrdinati(ordinati, quanti);
    const int g = c.giocata;
    // One bit per position, 0x3FF for 10 numbers. Without it the complement below would count
    // places past the column as odd.
    const uint32_t posizioni = (1u << g) - 1;
    const uint32_t posizioniPari = c.posizioniPari & posizioni;
    const uint32_t posizioniDispari = ~c.posizioniPari & posizioni;
    f.pari = contaBit(posizioniPari);
    f.dispari = contaBit(posizioniDispari);
    f.pariCons = corsaMassima(posizioniPari);
    f.dispariCons = corsaMassima(posizioniDispari);
    f.primaMeta = contaBit(primaParola(c.parole));
    f.secondaMeta = g - f.primaMeta;
    f.consecutivita = std::max(1, consecutiviMassimi(c.sequenza));
    f.interruzioni = ::interruzioni(c.sequenza);
    f.paralleli = contaParalleli(c.parole);
    f.simmetrie = contaSimmetrie(c.parole);
    f.somma = c.somma;
    f.sommaInCifra = ::sommaInCifra(c.somma);
    f.sequele = ::sequele(c.sequenza);
    f.distanze = ::distanze(c);
    // With fewer than two numbers there is no gap, and the distance fields stay 0.
    if (g >= 2) {
        f.distanzaEstrema = c.numeri[std::size_t(g - 1)] - c.numeri[0];
        // Gaps add up to last minus first: 3, 7, 12 span 9 over 2 gaps, 4.5 before rounding.
        f.distanzaMedia = int(ArrotondaPari(double(f.distanzaEstrema) / double(g - 1)));
        // Numbers from 1 to 20 are at most 19 apart, so the first gap replaces this.
        f.distanzaMinima = 20;
        for (int i = 0; i < g - 1; ++i) {
            const int d = f.distanze[std::size_t(i)];
            f.distanzaMinima = std::min(f.distanzaMinima, d);
            f.distanzaMassima = std::max(f.distanzaMassima, d);
        }
        // Counts changes between neighbouring gaps: 2, 2, 5, 1 gives 2.
        for (int i = 0; i + 1 < g - 1; ++i)
            f.interruzioniDistanze += f.distanze[std::size_t(i)] != f.distanze[std::size_t(i) + 1] ? 1 : 0;
    }
    return f;
}

int CaratteristicheDiagnosi::distanzeTra(int da, int a) const
{
    int k = 0;
    for (int i = 0; i < colonna.giocata - 1; ++i)
        k += da <= distanze[std::size_t(i)] && distanze[std::size_t(i)] <= a ? 1 : 0;
    return k;
}

EsitoVortice CaratteristicheDiagnosi::vortice(bool diretto, int campoMin, int campoMax) const
{
    // Same fallback as ProvaVortice::prepara, so both walk the same field.
    if (campoMin < 1 || campoMax > colonna.giocata || campoMin >= campoMax) {
        campoMin = 1;
        campoMax = colonna.giocata;
    }
    return camminaVortice(colonna.posizioniPari, campoMin, campoMax, !diretto);
}

std::optional<int> CaratteristicheDiagnosi::baricentro(int32_t campo) const
{
    int totale = 0;
    int quante = 0;
    for (int p = 1; p <= colonna.giocata; ++p) {
        if ((uint32_t(campo) >> p) & 1u) {
            totale += colonna.numeri[std::size_t(p - 1)];
            ++quante;
        }
    }
    if (quante == 0)
        return std::nullopt;
    // Integer division: 3 and 8 give 5.
    return totale / quante;
}

int CaratteristicheDiagnosi::corsaComune(Colonna filtro) const
{
    ColonnaFiltro f;
    f.parole = filtro & mascheraNumeri;
    return f.consecutiviIn(colonna.parole);
}
