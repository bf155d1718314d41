/*
 * Fills a system at random, taking every choice from the caller's generator. riempiSistemaCasuale
 * sets the count played and the forecast, gives each group of conditions its own chance to be
 * filled, goes on to levels, schemes and boards, and finally turns some switches off. Caso turns
 * raw draws into numbers, masks and columns. All draws share one sequence, so adding, removing or
 * moving one changes what is drawn after it for the same seed.
 */
#include "SistemaCasuale.h"

#include "model/clsSistema.h"

#include <algorithm>

namespace {

struct Caso
{
    std::mt19937 &rng;

    // Both ends are included and a must not exceed b, so callers with computed bounds have to keep
    // them in order.
    int tra(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }
    bool probabile(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
    // A mask over 0..alto with each value accepted with probability p.
    int32_t maschera(int alto, double p)
    {
        // Accepting 0, 2 and 3 gives 13. alto must stay below 31 to keep the shift inside a signed
        // 32-bit value; the callers here go no higher than 14.
        int32_t m = 0;
        for (int v = 0; v <= alto; ++v)
            if (probabile(p))
                m |= int32_t(1) << v;
        return m;
    }
    int livello() { return tra(0, 3); }
    // Shuffles 1 to 20 and takes the first quanti entries, which gives distinct numbers without
    // retrying. quanti must not exceed 20, the size of the shuffled list.
    Colonna colonna(int quanti)
    {
        std::vector<int> n(20);
        for (int i = 0; i < 20; ++i)
            n[size_t(i)] = i + 1;
        std::shuffle(n.begin(), n.end(), rng);
        Colonna c = 0;
        for (int i = 0; i < quanti; ++i)
            c |= bitNumero(n[size_t(i)]);
        return c;
    }
};

} // namespace

std::vector<Colonna> riempiSistemaCasuale(clsSistema &s, std::mt19937 &rng)
{
    Caso c{rng};
    const int quanti = c.tra(11, 14);
    // quanti is at least 11, so the upper bound is 11 or 12 and the count played never exceeds the
    // numbers chosen.
    const int giocata = c.tra(10, std::min(12, quanti));
    s.setGiocata(giocata);
    const Colonna scelti = c.colonna(quanti);
    // An upper limit: a chosen number becomes a 2 with probability 0.3 while the allowance lasts,
    // so the loop may end with fewer.
    int fissi = c.probabile(0.3) ? c.tra(1, 2) : 0;
    for (int n = 1; n <= 20; ++n) {
        int v = contieneNumero(scelti, n) ? 1 : 0;
        if (v && fissi > 0 && c.probabile(0.3)) {
            v = 2;
            --fissi;
        }
        s.setPronostico(n, v);
    }
    const int g = giocata;
    const double p = 0.8; // how loose the accepted masks are
    // Drawn afresh at each call, so the groups below are filled independently of each other.
    auto acceso = [&] { return c.probabile(0.35); };
    auto recuperi = [&](int alto) { return c.probabile(0.4) ? c.maschera(alto, 0.3) : 0; };

    if (acceso()) {
        s.setCondAndPariPunti(c.maschera(g, p));
        s.setCondAndPariRecuperi(recuperi(g));
        s.setCondAndPariLivello(c.livello());
        s.setCondAndDispariPuntiCons(c.maschera(g, p));
        s.setCondAndDispariRecuperiCons(recuperi(g));
        s.setCondAndDispariLivelloCons(c.livello());
    }
    if (acceso()) {
        s.setCondAndIMetaPunti(c.maschera(g, p));
        s.setCondAndIIMetaRecuperi(recuperi(g));
        s.setCondAndIIMetaLivello(c.livello());
    }
    if (acceso()) {
        s.setCondAndConsecutivitaPunti(c.maschera(g, p));
        s.setCondAndConsecutivitaRecuperi(recuperi(g));
        s.setCondAndConsecutivitaLivello(c.livello());
    }
    if (acceso()) {
        s.setCondAndInterruzioniPunti(c.maschera(g, p));
        s.setCondAndInterruzioniLivello(c.livello());
    }
    if (acceso()) {
        // At most ten pairs of either kind exist among 1 to 20. With up to 12 numbers played, each
        // joins at most one pair of a kind, so the joint count stays within 12 and the 0 to 14
        // mask covers it.
        s.setCondAndParalleliPunti(c.maschera(10, p));
        s.setCondAndSimmetrieRecuperi(recuperi(10));
        s.setCondAndSimmetrieLivello(c.livello());
        s.setCondAndParSimPunti(c.maschera(14, p));
    }
    if (acceso())
        for (int d = 2; d <= 10; ++d)
            if (c.probabile(0.4)) {
                s.setCondAndRestiPunti(d, c.maschera(d - 1, p));
                s.setCondAndRestiRecuperi(d, recuperi(d - 1));
                s.setCondAndRestiLivello(d, c.livello());
            }
    if (acceso())
        for (int r = 0; r < c.tra(1, 3); ++r) {
            // The loop bound is drawn again at each test: once the group is on, row 0 is filled,
            // row 1 follows two times in three, and row 2 in a third of those cases.
            const int da = c.tra(60, 150);
            s.setCondAndSommaNumeriPuntiMin(r, da);
            s.setCondAndSommaNumeriPuntiMax(r, da + c.tra(0, 60));
            s.setCondAndSommaNumeriRecuperiMin(r, c.tra(0, 120));
            s.setCondAndSommaNumeriRecuperiMax(r, c.tra(100, 190));
            s.setCondAndSommaNumeriLivello(r, c.livello());
        }
    if (acceso()) {
        s.setCondAndSommaCifraPunti(c.maschera(9, p));
        s.setCondAndSommaCifraRecuperi(recuperi(9));
    }
    if (acceso())
        for (int q : {c.tra(1, 20), c.tra(1, 20)}) {
            // Minimum and maximum meet at 10 * g, so they cannot cross. If the two values of q
            // coincide, the second pass overwrites row 0 of the first.
            s.setCondAndSommaPercentualiPuntiMin(q, 0, c.tra(0, 10 * g));
            s.setCondAndSommaPercentualiPuntiMax(q, 0, c.tra(10 * g, 1000 * g));
            s.setCondAndSommaPercentualiRecuperiMax(q, 0, c.tra(0, 100 * g));
            s.setCondAndSommaPercentualiLivello(q, 0, c.livello());
        }
    if (acceso())
        for (int pos = 1; pos <= g; ++pos)
            if (c.probabile(0.3)) {
                s.setCondAndPresenzeSuPuntiMin(pos, c.tra(1, 8));
                s.setCondAndPresenzeSuPuntiMax(pos, c.tra(8, 20));
                s.setCondAndPresenzeSuRecuperiMin(pos, 1);
                s.setCondAndPresenzeSuRecuperiMax(pos, c.tra(1, 20));
                s.setCondAndPresenzeSuLivello(pos, c.livello());
            }
    if (acceso())
        for (int pos = 1; pos <= g; ++pos)
            if (c.probabile(0.2)) {
                // 0 asks for nothing; the reference evaluator reads 1 as even and 2 as odd.
                s.setCondAndPosizionePD(pos, c.tra(0, 2));
                s.setCondAndPosizionePDRecupero(pos, c.tra(0, 1));
                s.setCondAndPosizionePDLivello(pos, c.livello());
            }
    if (acceso())
        for (int l = 1; l <= 4; ++l) {
            s.setCondAndSequelePunti(l, c.maschera(g, p));
            s.setCondAndSequeleRecuperi(l, recuperi(g));
            s.setCondAndSequeleLivello(l, c.livello());
        }
    if (acceso()) {
        // The row of this minimum is drawn apart from r, so minimum and maximum can land on
        // different rows.
        s.setCondAndDistanzeClassichePuntiMin(c.tra(1, 5), c.tra(0, 2));
        const int r = c.tra(1, 5);
        s.setCondAndDistanzeClassichePuntiMax(r, c.tra(1, 19));
        s.setCondAndDistanzeClassicheRecuperiMax(r, c.tra(0, 19));
        s.setCondAndDistanzeClassicheLivello(r, c.livello());
        const int t = c.tra(1, g - 1);
        s.setCondAndDistanzeTraPuntiMin(t, 1);
        s.setCondAndDistanzeTraPuntiMax(t, c.tra(1, 4));
        s.setCondAndDistanzeTraRecuperiMax(t, c.tra(0, 9));
        s.setCondAndDistanzeEsatteDa(1, c.tra(1, 2));
        s.setCondAndDistanzeEsatteA(1, c.tra(2, 5));
        s.setCondAndDistanzeEsattePunti(1, c.maschera(g, p));
        s.setCondAndDistanzeEsatteRecuperi(1, recuperi(g));
        s.setCondAndDistanzeInterruzioniPunti(c.maschera(g, p));
    }
    if (acceso())
        for (int r = 0; r < c.tra(1, 3); ++r) {
            s.setCondAndBaricentroPuntiMin(r, c.tra(1, 10));
            s.setCondAndBaricentroPuntiMax(r, c.tra(8, 20));
            s.setCondAndBaricentroRecuperiMax(r, c.tra(0, 20));
            s.setCondAndBaricentroLivello(r, c.livello());
            // Values up to 32767 use bits 0 to 14, of which the evaluator reads bits 1 to g as the
            // positions to average.
            if (c.probabile(0.5))
                s.setCondAndBaricentroCampo(r, c.tra(0, 32767));
        }
    if (acceso())
        for (bool diretto : {true, false}) {
            if (!c.probabile(0.7))
                continue;
            const int punti = c.probabile(0.5) ? c.maschera(g, p) : 0;
            const int bracci = c.maschera(g, p);
            // The field bounds may cross or coincide, which makes the evaluator fall back to
            // positions 1 to g.
            const int segni = c.tra(1, 3), campoMin = c.tra(1, g), campoMax = c.tra(1, g);
            if (diretto) {
                s.setCondAndVorticeDPunti(punti);
                s.setCondAndVorticeDBracciPunti(bracci);
                s.setCondAndVorticeDBracciRecuperi(recuperi(g));
                s.setCondAndVorticeDSegni(segni);
                s.setCondAndVorticeDCampoMin(campoMin);
                s.setCondAndVorticeDCampoMax(campoMax);
            } else {
                s.setCondAndVorticeIPunti(punti);
                s.setCondAndVorticeIRecuperi(recuperi(g));
                s.setCondAndVorticeIBracciPunti(bracci);
                s.setCondAndVorticeISegni(segni);
                s.setCondAndVorticeICampoMin(campoMin);
                s.setCondAndVorticeICampoMax(campoMax);
            }
        }
    // Stays empty when the archive group is off, and the evaluator then skips condition 18.
    std::vector<Colonna> estrazioni;
    if (acceso()) {
        // Every stored draw has to pass, and there may be 40 of them, so counts 0 to 4 are forced
        // into the mask to keep it from rejecting nearly everything.
        s.setCondAndFiltroArchivioPunti(c.maschera(10, 0.9) | 0x1F);
        s.setCondAndFiltroArchivioRecuperi(recuperi(10));
        s.setCondAndFiltroArchivioLivello(c.livello());
        for (int i = c.tra(1, 40); i > 0; --i)
            estrazioni.push_back(c.colonna(10));
    }
    if (acceso()) {
        for (int i = 1, n = c.tra(1, 20); i <= n; ++i) {
            const Colonna f = c.colonna(c.tra(3, 12));
            s.setCondAndFiltro(i, 1, primaParola(f));
            s.setCondAndFiltro(i, 2, secondaParola(f));
            // With no recoveries either, 0 means no restriction and the evaluator accepts every
            // count.
            s.setCondAndFiltroPunti(i, c.probabile(0.3) ? 0 : c.maschera(g, 0.85));
            s.setCondAndFiltroRecuperi(i, recuperi(g));
            s.setCondAndFiltroLivello(i, c.livello());
            if (c.probabile(0.3)) {
                s.setCondAndFiltroPuntiCons(i, c.maschera(g, p));
                s.setCondAndFiltroRecuperiCons(i, recuperi(g));
                s.setCondAndFiltroLivelloCons(i, c.livello());
            }
        }
        if (c.probabile(0.5)) {
            s.setCondAndSuperlinkMin(c.tra(0, 10));
            s.setCondAndSuperlinkMax(c.tra(10, 40));
        }
    }
    for (int l = 0; l <= 3; ++l) {
        s.setCondAndRecuperiMin(l, c.probabile(0.2) ? 1 : 0);
        s.setCondAndRecuperiMax(l, c.tra(0, 4));
    }
    if (c.probabile(0.3))
        for (int n = 1; n <= 2; ++n) {
            // Both calls may draw the same level. Entry 0 below limits the total over the schemes
            // and is written at each pass, so the values of the second pass remain.
            s.setCondAndSchemaLink(n, c.livello(), true);
            s.setCondAndSchemaLink(n, c.livello(), true);
            s.setCondAndLinkRecMin(n, c.tra(0, 1));
            s.setCondAndLinkRecMax(n, c.tra(0, 5));
            s.setCondAndLinkRecMin(0, c.tra(0, 1));
            s.setCondAndLinkRecMax(0, c.tra(1, 8));
        }
    if (c.probabile(0.4)) {
        const int quadri = c.tra(1, 3);
        for (int k = 1; k <= quadri; ++k) {
            const int colonne = c.tra(1, 12);
            for (int i = 1; i <= colonne; ++i) {
                const Colonna f = c.colonna(c.tra(3, 12));
                s.setCondLinkFiltro(k, i, 1, primaParola(f));
                s.setCondLinkFiltro(k, i, 2, secondaParola(f));
                s.setCondLinkFiltroPunti(k, i, c.probabile(0.2) ? 0 : c.maschera(g, 0.6));
                s.setCondLinkFiltroRecuperi(k, i, recuperi(g));
                s.setCondLinkFiltroLivello(k, i, c.livello());
                if (c.probabile(0.3)) {
                    s.setCondLinkFiltroPuntiCons(k, i, c.maschera(g, 0.7));
                    s.setCondLinkFiltroRecuperiCons(k, i, recuperi(g));
                    s.setCondLinkFiltroLivelloCons(k, i, c.livello());
                }
            }
            // A minimum of 2 with a maximum of 1 can occur and gives a board that no column
            // satisfies.
            s.setCondLinkMin(k, c.tra(0, 2));
            s.setCondLinkMax(k, c.tra(1, colonne));
            for (int l = 0; l <= 3; ++l) {
                s.setCondLinkRecuperiMin(k, l, c.probabile(0.15) ? 1 : 0);
                s.setCondLinkRecuperiMax(k, l, c.tra(0, 3));
            }
        }
        if (c.probabile(0.2))
            s.setCondizioniInterruttoriLINK(c.tra(1, quadri), false);
        // Bit b accepts exactly b satisfied boards, so the mask spans 0 to quadri.
        s.setCondLinkCrosslink(c.maschera(quadri, 0.6));
    }
    // Runs after the filling, so a condition can have its masks set and its switch off.
    for (int k = 1; k <= 18; ++k)
        if (c.probabile(0.1))
            s.setCondizioniInterruttoriAND(k, false);
    return estrazioni;
}
