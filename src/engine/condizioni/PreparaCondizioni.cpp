/*
 * Translates the settings of a system into the tests that a VerificaColonna runs on each
 * candidate. The AND kinds are prepared only when their phase is on, each one only if its own flag
 * is set, while the LINK boards are prepared in either case. Settings are read here once, and rows
 * left unused are mostly dropped so that the tests hold just what applies. The archive draws come
 * first and the recovery settings second, because later steps depend on both.
 */
#include "engine/condizioni/PreparaCondizioni.h"

#include "engine/condizioni/TipiCondizioneAnd.h"
#include "model/clsSistema.h"

// The order matters: archivioDisabilitato must be settled before preparaRecuperi() counts
// recoveries, and v.recuperiInUso must be set before the archive filter and the filter columns are
// prepared, since both receive it.
void PreparaCondizioni::prepara(const clsSistema &s, VerificaColonna &v)
{
    // Starting from a fresh object drops the tests of an earlier run; a kind that is not in force
    // is simply never assigned below.
    v = VerificaColonna{};
    archivioDisabilitato = false;
    v.faseAnd = s.CondizioniFlagVeroAND(0);
    std::vector<Colonna> estrazioni;
    if (v.faseAnd && s.CondizioniFlagVeroAND(FiltroArchivio)) {
        // A caller can supply its own draws through caricaEstrazioni; otherwise they are read from
        // the archive. An empty result from either source turns the archive filter off for this
        // run instead of stopping it.
        estrazioni = caricaEstrazioni ? caricaEstrazioni() : estrazioniStorico();
        archivioDisabilitato = estrazioni.empty();
    }
    preparaRecuperi(s, v);
    if (v.faseAnd) {
        preparaSemplici(s, v);
        preparaSomme(s, v);
        preparaPosizioni(s, v);
        preparaVortice(s, v);
        preparaDistanze(s, v);
        preparaBaricentro(s, v);
        preparaFiltroArchivio(s, v, estrazioni);
        preparaColonneFiltro(s, v);
    }
    // Outside the AND check, so the boards are prepared even when the AND phase is off.
    preparaQuadriLink(s, v);
}

// The recovery settings of the kinds in force, less the archive filter's when it is off for
// this run: its level then takes no part.
int32_t PreparaCondizioni::recuperiAnd(const clsSistema &s, int livello, bool totale) const
{
    int32_t n = s.CondizioniNumeroRecuperiAnd(livello, totale);
    // The archive filter counts once in the total and once in its own level, so one is taken off
    // in just those two cases. With 3 recovery settings in total, one of them the archive
    // filter's, the result is 2 for the total and unchanged for a level it does not belong to.
    if (archivioDisabilitato && s.CondAndFiltroArchivioRecuperi() != 0 &&
        (totale || s.CondAndFiltroArchivioLivello() == livello))
        --n;
    return n;
}

void PreparaCondizioni::preparaRecuperi(const clsSistema &s, VerificaColonna &v) const
{
    // If the archive filter held the only recovery setting and has no draws, the total drops to 0
    // and recoveries are off for the whole run.
    v.recuperiInUso = v.faseAnd && recuperiAnd(s, 0, true) >= 1;
    ProvaRecuperi &r = v.livelli;
    if (v.recuperiInUso)
        for (int l = 0; l < numeroLivelli; ++l)
            if (recuperiAnd(s, l, false) >= 1)
                r.livelliInUso.push_back({l, s.CondAndRecuperiMin(l), s.CondAndRecuperiMax(l)});
    // Schemas are numbered from 1; index 0 of the same getters holds the limits for the total,
    // read below.
    for (int n = 1; n <= clsSistema::NumeroSchemiLink; ++n) {
        ProvaRecuperi::Schema schema;
        for (int l = 0; l < numeroLivelli; ++l)
            if (s.CondAndSchemaLink(n, l))
                schema.livelli.push_back(l);
        // A schema that names no level is skipped, so it brings in neither its own limits nor the
        // total ones.
        if (schema.livelli.empty())
            continue;
        schema.minimo = s.CondAndLinkRecMin(n);
        schema.massimo = s.CondAndLinkRecMax(n);
        r.schemi.push_back(std::move(schema));
        // Assigned again for each schema kept, with the same values; without any schema the total
        // limits stay at their defaults.
        r.totaleMinimo = s.CondAndLinkRecMin(0);
        r.totaleMassimo = s.CondAndLinkRecMax(0);
    }
}

void PreparaCondizioni::preparaSemplici(const clsSistema &s, VerificaColonna &v) const
{
    // The four score masks keep the order even, odd, even consecutive, odd consecutive; the
    // initialisation is positional, so the order here must follow the fields of the struct.
    if (s.CondizioniFlagVeroAND(PariDispari))
        v.pariDispari = ProvaPariDispari{
            terna(s.CondAndPariPunti(), s.CondAndPariRecuperi(), s.CondAndPariLivello()),
            terna(s.CondAndDispariPunti(), s.CondAndDispariRecuperi(), s.CondAndDispariLivello()),
            terna(s.CondAndPariPuntiCons(), s.CondAndPariRecuperiCons(), s.CondAndPariLivelloCons()),
            terna(s.CondAndDispariPuntiCons(), s.CondAndDispariRecuperiCons(),
                  s.CondAndDispariLivelloCons())};
    if (s.CondizioniFlagVeroAND(Meta))
        v.meta =
            ProvaMeta{terna(s.CondAndIMetaPunti(), s.CondAndIMetaRecuperi(), s.CondAndIMetaLivello()),
                      terna(s.CondAndIIMetaPunti(), s.CondAndIIMetaRecuperi(), s.CondAndIIMetaLivello())};
    // One test serves two kinds that are switched on separately, so each mask travels with its own
    // flag and is filled in even when that flag is off.
    v.consecutivita.consecutivitaInForza = s.CondizioniFlagVeroAND(Consecutivita);
    v.consecutivita.consecutivita = terna(s.CondAndConsecutivitaPunti(), s.CondAndConsecutivitaRecuperi(),
                                          s.CondAndConsecutivitaLivello());
    v.consecutivita.interruzioniInForza = s.CondizioniFlagVeroAND(Interruzioni);
    v.consecutivita.interruzioni =
        terna(s.CondAndInterruzioniPunti(), s.CondAndInterruzioniRecuperi(), s.CondAndInterruzioniLivello());
    if (s.CondizioniFlagVeroAND(ParalleliSimmetrie))
        v.paralleli = ProvaParalleliSimmetrie{
            terna(s.CondAndParalleliPunti(), s.CondAndParalleliRecuperi(), s.CondAndParalleliLivello()),
            terna(s.CondAndSimmetriePunti(), s.CondAndSimmetrieRecuperi(), s.CondAndSimmetrieLivello()),
            terna(s.CondAndParSimPunti(), s.CondAndParSimRecuperi(), s.CondAndParSimLivello())};
    if (s.CondizioniFlagVeroAND(Resti)) {
        ProvaResti r;
        // The divisor itself is the index, so entries 0 and 1 are left at their defaults.
        for (int d = 2; d <= 10; ++d)
            r.perDivisore[size_t(d)] =
                terna(s.CondAndRestiPunti(d), s.CondAndRestiRecuperi(d), s.CondAndRestiLivello(d));
        v.resti = r;
    }
}

void PreparaCondizioni::preparaSomme(const clsSistema &s, VerificaColonna &v) const
{
    if (s.CondizioniFlagVeroAND(SommaNumeri)) {
        ProvaSommaNumeri p;
        for (int r = 0; r <= 9; ++r) {
            const Intervallo i =
                intervallo(s.CondAndSommaNumeriPuntiMin(r), s.CondAndSommaNumeriPuntiMax(r),
                           s.CondAndSommaNumeriRecuperiMin(r), s.CondAndSommaNumeriRecuperiMax(r),
                           s.CondAndSommaNumeriLivello(r));
            // Rows without limits are left out, but the test is still assigned when no row
            // remains, so a kind in force is always present in v.
            if (i.usato())
                p.righe.push_back(i);
        }
        v.sommaNumeri = p;
    }
    if (s.CondizioniFlagVeroAND(SommaCifra))
        v.sommaCifra = ProvaSommaCifra{
            terna(s.CondAndSommaCifraPunti(), s.CondAndSommaCifraRecuperi(), s.CondAndSommaCifraLivello())};
    if (s.CondizioniFlagVeroAND(SommaPercentuali)) {
        ProvaSommaPercentuali p;
        for (int q = 1; q <= 20; ++q) {
            ProvaSommaPercentuali::Picchetto picchetto;
            for (int r = 0; r <= 9; ++r) {
                const Intervallo i = intervallo(
                    s.CondAndSommaPercentualiPuntiMin(q, r), s.CondAndSommaPercentualiPuntiMax(q, r),
                    s.CondAndSommaPercentualiRecuperiMin(q, r), s.CondAndSommaPercentualiRecuperiMax(q, r),
                    s.CondAndSommaPercentualiLivello(q, r));
                if (i.usato())
                    picchetto.righe.push_back(i);
            }
            // The weights are copied only for a set with at least one usable row; the others cost
            // nothing per candidate.
            if (picchetto.righe.empty())
                continue;
            // Indexed by the number itself, 1..20, leaving entry 0 unused.
            for (int n = 1; n <= 20; ++n)
                picchetto.pesi[size_t(n)] = s.DatiPicchettoValore(q, n);
            p.picchetti.push_back(std::move(picchetto));
        }
        v.sommaPercentuali = p;
    }
}

void PreparaCondizioni::preparaPosizioni(const clsSistema &s, VerificaColonna &v) const
{
    const int g = s.Giocata();
    if (s.CondizioniFlagVeroAND(Presenze)) {
        ProvaPresenze p;
        // Positions go from 1 to giocata; settings stored for higher positions are ignored, as a
        // candidate has no number there.
        for (int pos = 1; pos <= g; ++pos) {
            const Intervallo i =
                intervallo(s.CondAndPresenzeSuPuntiMin(pos), s.CondAndPresenzeSuPuntiMax(pos),
                           s.CondAndPresenzeSuRecuperiMin(pos), s.CondAndPresenzeSuRecuperiMax(pos),
                           s.CondAndPresenzeSuLivello(pos));
            if (i.usato())
                p.posizioni.push_back({pos, i});
        }
        v.presenze = p;
    }
    if (s.CondizioniFlagVeroAND(PosizioniPD)) {
        ProvaPosizioniPariDispari p;
        for (int pos = 1; pos <= g; ++pos) {
            const int parita = s.CondAndPosizionePD(pos);
            // Only the values 1 and 2 ask for a parity at this position, and the flag stored is
            // true for 1. Anything else leaves the position untested.
            if (parita != 1 && parita != 2)
                continue;
            p.posizioni.push_back(
                {pos, parita == 1, s.CondAndPosizionePDRecupero(pos) != 0, s.CondAndPosizionePDLivello(pos)});
        }
        v.posizioniPD = p;
    }
    if (s.CondizioniFlagVeroAND(Sequele)) {
        ProvaSequele p;
        // No run can be longer than the column, so lengths above giocata are not read. Each length
        // keeps its own mask, whose scores are numbers of runs.
        for (int l = 1; l <= g; ++l) {
            const Terna t =
                terna(s.CondAndSequelePunti(l), s.CondAndSequeleRecuperi(l), s.CondAndSequeleLivello(l));
            if (t.attiva())
                p.lunghezze.push_back({l, t});
        }
        v.sequele = p;
    }
}

void PreparaCondizioni::preparaVortice(const clsSistema &s, VerificaColonna &v) const
{
    if (!s.CondizioniFlagVeroAND(Vortice))
        return;
    const int g = s.Giocata();
    // One bit for each value 0..giocata: with giocata 6 this is 127, so a mask equal to it accepts
    // every position and every number of arms up to 6.
    const uint32_t tutte = (2u << g) - 1;
    auto cammino = [&](int32_t punti, int32_t recuperi, int32_t livello, int32_t bPunti, int32_t bRecuperi,
                       int32_t bLivello, int32_t segni, int32_t campoMin, int32_t campoMax) {
        ProvaVortice::Cammino c;
        // Decided on the raw settings, before the accept-all masks are put in. Judged on the
        // finished masks, a walk with nothing set would look active.
        c.attivo = punti != 0 || recuperi != 0 || bPunti != 0 || bRecuperi != 0;
        // Position and arms fall back separately: if only the arms are set, any end position is
        // accepted, and the other way round.
        c.posizione = (punti == 0 && recuperi == 0) ? Terna{tutte, 0, 0} : terna(punti, recuperi, livello);
        c.bracci = (bPunti == 0 && bRecuperi == 0) ? Terna{tutte, 0, 0} : terna(bPunti, bRecuperi, bLivello);
        c.segni = uint32_t(segni);
        c.campoMin = campoMin;
        c.campoMax = campoMax;
        return c;
    };
    ProvaVortice p;
    p.prepara(cammino(s.CondAndVorticeDPunti(), s.CondAndVorticeDRecuperi(), s.CondAndVorticeDLivello(),
                      s.CondAndVorticeDBracciPunti(), s.CondAndVorticeDBracciRecuperi(),
                      s.CondAndVorticeDBracciLivello(), s.CondAndVorticeDSegni(), s.CondAndVorticeDCampoMin(),
                      s.CondAndVorticeDCampoMax()),
              cammino(s.CondAndVorticeIPunti(), s.CondAndVorticeIRecuperi(), s.CondAndVorticeILivello(),
                      s.CondAndVorticeIBracciPunti(), s.CondAndVorticeIBracciRecuperi(),
                      s.CondAndVorticeIBracciLivello(), s.CondAndVorticeISegni(), s.CondAndVorticeICampoMin(),
                      s.CondAndVorticeICampoMax()),
              g);
    v.vortice = std::move(p);
}

void PreparaCondizioni::preparaDistanze(const clsSistema &s, VerificaColonna &v) const
{
    if (!s.CondizioniFlagVeroAND(Distanze))
        return;
    const int g = s.Giocata();
    ProvaDistanze p;
    for (int r = 1; r <= 5; ++r) {
        const Intervallo i =
            intervallo(s.CondAndDistanzeClassichePuntiMin(r), s.CondAndDistanzeClassichePuntiMax(r),
                       s.CondAndDistanzeClassicheRecuperiMin(r), s.CondAndDistanzeClassicheRecuperiMax(r),
                       s.CondAndDistanzeClassicheLivello(r));
        // These rows are stored by row number, so an unused one stays as a default entry; the rows
        // between positions below are appended with their position instead.
        if (i.usato())
            p.classiche[size_t(r)] = i;
    }
    // A column of g numbers has g-1 gaps: with giocata 6, positions 1..5.
    for (int pos = 1; pos <= g - 1; ++pos) {
        const Intervallo i =
            intervallo(s.CondAndDistanzeTraPuntiMin(pos), s.CondAndDistanzeTraPuntiMax(pos),
                       s.CondAndDistanzeTraRecuperiMin(pos), s.CondAndDistanzeTraRecuperiMax(pos),
                       s.CondAndDistanzeTraLivello(pos));
        if (i.usato())
            p.tra.push_back({pos, i});
    }
    for (int r = 1; r <= 20; ++r) {
        const int da = s.CondAndDistanzeEsatteDa(r);
        const int a = s.CondAndDistanzeEsatteA(r);
        // The pair of positions alone decides whether the row is kept; its score mask is not
        // looked at here.
        if (distanzaEsattaImpostata(da, a))
            p.esatte.push_back({da, a,
                                terna(s.CondAndDistanzeEsattePunti(r), s.CondAndDistanzeEsatteRecuperi(r),
                                      s.CondAndDistanzeEsatteLivello(r))});
    }
    const Terna interruzioni =
        terna(s.CondAndDistanzeInterruzioniPunti(), s.CondAndDistanzeInterruzioniRecuperi(),
              s.CondAndDistanzeInterruzioniLivello());
    // Kept only when some score is accepted or recovered, so an empty setting adds no test.
    if ((interruzioni.punti | interruzioni.recuperi) > 0)
        p.interruzioni = interruzioni;
    v.distanze = p;
}

void PreparaCondizioni::preparaBaricentro(const clsSistema &s, VerificaColonna &v) const
{
    if (!s.CondizioniFlagVeroAND(Baricentro))
        return;
    std::vector<ProvaBaricentro::Riga> righe;
    for (int r = 0; r <= 4; ++r) {
        const Intervallo i = intervallo(s.CondAndBaricentroPuntiMin(r), s.CondAndBaricentroPuntiMax(r),
                                        s.CondAndBaricentroRecuperiMin(r), s.CondAndBaricentroRecuperiMax(r),
                                        s.CondAndBaricentroLivello(r));
        // Each row carries its own field mask, so rows can be dropped without losing the link
        // between limits and field.
        if (i.usato())
            righe.push_back({i, uint32_t(s.CondAndBaricentroCampo(r))});
    }
    ProvaBaricentro p;
    // The rows are gathered first because prepara() takes them all together with giocata.
    p.prepara(righe, s.Giocata());
    v.baricentro = std::move(p);
}

void PreparaCondizioni::preparaFiltroArchivio(const clsSistema &s, VerificaColonna &v,
                                              const std::vector<Colonna> &estrazioni)
{
    // The same emptiness test sets archivioDisabilitato, so the filter is missing exactly when its
    // recoveries have been discounted.
    if (!s.CondizioniFlagVeroAND(FiltroArchivio) || estrazioni.empty())
        return;
    ProvaFiltroArchivio p;
    // The expected candidates and the requested method go along with the draws, so that the test
    // can choose how to score them.
    p.prepara(estrazioni,
              terna(s.CondAndFiltroArchivioPunti(), s.CondAndFiltroArchivioRecuperi(),
                    s.CondAndFiltroArchivioLivello()),
              v.recuperiInUso, unionePronostico, candidatiPrevisti, metodoArchivio);
    v.filtroArchivio = std::move(p);
}

BloccoFiltri::Candidati PreparaCondizioni::candidati(const clsSistema &s) const
{
    // Field order is giocata, unione, quante. The AND filter columns and the LINK boards share
    // this description.
    return {s.Giocata(), unionePronostico, candidatiPrevisti};
}

void PreparaCondizioni::preparaColonneFiltro(const clsSistema &s, VerificaColonna &v) const
{
    if (!s.CondizioniFlagVeroAND(ColonneFiltro))
        return;
    const int g = s.Giocata();
    ProvaColonneFiltro p;
    // Read before the loop because it decides whether each column gets a consecutive mask; without
    // it consInUso stays false.
    p.conConsecutivi = s.CondAndFiltroFlagConsecutivita() != 0;
    const int n = s.CondAndFiltroNumeroColonne();
    p.colonne.reserve(size_t(n));
    for (int i = 1; i <= n; ++i) {
        // The column's numbers are stored as two halves that parole() joins. If both score masks
        // are empty, crea() accepts every score up to giocata, so the column never refuses a
        // candidate on its points.
        ColonnaFiltro f = ColonnaFiltro::crea(
            parole(s.CondAndFiltro(i, 1), s.CondAndFiltro(i, 2)),
            terna(s.CondAndFiltroPunti(i), s.CondAndFiltroRecuperi(i), s.CondAndFiltroLivello(i)), g);
        if (p.conConsecutivi)
            f.impostaConsecutivi(terna(s.CondAndFiltroPuntiCons(i), s.CondAndFiltroRecuperiCons(i),
                                       s.CondAndFiltroLivelloCons(i)));
        p.colonne.push_back(f);
    }
    // This kind has its own flag but is read only here, so it has no effect unless the filter
    // columns are in force too.
    if (s.CondizioniFlagVeroAND(Superlink))
        p.superlink = ProvaColonneFiltro::Superlink{s.CondAndSuperlinkMin(), s.CondAndSuperlinkMax()};
    // Called once the columns and the superlink limits are in place, and before the move into v.
    p.prepara(v.recuperiInUso, candidati(s), metodoFiltri);
    v.colonneFiltro = std::move(p);
}

void PreparaCondizioni::preparaQuadriLink(const clsSistema &s, VerificaColonna &v) const
{
    const int g = s.Giocata();
    std::vector<ProvaQuadriLink::Quadro> quadri;
    for (int k = 1; k <= clsSistema::NumeroQuadriLink; ++k) {
        // Boards that are switched off are not added, so a board's index in quadri can differ from
        // its number k: with only 2 and 5 on, they sit at 0 and 1.
        if (!s.CondizioniFlagVeroLINK(k))
            continue;
        ProvaQuadriLink::Quadro q;
        // Recoveries are decided board by board and do not depend on v.recuperiInUso, which covers
        // the AND phase.
        q.conRecuperi = s.CondizioniNumeroRecuperiLink(k, 0, true) != 0;
        if (q.conRecuperi) {
            for (int l = 0; l < numeroLivelli; ++l) {
                if (s.CondizioniNumeroRecuperiLink(k, l, false) >= 1)
                    q.livelliInUso.push_back(l);
                // Limits are copied for every level, even those missing from livelliInUso, so the
                // arrays can be indexed by level directly.
                q.recuperiMin[size_t(l)] = s.CondLinkRecuperiMin(k, l);
                q.recuperiMax[size_t(l)] = s.CondLinkRecuperiMax(k, l);
            }
        }
        q.conConsecutivi = s.CondLinkFiltroFlagConsecutivita(k) != 0;
        // These limits are read whether or not the board uses recoveries.
        q.esatteMin = s.CondLinkMin(k);
        q.esatteMax = s.CondLinkMax(k);
        const int n = s.CondLinkFiltroNumeroColonne(k);
        q.colonne.reserve(size_t(n));
        for (int c = 1; c <= n; ++c) {
            // Built like the AND filter columns, with the same fallback for empty masks, but from
            // the settings of board k.
            ColonnaFiltro f =
                ColonnaFiltro::crea(parole(s.CondLinkFiltro(k, c, 1), s.CondLinkFiltro(k, c, 2)),
                                    terna(s.CondLinkFiltroPunti(k, c), s.CondLinkFiltroRecuperi(k, c),
                                          s.CondLinkFiltroLivello(k, c)),
                                    g);
            if (q.conConsecutivi)
                f.impostaConsecutivi(terna(s.CondLinkFiltroPuntiCons(k, c),
                                           s.CondLinkFiltroRecuperiCons(k, c),
                                           s.CondLinkFiltroLivelloCons(k, c)));
            q.colonne.push_back(f);
        }
        quadri.push_back(std::move(q));
    }
    // Worked out in its own statement because the next one moves quadri away. With no board in
    // force it is 0, whatever the setting says.
    const int32_t crosslink = quadri.empty() ? 0 : s.CondLinkCrosslink();
    v.quadriLink.prepara(std::move(quadri), crosslink, candidati(s), metodoFiltri);
}
