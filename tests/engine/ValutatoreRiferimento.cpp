/*
 * Decides by direct counting whether one column of numbers satisfies a system. accettaRiferimento
 * sorts the numbers, tests the active AND conditions, rejects at the first failure, and then hands
 * the column to link for the boards. provaValore and provaIntervalli accept a value outright or as
 * a recovery, which they charge to a level in the shared Stato. livelli weighs those charges, so
 * it must run after the AND conditions. Each board keeps recovery counters of its own and leaves
 * Stato alone.
 */
#include "ValutatoreRiferimento.h"

#include "model/clsSistema.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Recoveries spent by the AND conditions on one column. A recovery is a value outside the accepted
// set but inside a tolerated one; levels index the array, so they must lie in 0 to 25.
struct Stato
{
    bool recuperiInUso = false;
    int perLivello[26] = {};
};

// Values outside 0 to 31 count as absent, which also keeps the shift valid. Mask 20 holds 2 and 4,
// so 4 gives true and 3 gives false.
bool bit(long maschera, int v)
{
    return v >= 0 && v < 32 && ((maschera >> v) & 1) != 0;
}

// The main mask is asked first, so a value found in both masks costs nothing. With punti holding 4
// and 5, recuperi holding 6 and level 2, a 6 returns true and adds one to perLivello[2], while a 7
// returns false.
bool provaValore(Stato &st, int v, long punti, long recuperi, int livello)
{
    if (bit(punti, v))
        return true;
    if (!st.recuperiInUso || !bit(recuperi, v))
        return false;
    st.perLivello[livello] += 1;
    return true;
}

struct Riga
{
    long pMin, pMax, rMin, rMax;
    int livello;
};

// Rows are tried in order and the first hit decides, even when it is a recovery. For v = 90, a
// first row with main range 60 to 80 and recovery range 85 to 95 charges its level, although a
// second row accepting 88 to 100 would cost nothing. No rows means no restriction.
bool provaIntervalli(Stato &st, int v, const std::vector<Riga> &righe)
{
    if (righe.empty())
        return true;
    for (const Riga &r : righe) {
        if (r.pMin <= v && v <= r.pMax)
            return true;
        if (st.recuperiInUso && r.rMin <= v && v <= r.rMax) {
            st.perLivello[r.livello] += 1;
            return true;
        }
    }
    return false;
}

// A row with four zero bounds counts as not filled in. Callers drop it before provaIntervalli,
// where it would match the value 0 and nothing else.
bool usata(const Riga &r)
{
    return r.pMin + r.pMax + r.rMin + r.rMax >= 1;
}

// Repeats the digit sum until one digit is left: 174 gives 12, then 3. The value must not be
// negative, as the minus sign would be summed like a digit.
int sommaCifre(int v)
{
    std::string t = std::to_string(v);
    do {
        int somma = 0;
        for (char ch : t)
            somma += ch - '0';
        t = std::to_string(somma);
    } while (t.size() > 1);
    return std::stoi(t);
}

int contaComuni(Colonna a, Colonna b)
{
    int n = 0;
    for (int x = 1; x <= 20; ++x)
        if (contieneNumero(a, x) && contieneNumero(b, x))
            ++n;
    return n;
}

// The longest run of the filter column's own numbers, in its order, held by the candidate.
int consecutiviFiltro(Colonna filtro, Colonna candidato)
{
    int corrente = 0, migliore = 0;
    for (int x = 1; x <= 20; ++x) {
        // Numbers absent from the filter neither extend nor break a run. Filter 2, 5, 9, 14
        // against a candidate with 2, 5, 7, 14 gives 2: the 7 is ignored and the missing 9 resets
        // the count.
        if (!contieneNumero(filtro, x))
            continue;
        if (contieneNumero(candidato, x)) {
            ++corrente;
            migliore = std::max(migliore, corrente);
        } else {
            corrente = 0;
        }
    }
    return migliore;
}

struct Vortice
{
    int fine, bracci, segno;
};

// Narrows the field until one position is left. From the current end it looks for the farthest
// equal sign towards the other end; a match pulls the other end there and the walk crosses over,
// otherwise it steps inward on the same side. Signs 1, 2, 2, 1 walked from the left end at
// position 2 after 3 steps, with sign 2. campoMin must be at least 1, so that 0 can mean not
// found, and less than campoMax, since the body runs before lo and hi are compared.
Vortice cammina(const std::vector<int> &s, int campoMin, int campoMax, bool daDestra)
{
    int lo = campoMin, hi = campoMax;
    bool sinistra = !daDestra;
    int cur = sinistra ? s[lo] : s[hi];
    int bracci = 0;
    do {
        if (sinistra) {
            int trovato = 0;
            for (int j = hi; j >= lo + 1; --j)
                if (s[j] == cur) {
                    trovato = j;
                    break;
                }
            if (trovato) {
                hi = trovato;
                // The match lies at lo + 1 or beyond, so lo cannot pass hi, and each step shortens
                // the field by at least one, which ends the loop.
                lo = lo + 1;
                sinistra = false;
                cur = s[hi];
            } else {
                lo = lo + 1;
                cur = s[lo];
            }
        } else {
            int trovato = 0;
            for (int j = lo; j <= hi - 1; ++j)
                if (s[j] == cur) {
                    trovato = j;
                    break;
                }
            if (trovato) {
                lo = trovato;
                hi = hi - 1;
                sinistra = true;
                cur = s[lo];
            } else {
                hi = hi - 1;
                cur = s[hi];
            }
        }
        ++bracci;
    } while (lo != hi);
    return {lo, bracci, s[lo]};
}

bool filtroAnd(const clsSistema &s, Stato &st, Colonna parole, int g)
{
    const int n = s.CondAndFiltroNumeroColonne();
    const bool superlink = s.CondizioniFlagVeroAND(15);
    long somma = 0;
    for (int i = 1; i <= n; ++i) {
        const Colonna f = colonnaDaParole(uint16_t(s.CondAndFiltro(i, 1)), uint16_t(s.CondAndFiltro(i, 2)));
        long punti = s.CondAndFiltroPunti(i), recuperi = s.CondAndFiltroRecuperi(i);
        // Two empty masks mean no restriction: for g = 10 this gives 2047, the counts 0 to 10.
        if (punti == 0 && recuperi == 0)
            punti = (2L << g) - 1;
        const int p = contaComuni(parole, f);
        if (!provaValore(st, p, punti, recuperi, s.CondAndFiltroLivello(i)))
            return false;
        if (superlink) {
            // Counts are never negative, so passing the maximum is final, while the minimum has to
            // wait until the last column is added.
            somma += p;
            if (somma > s.CondAndSuperlinkMax())
                return false;
        }
    }
    if (superlink && somma < s.CondAndSuperlinkMin())
        return false;
    if (s.CondAndFiltroFlagConsecutivita() != 0)
        for (int i = 1; i <= n; ++i) {
            const long pc = s.CondAndFiltroPuntiCons(i), rc = s.CondAndFiltroRecuperiCons(i);
            if (pc == 0 && rc == 0)
                continue;
            const Colonna f =
                colonnaDaParole(uint16_t(s.CondAndFiltro(i, 1)), uint16_t(s.CondAndFiltro(i, 2)));
            if (!provaValore(st, consecutiviFiltro(f, parole), pc, rc, s.CondAndFiltroLivelloCons(i)))
                return false;
        }
    return true;
}

// Checks the charges against the limits of each level, then against the schemes. A scheme adds up
// its linked levels and entry 0 limits the total over the schemes, where a level linked twice
// counts twice. With 1 recovery at level 0 and 2 at level 2, a scheme on both gives 3, another on
// level 2 gives 2, and the total is 5.
bool livelli(const clsSistema &s, const Stato &st)
{
    for (int l = 0; l <= 25; ++l)
        if (s.CondizioniNumeroRecuperiAnd(l, false) >= 1)
            if (st.perLivello[l] < s.CondAndRecuperiMin(l) || st.perLivello[l] > s.CondAndRecuperiMax(l))
                return false;
    long totale = 0;
    bool schemi = false;
    for (int n = 1; n <= 20; ++n) {
        long somma = 0;
        bool ha = false;
        for (int l = 0; l <= 25; ++l)
            if (s.CondAndSchemaLink(n, l)) {
                ha = true;
                somma += st.perLivello[l];
            }
        if (!ha)
            continue;
        schemi = true;
        if (somma > s.CondAndLinkRecMax(n) || somma < s.CondAndLinkRecMin(n))
            return false;
        totale += somma;
        if (totale > s.CondAndLinkRecMax(0))
            return false;
    }
    return !schemi || totale >= s.CondAndLinkRecMin(0);
}

// A column that misses its masks just does not count as exact, and the board needs the number of
// exact ones to stay between CondLinkMin and CondLinkMax. Overspending the recoveries of a level
// is different: it fails the whole board at once.
bool quadroLink(const clsSistema &s, int k, Colonna parole, int g)
{
    const int n = s.CondLinkFiltroNumeroColonne(k);
    const bool conRecuperi = s.CondizioniNumeroRecuperiLink(k, 0, true) != 0;
    const bool conCons = s.CondLinkFiltroFlagConsecutivita(k) != 0;
    int mancati[26] = {};
    int esatte = 0, restanti = n;
    for (int c = 1; c <= n; ++c) {
        --restanti;
        const Colonna f =
            colonnaDaParole(uint16_t(s.CondLinkFiltro(k, c, 1)), uint16_t(s.CondLinkFiltro(k, c, 2)));
        long punti = s.CondLinkFiltroPunti(k, c), recuperi = s.CondLinkFiltroRecuperi(k, c);
        if (punti == 0 && recuperi == 0)
            punti = (2L << g) - 1;
        bool esatta = true;
        const int p = contaComuni(parole, f);
        if (!bit(punti, p)) {
            if (conRecuperi && bit(recuperi, p)) {
                const int l = s.CondLinkFiltroLivello(k, c);
                // A recovered column still counts as exact. The charge stays even if the run test
                // below then fails the column.
                if (++mancati[l] > s.CondLinkRecuperiMax(k, l))
                    return false;
            } else {
                esatta = false;
            }
        }
        const long pc = s.CondLinkFiltroPuntiCons(k, c), rc = s.CondLinkFiltroRecuperiCons(k, c);
        if (esatta && conCons && (pc != 0 || rc != 0)) {
            const int r = consecutiviFiltro(f, parole);
            if (!bit(pc, r)) {
                if (conRecuperi && bit(rc, r)) {
                    const int l = s.CondLinkFiltroLivelloCons(k, c);
                    if (++mancati[l] > s.CondLinkRecuperiMax(k, l))
                        return false;
                } else {
                    esatta = false;
                }
            }
        }
        if (esatta)
            ++esatte;
        // Stops as soon as the outcome is fixed. With 5 columns and a minimum of 3, having no
        // exact column after the third leaves 0 + 2, which cannot reach 3.
        if (esatte > s.CondLinkMax(k) || esatte + restanti < s.CondLinkMin(k))
            return false;
    }
    // Minimums can be judged only after the last column; the maximums were enforced at each
    // charge.
    if (conRecuperi)
        for (int l = 0; l <= 25; ++l)
            if (s.CondizioniNumeroRecuperiLink(k, l, false) >= 1 && mancati[l] < s.CondLinkRecuperiMin(k, l))
                return false;
    return true;
}

// Counts the satisfied boards among the active ones and looks the count up in the crosslink mask,
// where bit b accepts exactly b boards. With no active board the column passes.
bool link(const clsSistema &s, Colonna parole, int g)
{
    std::vector<int> quadri;
    for (int k = 1; k <= 15; ++k)
        if (s.CondizioniFlagVeroLINK(k))
            quadri.push_back(k);
    if (quadri.empty())
        return true;
    const long cross = s.CondLinkCrosslink();
    int minimo = 0;
    for (int b = 0; b <= int(quadri.size()); ++b)
        if (bit(cross, b)) {
            minimo = b;
            break;
        }
    int esatti = 0, restanti = int(quadri.size());
    for (int k : quadri) {
        if (quadroLink(s, k, parole, g)) {
            ++esatti;
            // True once the count has passed the highest bit in cross. With cross = 6, which
            // accepts 1 or 2 boards, a third gives 8 > 6.
            if ((1L << esatti) > cross)
                return false;
        }
        --restanti;
        if (esatti + restanti < minimo)
            return false;
    }
    // The early exits handle counts beyond the ends of the mask, but not gaps: cross = 10 accepts
    // 1 or 3 boards and refuses 2 here.
    return bit(cross, esatti);
}

} // namespace

// Takes numeri by value because it sorts its own copy. The list must hold exactly Giocata()
// distinct numbers from 1 to 20, at least two: some tests go by the list and others by g, and both
// must agree.
bool accettaRiferimento(const clsSistema &s, std::vector<int> numeri, const std::vector<Colonna> &estrazioni)
{
    const int g = s.Giocata();
    std::sort(numeri.begin(), numeri.end());
    std::vector<int> a(size_t(g) + 1);
    for (int p = 1; p <= g; ++p)
        a[size_t(p)] = numeri[size_t(p) - 1];
    Colonna parole = 0;
    for (int x : numeri)
        parole |= bitNumero(x);
    auto in = [&](int k) { return s.CondizioniFlagVeroAND(k); };
    if (s.CondizioniFlagVeroAND(0)) {
        Stato st;
        // When false, provaValore and provaIntervalli ignore the recovery side and livelli is not
        // called at the end.
        st.recuperiInUso = s.CondizioniNumeroRecuperiAnd(0, true) >= 1;
        // 2
        if (in(2)) {
            int c1 = 0;
            for (int x : numeri)
                c1 += x <= 10 ? 1 : 0;
            // Two empty masks leave this half untested; without the guard provaValore would reject
            // every column.
            if ((s.CondAndIMetaPunti() | s.CondAndIMetaRecuperi()) != 0 &&
                !provaValore(st, c1, s.CondAndIMetaPunti(), s.CondAndIMetaRecuperi(),
                             s.CondAndIMetaLivello()))
                return false;
            if ((s.CondAndIIMetaPunti() | s.CondAndIIMetaRecuperi()) != 0 &&
                !provaValore(st, g - c1, s.CondAndIIMetaPunti(), s.CondAndIIMetaRecuperi(),
                             s.CondAndIIMetaLivello()))
                return false;
        }
        int S = 0;
        for (int x : numeri)
            S += x;
        // 6
        if (in(6))
            for (int d = 2; d <= 10; ++d)
                if ((s.CondAndRestiPunti(d) | s.CondAndRestiRecuperi(d)) != 0 &&
                    !provaValore(st, S % d, s.CondAndRestiPunti(d), s.CondAndRestiRecuperi(d),
                                 s.CondAndRestiLivello(d)))
                    return false;
        // 7
        if (in(7)) {
            std::vector<Riga> righe;
            for (int r = 0; r <= 9; ++r) {
                Riga x{s.CondAndSommaNumeriPuntiMin(r), s.CondAndSommaNumeriPuntiMax(r),
                       s.CondAndSommaNumeriRecuperiMin(r), s.CondAndSommaNumeriRecuperiMax(r),
                       s.CondAndSommaNumeriLivello(r)};
                if (usata(x))
                    righe.push_back(x);
            }
            if (!provaIntervalli(st, S, righe))
                return false;
        }
        // 17
        if (in(17) && !provaValore(st, sommaCifre(S), s.CondAndSommaCifraPunti(),
                                   s.CondAndSommaCifraRecuperi(), s.CondAndSommaCifraLivello()))
            return false;
        // 13, both forms
        std::vector<std::pair<Riga, std::vector<int>>> bari;
        // Becomes true once a used row averages fewer than g positions. The rows of condition 13
        // then all wait for the later block, where each one gets its own average.
        bool ristretto = false;
        if (in(13))
            for (int r = 0; r <= 4; ++r) {
                Riga x{s.CondAndBaricentroPuntiMin(r), s.CondAndBaricentroPuntiMax(r),
                       s.CondAndBaricentroRecuperiMin(r), s.CondAndBaricentroRecuperiMax(r),
                       s.CondAndBaricentroLivello(r)};
                if (!usata(x))
                    continue;
                std::vector<int> posizioni;
                for (int p = 1; p <= g; ++p)
                    if (bit(s.CondAndBaricentroCampo(r), p))
                        posizioni.push_back(p);
                if (posizioni.empty())
                    continue; // nothing to average: the row takes no part
                ristretto = ristretto || int(posizioni.size()) < g;
                bari.push_back({x, posizioni});
            }
        // With each row covering all positions, one average serves them all. The division drops
        // the fraction: a sum of 125 over 10 numbers gives 12.
        if (in(13) && !ristretto && !bari.empty()) {
            std::vector<Riga> righe;
            for (auto &b : bari)
                righe.push_back(b.first);
            if (!provaIntervalli(st, S / g, righe))
                return false;
        }
        // 8
        if (in(8))
            for (int q = 1; q <= 20; ++q) {
                std::vector<Riga> righe;
                for (int r = 0; r <= 9; ++r) {
                    Riga x{s.CondAndSommaPercentualiPuntiMin(q, r), s.CondAndSommaPercentualiPuntiMax(q, r),
                           s.CondAndSommaPercentualiRecuperiMin(q, r),
                           s.CondAndSommaPercentualiRecuperiMax(q, r),
                           s.CondAndSommaPercentualiLivello(q, r)};
                    if (usata(x))
                        righe.push_back(x);
                }
                if (righe.empty())
                    continue;
                int v = 0;
                for (int x : numeri)
                    v += s.DatiPicchettoValore(q, x);
                if (!provaIntervalli(st, v, righe))
                    return false;
            }
        // 1
        if (in(1)) {
            // Totals and longest runs by parity, in rising order; a number of one parity resets
            // the run of the other. 2, 4, 7, 8, 10, 12 gives 5 even and 1 odd, with longest runs
            // of 3 and 1.
            int pari = 0, dispari = 0, corsaP = 0, corsaD = 0, maxP = 0, maxD = 0;
            for (int p = 1; p <= g; ++p) {
                if (a[size_t(p)] % 2 == 0) {
                    ++pari;
                    maxP = std::max(maxP, ++corsaP);
                    corsaD = 0;
                } else {
                    ++dispari;
                    maxD = std::max(maxD, ++corsaD);
                    corsaP = 0;
                }
            }
            const long t[4][3] = {
                {s.CondAndPariPunti(), s.CondAndPariRecuperi(), s.CondAndPariLivello()},
                {s.CondAndDispariPunti(), s.CondAndDispariRecuperi(), s.CondAndDispariLivello()},
                {s.CondAndPariPuntiCons(), s.CondAndPariRecuperiCons(), s.CondAndPariLivelloCons()},
                {s.CondAndDispariPuntiCons(), s.CondAndDispariRecuperiCons(), s.CondAndDispariLivelloCons()}};
            // Must keep the order of the rows of t, since the loop pairs them by index.
            const int v[4] = {pari, dispari, maxP, maxD};
            for (int i = 0; i < 4; ++i)
                if ((t[i][0] | t[i][1]) != 0 && !provaValore(st, v[i], t[i][0], t[i][1], int(t[i][2])))
                    return false;
        }
        // 3, 4
        int lunghissima = 1, corrente = 1, rotture = 0;
        // One pass serves conditions 3 and 4: 3, 4, 5, 9, 10 gives a longest run of 3 and one
        // break.
        for (int p = 1; p <= g - 1; ++p) {
            if (a[size_t(p)] + 1 == a[size_t(p) + 1]) {
                ++corrente;
                lunghissima = std::max(lunghissima, corrente);
            } else {
                corrente = 1;
                ++rotture;
            }
        }
        // Neither this test nor the next guards against empty masks, so their switches have to be
        // false when both masks are zero, or every column would be rejected.
        if (in(3) && !provaValore(st, lunghissima, s.CondAndConsecutivitaPunti(),
                                  s.CondAndConsecutivitaRecuperi(), s.CondAndConsecutivitaLivello()))
            return false;
        if (in(4) && !provaValore(st, rotture, s.CondAndInterruzioniPunti(), s.CondAndInterruzioniRecuperi(),
                                  s.CondAndInterruzioniLivello()))
            return false;
        // 5
        if (in(5)) {
            // Pairs ten apart and pairs adding up to 21. The numbers rise and j starts after i, so
            // a pair is met once: 4, 7, 14, 17 gives 2 of each kind and a joint count of 4.
            int P = 0, Y = 0;
            for (int i = 1; i <= g; ++i)
                for (int j = i + 1; j <= g; ++j) {
                    P += a[size_t(i)] + 10 == a[size_t(j)] ? 1 : 0;
                    Y += a[size_t(i)] + a[size_t(j)] == 21 ? 1 : 0;
                }
            if ((s.CondAndParalleliPunti() | s.CondAndParalleliRecuperi()) != 0 &&
                !provaValore(st, P, s.CondAndParalleliPunti(), s.CondAndParalleliRecuperi(),
                             s.CondAndParalleliLivello()))
                return false;
            if ((s.CondAndSimmetriePunti() | s.CondAndSimmetrieRecuperi()) != 0 &&
                !provaValore(st, Y, s.CondAndSimmetriePunti(), s.CondAndSimmetrieRecuperi(),
                             s.CondAndSimmetrieLivello()))
                return false;
            if ((s.CondAndParSimPunti() | s.CondAndParSimRecuperi()) != 0 &&
                !provaValore(st, P + Y, s.CondAndParSimPunti(), s.CondAndParSimRecuperi(),
                             s.CondAndParSimLivello()))
                return false;
        }
        // 9
        if (in(9))
            for (int p = 1; p <= g; ++p) {
                Riga x{s.CondAndPresenzeSuPuntiMin(p), s.CondAndPresenzeSuPuntiMax(p),
                       s.CondAndPresenzeSuRecuperiMin(p), s.CondAndPresenzeSuRecuperiMax(p),
                       s.CondAndPresenzeSuLivello(p)};
                if (usata(x) && !provaIntervalli(st, a[size_t(p)], {x}))
                    return false;
            }
        // 10
        if (in(10))
            for (int p = 1; p <= g; ++p) {
                const int richiesta = s.CondAndPosizionePD(p);
                // 1 asks for even and 2 for odd; other values leave the position free.
                if (richiesta != 1 && richiesta != 2)
                    continue;
                const bool pari = a[size_t(p)] % 2 == 0;
                if (pari == (richiesta == 1))
                    continue;
                // A wrong parity is tolerated only by the position's own recovery flag, which
                // charges its level directly without going through provaValore.
                if (s.CondAndPosizionePDRecupero(p) == 0)
                    return false;
                st.perLivello[s.CondAndPosizionePDLivello(p)] += 1;
            }
        // 16
        if (in(16)) {
            std::vector<int> segno(size_t(g) + 1);
            for (int p = 1; p <= g; ++p)
                segno[size_t(p)] = a[size_t(p)] % 2 == 0 ? 1 : 2;
            struct Impostazioni
            {
                long punti, recuperi, livello, bPunti, bRecuperi, bLivello, segni, cMin, cMax;
            };
            const Impostazioni cammini[2] = {
                {s.CondAndVorticeDPunti(), s.CondAndVorticeDRecuperi(), s.CondAndVorticeDLivello(),
                 s.CondAndVorticeDBracciPunti(), s.CondAndVorticeDBracciRecuperi(),
                 s.CondAndVorticeDBracciLivello(), s.CondAndVorticeDSegni(), s.CondAndVorticeDCampoMin(),
                 s.CondAndVorticeDCampoMax()},
                {s.CondAndVorticeIPunti(), s.CondAndVorticeIRecuperi(), s.CondAndVorticeILivello(),
                 s.CondAndVorticeIBracciPunti(), s.CondAndVorticeIBracciRecuperi(),
                 s.CondAndVorticeIBracciLivello(), s.CondAndVorticeISegni(), s.CondAndVorticeICampoMin(),
                 s.CondAndVorticeICampoMax()}};
            for (int w = 0; w < 2; ++w) {
                const Impostazioni &c = cammini[w];
                if (c.punti == 0 && c.recuperi == 0 && c.bPunti == 0 && c.bRecuperi == 0)
                    continue;
                long cMin = c.cMin, cMax = c.cMax;
                // A field that is out of range, empty or reversed becomes the whole column, which
                // also gives cammina the lower and upper ends it needs.
                if (cMin < 1 || cMax > g || cMin >= cMax) {
                    cMin = 1;
                    cMax = g;
                }
                const Vortice v = cammina(segno, int(cMin), int(cMax), w == 1);
                // Bit 0 allows the walk to end on an even number, bit 1 on an odd one.
                if (!bit(c.segni, v.segno == 1 ? 0 : 1))
                    return false;
                // When only the end or only the arms have masks, the other test gets this mask of
                // 0 to g, so it passes without costing a recovery.
                const long tutte = (2L << g) - 1;
                const bool soloBracci = c.punti == 0 && c.recuperi == 0;
                if (!provaValore(st, v.fine, soloBracci ? tutte : c.punti, soloBracci ? 0 : c.recuperi,
                                 int(c.livello)))
                    return false;
                const bool soloFine = c.bPunti == 0 && c.bRecuperi == 0;
                if (!provaValore(st, v.bracci, soloFine ? tutte : c.bPunti, soloFine ? 0 : c.bRecuperi,
                                 int(c.bLivello)))
                    return false;
            }
        }
        // 11
        if (in(11)) {
            std::vector<int> conta(21, 0);
            int cur = 1;
            for (int p = 1; p <= g - 1; ++p) {
                if (a[size_t(p)] + 1 == a[size_t(p) + 1]) {
                    ++cur;
                } else {
                    ++conta[size_t(cur)];
                    cur = 1;
                }
            }
            // No gap follows the last run, so the loop never records it. For 3, 4, 5, 9, 10 the
            // loop counts the run of 3 and this line the run of 2.
            ++conta[size_t(cur)];
            for (int l = 1; l <= g; ++l)
                if ((s.CondAndSequelePunti(l) | s.CondAndSequeleRecuperi(l)) != 0 &&
                    !provaValore(st, conta[size_t(l)], s.CondAndSequelePunti(l), s.CondAndSequeleRecuperi(l),
                                 s.CondAndSequeleLivello(l)))
                    return false;
        }
        // 12
        if (in(12)) {
            std::vector<int> d(static_cast<size_t>(g), 0);
            for (int i = 1; i <= g - 1; ++i)
                d[size_t(i)] = a[size_t(i) + 1] - a[size_t(i)];
            for (int r = 1; r <= 20; ++r) {
                const int da = s.CondAndDistanzeEsatteDa(r), al = s.CondAndDistanzeEsatteA(r);
                // Widened to 64 bits so that two large bounds cannot overflow; a row with both at
                // 0 is not filled in.
                if (int64_t(da) + al < 1)
                    continue;
                int c = 0;
                for (int i = 1; i <= g - 1; ++i)
                    c += (da <= d[size_t(i)] && d[size_t(i)] <= al) ? 1 : 0;
                if (!provaValore(st, c, s.CondAndDistanzeEsattePunti(r), s.CondAndDistanzeEsatteRecuperi(r),
                                 s.CondAndDistanzeEsatteLivello(r)))
                    return false;
            }
            for (int p = 1; p <= g - 1; ++p) {
                Riga x{s.CondAndDistanzeTraPuntiMin(p), s.CondAndDistanzeTraPuntiMax(p),
                       s.CondAndDistanzeTraRecuperiMin(p), s.CondAndDistanzeTraRecuperiMax(p),
                       s.CondAndDistanzeTraLivello(p)};
                if (usata(x) && !provaIntervalli(st, d[size_t(p)], {x}))
                    return false;
            }
            auto classica = [&](int r) {
                return Riga{s.CondAndDistanzeClassichePuntiMin(r), s.CondAndDistanzeClassichePuntiMax(r),
                            s.CondAndDistanzeClassicheRecuperiMin(r),
                            s.CondAndDistanzeClassicheRecuperiMax(r), s.CondAndDistanzeClassicheLivello(r)};
            };
            const int estrema = a[size_t(g)] - a[1];
            int minima = 20, massima = 0;
            for (int i = 1; i <= g - 1; ++i) {
                minima = std::min(minima, d[size_t(i)]);
                massima = std::max(massima, d[size_t(i)]);
            }
            // Mean gap rounded to the nearest integer. Under the default rounding mode a half goes
            // to the even side, so 15 / 6 = 2.5 becomes 2.
            const int media = int(std::nearbyint(double(estrema) / double(g - 1)));
            // Indexed by row: smallest gap, mean, largest, then the whole span for both 4 and 5.
            // The loop order does not change the verdict, since every used row has to pass.
            const int valori[6] = {0, minima, media, massima, estrema, estrema};
            for (int r : {4, 5, 1, 3, 2})
                if (usata(classica(r)) && !provaIntervalli(st, valori[r], {classica(r)}))
                    return false;
            if ((s.CondAndDistanzeInterruzioniPunti() | s.CondAndDistanzeInterruzioniRecuperi()) > 0) {
                int k = 0;
                // Compares neighbouring gaps, hence the stop at g - 2. 3, 4, 5, 9, 10 has gaps 1,
                // 1, 4, 1 and so 2 changes.
                for (int i = 1; i <= g - 2; ++i)
                    k += d[size_t(i)] != d[size_t(i) + 1] ? 1 : 0;
                if (!provaValore(st, k, s.CondAndDistanzeInterruzioniPunti(),
                                 s.CondAndDistanzeInterruzioniRecuperi(),
                                 s.CondAndDistanzeInterruzioniLivello()))
                    return false;
            }
        }
        // 13 restricted
        if (in(13) && ristretto) {
            // The first matching row decides, as in provaIntervalli, but the value differs from
            // row to row. Positions 1 to 3 holding 2, 5, 9 average 16 / 3 = 5.
            bool deciso = false;
            for (auto &[riga, posizioni] : bari) {
                int somma = 0;
                for (int p : posizioni)
                    somma += a[size_t(p)];
                const int v = somma / int(posizioni.size());
                if (riga.pMin <= v && v <= riga.pMax) {
                    deciso = true;
                    break;
                }
                if (st.recuperiInUso && riga.rMin <= v && v <= riga.rMax) {
                    st.perLivello[riga.livello] += 1;
                    deciso = true;
                    break;
                }
            }
            if (!deciso)
                return false;
        }
        // 18
        if (in(18) && !estrazioni.empty())
            for (Colonna e : estrazioni)
                if (!provaValore(st, contaComuni(parole, e), s.CondAndFiltroArchivioPunti(),
                                 s.CondAndFiltroArchivioRecuperi(), s.CondAndFiltroArchivioLivello()))
                    return false;
        // 14, 15
        if (in(14) && !filtroAnd(s, st, parole, g))
            return false;
        // Comes last because livelli needs complete counts: each stored draw and each filter
        // column above may have added a charge of its own.
        if (st.recuperiInUso && !livelli(s, st))
            return false;
    }
    // Also reached when switch 0 is false, in which case the boards alone decide.
    return link(s, parole, g);
}
