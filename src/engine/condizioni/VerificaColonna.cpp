/*
 * Puts a candidate through the AND kinds in a fixed order, then through the LINK boards, and stops
 * at the first rejection. The AND kinds share one set of miss counters, which is cleared before
 * the first kind and judged by level after the last. After an early rejection the counters hold
 * just the misses charged up to that point.
 */
#include "engine/condizioni/VerificaColonna.h"

bool VerificaColonna::verifica(const ColonnaInEsame &c)
{
    if (faseAnd && !verificaAnd(c))
        return false;
    return !quadriLink.inForza() || quadriLink.verifica(c.parole);
}

bool VerificaColonna::verificaAnd(const ColonnaInEsame &c)
{
    ContatoriRecuperi &r = m_recuperi;
    r.inUso = recuperiInUso;
    // Misses of the previous candidate would otherwise add to this one's.
    if (recuperiInUso)
        r.perLivello.fill(0);
    // At most one of the two flags is true, so the same table is tested either before the
    // percentage sums or after the distances.
    const bool baricentroIntero = baricentro && !baricentro->ristretto();
    const bool baricentroRistretto = baricentro && baricentro->ristretto();
    if (meta && !meta->verifica(c, r))
        return false;
    if (resti && !resti->verifica(c, r))
        return false;
    if (sommaNumeri && !sommaNumeri->verifica(c, r))
        return false;
    if (sommaCifra && !sommaCifra->verifica(c, r))
        return false;
    if (baricentroIntero && !baricentro->verifica(c, r))
        return false;
    if (sommaPercentuali && !sommaPercentuali->verifica(c, r))
        return false;
    if (pariDispari && !pariDispari->verifica(c, r))
        return false;
    if (consecutivita.inForza() && !consecutivita.verifica(c, r))
        return false;
    if (paralleli && !paralleli->verifica(c, r))
        return false;
    if (presenze && !presenze->verifica(c, r))
        return false;
    if (posizioniPD && !posizioniPD->verifica(c, r))
        return false;
    if (vortice && !vortice->verifica(c, r))
        return false;
    if (sequele && !sequele->verifica(c, r))
        return false;
    if (distanze && !distanze->verifica(c, r))
        return false;
    if (baricentroRistretto && !baricentro->verifica(c, r))
        return false;
    if (filtroArchivio && !filtroArchivio->verifica(c, r))
        return false;
    if (colonneFiltro && !colonneFiltro->verifica(c, r))
        return false;
    return !recuperiInUso || livelli.verifica(r);
}
