/*
 * Checks the measures taken of a column, and the conditions built on them, with small columns
 * whose results can be worked out by hand. A helper turns a list of numbers into the examined
 * column, which a test then measures or hands to a condition's verifica, after prepara where the
 * condition has one. Recovery counters passed along collect misses, the figures ProvaRecuperi
 * judges. The last test covers random draws from weighted and uniform pools.
 */
#include "engine/condizioni/Caratteristiche.h"
#include "engine/condizioni/ColonnaFiltro.h"
#include "engine/condizioni/ProvaBaricentro.h"
#include "engine/condizioni/ProvaDistanze.h"
#include "engine/condizioni/ProvaPariDispari.h"
#include "engine/condizioni/ProvaQuadriLink.h"
#include "engine/condizioni/ProvaRecuperi.h"
#include "engine/condizioni/ProvaSommaPercentuali.h"
#include "engine/condizioni/Regole.h"
#include "engine/sorgenti/EstrazioneCasuale.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

ColonnaInEsame colonna(std::initializer_list<int> numeri)
{
    Colonna c = 0;
    for (int n : numeri)
        c |= bitNumero(n);
    ColonnaInEsame e;
    e.daParole(c);
    return e;
}

// Mask that accepts the single value v, which must lie in 0 to 31 for the shift to be defined.
uint32_t solo(int v)
{
    return 1u << v;
}

} // namespace

TEST(Caratteristiche, ValoriDeiTipiSulleColonneDiEsempio)
{
    const auto a = colonna({1, 2, 4, 6, 7, 9, 12, 14, 15, 18});
    // One bit per position, set where the number is even. The mask to ten positions matters for
    // the complement, whose higher bits would otherwise count as odd numbers. The evens 2, 4, 6
    // form the run of 3; 7, 9 the odd run of 2.
    const uint32_t pari = a.posizioniPari & 0x3FF;
    EXPECT_EQ(contaBit(pari), 6);
    EXPECT_EQ(contaBit(~pari & 0x3FF), 4);
    EXPECT_EQ(corsaMassima(pari), 3);
    EXPECT_EQ(corsaMassima(~pari & 0x3FF), 2);
    EXPECT_EQ(corsaMassima(colonna({1, 3, 5, 7, 9, 11, 13, 15, 17, 19}).posizioniPari & 0x3FF), 0);

    const auto unoDieci = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(consecutiviMassimi(unoDieci.sequenza), 10);
    EXPECT_EQ(interruzioni(unoDieci.sequenza), 0);
    EXPECT_EQ(interruzioni(colonna({1, 3, 5, 7, 9, 11, 13, 15, 17, 19}).sequenza), 9);
    EXPECT_EQ(consecutiviMassimi(colonna({1, 3, 5, 7, 9, 11, 13, 15, 17, 19}).sequenza), 1);
    // 55 reduces to one digit: 5 + 5 = 10, then 1 + 0 = 1.
    EXPECT_EQ(sommaInCifra(unoDieci.somma), 1);

    const auto ps = colonna({1, 5, 10, 11, 15, 16, 17, 18, 19, 20});
    EXPECT_EQ(contaParalleli(ps.parole), 3);
    EXPECT_EQ(contaSimmetrie(ps.parole), 3);

    const int resti[] = {1, 1, 3, 0, 1, 6, 7, 1, 5};
    for (int d = 2; d <= 10; ++d)
        EXPECT_EQ(unoDieci.somma % d, resti[d - 2]) << d;

    // Entry n counts the runs of exactly n numbers: 5 and 20 stand alone, 7-8 is the pair, 1-3 and
    // 10-12 are the triples.
    const auto seq = sequele(colonna({1, 2, 3, 5, 7, 8, 10, 11, 12, 20}).sequenza);
    EXPECT_EQ(seq[1], 2);
    EXPECT_EQ(seq[2], 1);
    EXPECT_EQ(seq[3], 2);
    EXPECT_EQ(seq[4], 0);
}

TEST(Caratteristiche, CamminiDelVortice)
{
    struct Caso
    {
        std::initializer_list<int> numeri;
        bool daDestra;
        int fine, bracci;
        bool pari;
    };
    // These walks end in the middle, at position 6 from the left and 5 from the right. pari goes
    // with the number found there: in the last case the sixth number is 9, hence false.
    const Caso casi[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false, 6, 5, true},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true, 5, 5, false},
        {{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, false, 6, 9, true},
        {{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, true, 5, 9, true},
        {{1, 2, 4, 6, 7, 9, 12, 14, 15, 18}, false, 6, 3, false},
    };
    for (const Caso &c : casi) {
        const EsitoVortice e = camminaVortice(colonna(c.numeri).posizioniPari, 1, 10, c.daDestra);
        EXPECT_EQ(e.posizione, c.fine);
        EXPECT_EQ(e.bracci, c.bracci);
        EXPECT_EQ(e.pari, c.pari);
    }
}

TEST(Regole, ValoreEIntervalliConIRecuperi)
{
    ContatoriRecuperi r;
    r.inUso = true;
    // The first mask accepts outright; the second accepts at the cost of a miss at the given
    // level, and only while inUso is set.
    EXPECT_TRUE(ProvaValore(3, {solo(3), solo(3), 2}, r));
    EXPECT_EQ(r.perLivello[2], 0); // accepted in both: no miss
    EXPECT_TRUE(ProvaValore(4, {solo(3), solo(4), 2}, r));
    EXPECT_EQ(r.perLivello[2], 1);
    EXPECT_FALSE(ProvaValore(5, {solo(3), solo(4), 2}, r));
    r.inUso = false;
    EXPECT_FALSE(ProvaValore(4, {solo(3), solo(4), 2}, r));

    // A value in row 0's recovery range and in row 1's accepted range is a miss at row 0's level.
    ContatoriRecuperi q;
    q.inUso = true;
    // Each row holds an accepted range, a recovery range and a level. Bounds are inclusive, so 70
    // passes, while 72 falls between 60-70 and 75-85 and below 80.
    const Intervallo righe[] = {{60, 70, 75, 85, 4}, {80, 90, 0, 0, 0}};
    EXPECT_TRUE(ProvaIntervalli(80, righe, q));
    EXPECT_EQ(q.perLivello[4], 1);
    EXPECT_TRUE(ProvaIntervalli(70, righe, q));
    EXPECT_FALSE(ProvaIntervalli(72, righe, q));
    EXPECT_TRUE(ProvaIntervalli(72, {}, q));
}

TEST(Distanze, MisureClassicheEMediaArrotondataAlPari)
{
    const auto unoDieci = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ContatoriRecuperi r;
    ProvaDistanze d;
    // 1 to 10 has nine neighbouring gaps of 1 and spans 10 - 1 = 9, so the mean gap is 9 / 9 = 1.
    d.esatte.push_back({1, 1, {solo(9), 0, 0}});
    d.interruzioni = Terna{solo(0), 0, 0};
    d.classiche[ProvaDistanze::Estrema] = Intervallo{9, 9, 0, 0, 0};
    d.classiche[ProvaDistanze::Minima] = Intervallo{1, 1, 0, 0, 0};
    d.classiche[ProvaDistanze::Massima] = Intervallo{1, 1, 0, 0, 0};
    d.classiche[ProvaDistanze::Media] = Intervallo{1, 1, 0, 0, 0};
    EXPECT_TRUE(d.verifica(unoDieci, r));

    struct Caso
    {
        std::initializer_list<int> numeri;
        int media;
    };
    const Caso medie[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 14}, 1},     // estrema 13: 1.44
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 15}, 2},     // estrema 14: 1.56
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16}, 2}, // estrema 15 on 11 numbers: 1.5
    };
    for (const Caso &c : medie) {
        ProvaDistanze m;
        m.classiche[ProvaDistanze::Media] = Intervallo{c.media, c.media, 0, 0, 0};
        EXPECT_TRUE(m.verifica(colonna(c.numeri), r));
        // 3 - media swaps 1 and 2, so the other rounding must be refused.
        m.classiche[ProvaDistanze::Media] = Intervallo{3 - c.media, 3 - c.media, 0, 0, 0};
        EXPECT_FALSE(m.verifica(colonna(c.numeri), r));
    }
}

TEST(Baricentro, CampoInteroRistrettoEVuoto)
{
    ContatoriRecuperi r;
    ProvaBaricentro b;
    // The mask names the positions averaged, here all of them. The mean 5.5 passes a row of 5 to
    // 5, so the half is dropped, not rounded up.
    b.prepara({{{5, 5, 0, 0, 0}, 0xFFFF}}, 10);
    EXPECT_FALSE(b.ristretto());
    EXPECT_TRUE(b.verifica(colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), r));
    EXPECT_FALSE(b.verifica(colonna({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}), r));
    b.prepara({{{15, 15, 0, 0, 0}, 0xFFFF}}, 10);
    EXPECT_TRUE(b.verifica(colonna({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}), r));

    // Leaving out one position of one row restricts every row: positions 1 and 2 average 1.
    b.prepara({{{1, 1, 0, 0, 0}, 0b110}, {{5, 5, 0, 0, 0}, 0xFFFF}}, 10);
    EXPECT_TRUE(b.ristretto());
    // Rows are alternatives: the whole column averages 13.5, outside the second row's 5 to 5, yet
    // the first row, at 1.5 cut to 1, lets it through.
    EXPECT_TRUE(b.verifica(colonna({1, 2, 13, 14, 15, 16, 17, 18, 19, 20}), r));

    // A row that names no position takes no part.
    b.prepara({{{1, 1, 0, 0, 0}, 0}}, 10);
    EXPECT_TRUE(b.verifica(colonna({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}), r));
}

TEST(SommaPercentuali, LaSommaDeiPesiSenzaScala)
{
    ProvaSommaPercentuali p;
    ProvaSommaPercentuali::Picchetto q;
    // The five odd numbers up to 9 weigh 10 each and reach the required 50; all ten numbers reach
    // 100 and fail.
    for (int n = 1; n <= 10; ++n)
        q.pesi[size_t(n)] = 10;
    q.righe.push_back({50, 50, 0, 0, 0});
    p.picchetti.push_back(q);
    ContatoriRecuperi r;
    EXPECT_TRUE(p.verifica(colonna({1, 3, 5, 7, 9, 11, 13, 15, 17, 19}), r));
    EXPECT_FALSE(p.verifica(colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), r));
}

TEST(ColonneFiltro, PuntiVuotiAccettanoTuttoEIConsecutiviSeguonoLOrdineDelFiltro)
{
    const ColonnaFiltro f = ColonnaFiltro::crea(colonna({1, 3, 5, 7}).parole, {0, 0, 0}, 10);
    EXPECT_EQ(f.presenza.punti, 0x7FFu);
    // 3 and 5 are neighbours in the filter 1, 3, 5, 7, so they count as two in a row; 8 to 15 are
    // not in it and add nothing.
    EXPECT_EQ(f.consecutiviIn(colonna({3, 5, 8, 9, 10, 11, 12, 13, 14, 15}).parole), 2);
    EXPECT_EQ(f.consecutiviIn(colonna({2, 4, 6, 8, 10, 11, 12, 13, 14, 15}).parole), 0);
    EXPECT_EQ(f.punteggio(colonna({2, 4, 6, 8, 10, 11, 12, 13, 14, 15}).parole), 0);
}

TEST(QuadriLink, CrosslinkEdEsatte)
{
    // A board of one filter column, satisfied only by all ten of its numbers. The board passes
    // when its count of satisfied columns lies from esatteMin to esatteMax.
    auto quadro = [](int esatteMin, int esatteMax) {
        ProvaQuadriLink::Quadro q;
        q.colonne.push_back(
            ColonnaFiltro::crea(colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}).parole, {solo(10), 0, 0}, 10));
        q.esatteMin = esatteMin;
        q.esatteMax = esatteMax;
        return q;
    };
    const Colonna uguale = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}).parole;
    const Colonna diversa = colonna({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}).parole;
    struct Caso
    {
        int esatteMin, esatteMax, crosslink;
        Colonna candidato;
        bool accettata;
    };
    // Bit k of crosslink allows exactly k boards to pass. With limits 0 to 0 the board passes when
    // its column is not satisfied, so bit 1 accepts the different candidate.
    const Caso casi[] = {
        {1, 1, 0, uguale, false},     // Crosslink 0 rejects everything
        {1, 1, 0b10, uguale, true},   // one board passes, one allowed
        {1, 1, 0b10, diversa, false}, // the board fails, none allowed
        {1, 1, 0b01, diversa, true},  // bit 0: passing no board is allowed
        {0, 0, 0b10, uguale, false},  // EsatteMax 0: a satisfied column fails the board
        {0, 0, 0b10, diversa, true},  {2, 5, 0b10, uguale, false}, // more required than the board holds
    };
    for (const Caso &c : casi) {
        ProvaQuadriLink link;
        std::vector<ProvaQuadriLink::Quadro> quadri;
        quadri.push_back(quadro(c.esatteMin, c.esatteMax));
        link.prepara(std::move(quadri), c.crosslink);
        EXPECT_EQ(link.verifica(c.candidato), c.accettata)
            << c.esatteMin << " " << c.esatteMax << " " << c.crosslink;
    }
}

TEST(Recuperi, LivelliSchemiETotale)
{
    ProvaRecuperi p;
    // Each entry is a level with its least and greatest number of misses.
    p.livelliInUso = {{0, 1, 2}, {1, 0, 0}};
    ContatoriRecuperi r;
    EXPECT_FALSE(p.verifica(r)); // level 0 needs a miss
    r.perLivello[0] = 1;
    EXPECT_TRUE(p.verifica(r));
    r.perLivello[1] = 1;
    EXPECT_FALSE(p.verifica(r)); // level 1 allows none
    r.perLivello[1] = 0;

    // A level in two schemes counts twice in the total.
    p.schemi = {{{0}, 0, 5}, {{0, 2}, 0, 5}};
    p.totaleMinimo = 0;
    p.totaleMassimo = 1;
    EXPECT_FALSE(p.verifica(r));
    p.totaleMassimo = 2;
    EXPECT_TRUE(p.verifica(r));
    // Each scheme has its own limits too: levels 0 and 2 sum to 1 miss, above 0, though the total
    // of 2 still fits.
    p.schemi[1].massimo = 0;
    EXPECT_FALSE(p.verifica(r));
}

TEST(EstrazioneCasuale, IlPoolPesatoEIlPoolUniforme)
{
    int p[21] = {};
    for (int n = 1; n <= 12; ++n)
        p[n] = 1;
    const PronosticoSviluppo pr = PronosticoSviluppo::daPronostico(p, 10);
    int pesi[21] = {};
    pesi[3] = 5;
    pesi[4] = 999;
    // A weight of 0 counts as 1; numbers not in play take no place.
    EXPECT_EQ(EstrazioneCasuale::pesata(pr, pesi).dimensionePool(), 10 + 5 + 999);
    EXPECT_EQ(EstrazioneCasuale::uniforme(pr).dimensionePool(), 12);

    Casuale casuale;
    casuale.riavvia(-5);
    ColonnaInEsame c;
    for (int i = 0; i < 200; ++i) {
        EstrazioneCasuale::uniforme(pr).estrai(casuale, c);
        // c is reused for each draw, so these checks also catch numbers left over from the one
        // before.
        ASSERT_EQ(c.giocata, 10);
        ASSERT_EQ(quantiNumeri(c.parole), 10);
        ASSERT_EQ(c.parole & ~pr.unione, 0u);
        ASSERT_TRUE(std::is_sorted(c.numeri.begin(), c.numeri.begin() + 10));
    }
}
