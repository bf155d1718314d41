/*
 * Reads and writes one row of a range condition through ten pointers to clsSistema members, five
 * getters and five setters. Each static factory binds the pointers of one family, so leggi and
 * scrivi work for all five without knowing which they serve. An accessor holds neither a row nor a
 * system: both are handed over at each call.
 */
#include "conditions/logica/AccessoRighe.h"

#include "model/clsSistema.h"

// The getters share one type and so do the setters, so the compiler cannot notice two swapped
// arguments. A new family has to keep this order: accepted bounds, recovery bounds, level.
AccessoRighe::AccessoRighe(Get puntiMin, Get puntiMax, Get recuperiMin, Get recuperiMax, Get livello,
                           Set setPuntiMin, Set setPuntiMax, Set setRecuperiMin, Set setRecuperiMax,
                           Set setLivello)
    : m_puntiMin(puntiMin), m_puntiMax(puntiMax), m_recuperiMin(recuperiMin), m_recuperiMax(recuperiMax),
      m_livello(livello), m_setPuntiMin(setPuntiMin), m_setPuntiMax(setPuntiMax),
      m_setRecuperiMin(setRecuperiMin), m_setRecuperiMax(setRecuperiMax), m_setLivello(setLivello)
{}

// The values fill RigaIntervallo by position, so their order has to follow that type. The index
// reaches the getters unchecked, and the caller must keep it in the family's range.
RigaIntervallo AccessoRighe::leggi(const clsSistema &s, int i) const
{
    return {(s.*m_puntiMin)(i), (s.*m_puntiMax)(i), (s.*m_recuperiMin)(i), (s.*m_recuperiMax)(i),
            (s.*m_livello)(i)};
}

void AccessoRighe::scrivi(clsSistema &s, int i, const RigaIntervallo &r) const
{
    (s.*m_setLivello)(i, r.livello);
    (s.*m_setPuntiMin)(i, r.puntiMin);
    (s.*m_setPuntiMax)(i, r.puntiMax);
    (s.*m_setRecuperiMin)(i, r.recuperiMin);
    (s.*m_setRecuperiMax)(i, r.recuperiMax);
}

// The braces call the ten-pointer constructor. frmSommaNumero uses this accessor with rows 0 to 9.
AccessoRighe AccessoRighe::sommaNumeri()
{
    using S = clsSistema;
    return {&S::CondAndSommaNumeriPuntiMin,       &S::CondAndSommaNumeriPuntiMax,
            &S::CondAndSommaNumeriRecuperiMin,    &S::CondAndSommaNumeriRecuperiMax,
            &S::CondAndSommaNumeriLivello,        &S::setCondAndSommaNumeriPuntiMin,
            &S::setCondAndSommaNumeriPuntiMax,    &S::setCondAndSommaNumeriRecuperiMin,
            &S::setCondAndSommaNumeriRecuperiMax, &S::setCondAndSommaNumeriLivello};
}

// With this accessor leggi(s, 4) calls CondAndPresenzeSuPuntiMin(4) and its four siblings, and
// scrivi(s, 4, r) begins with setCondAndPresenzeSuLivello(4, r.livello).
AccessoRighe AccessoRighe::presenzeSu()
{
    using S = clsSistema;
    return {&S::CondAndPresenzeSuPuntiMin,       &S::CondAndPresenzeSuPuntiMax,
            &S::CondAndPresenzeSuRecuperiMin,    &S::CondAndPresenzeSuRecuperiMax,
            &S::CondAndPresenzeSuLivello,        &S::setCondAndPresenzeSuPuntiMin,
            &S::setCondAndPresenzeSuPuntiMax,    &S::setCondAndPresenzeSuRecuperiMin,
            &S::setCondAndPresenzeSuRecuperiMax, &S::setCondAndPresenzeSuLivello};
}

AccessoRighe AccessoRighe::distanzeClassiche()
{
    using S = clsSistema;
    return {&S::CondAndDistanzeClassichePuntiMin,       &S::CondAndDistanzeClassichePuntiMax,
            &S::CondAndDistanzeClassicheRecuperiMin,    &S::CondAndDistanzeClassicheRecuperiMax,
            &S::CondAndDistanzeClassicheLivello,        &S::setCondAndDistanzeClassichePuntiMin,
            &S::setCondAndDistanzeClassichePuntiMax,    &S::setCondAndDistanzeClassicheRecuperiMin,
            &S::setCondAndDistanzeClassicheRecuperiMax, &S::setCondAndDistanzeClassicheLivello};
}

AccessoRighe AccessoRighe::distanzeTra()
{
    using S = clsSistema;
    return {&S::CondAndDistanzeTraPuntiMin,       &S::CondAndDistanzeTraPuntiMax,
            &S::CondAndDistanzeTraRecuperiMin,    &S::CondAndDistanzeTraRecuperiMax,
            &S::CondAndDistanzeTraLivello,        &S::setCondAndDistanzeTraPuntiMin,
            &S::setCondAndDistanzeTraPuntiMax,    &S::setCondAndDistanzeTraRecuperiMin,
            &S::setCondAndDistanzeTraRecuperiMax, &S::setCondAndDistanzeTraLivello};
}

// Getters and setters must name the same family, here as in the factories above: a mixed list
// would still compile, but would load a row from one condition and store it over another.
AccessoRighe AccessoRighe::baricentro()
{
    using S = clsSistema;
    return {&S::CondAndBaricentroPuntiMin,       &S::CondAndBaricentroPuntiMax,
            &S::CondAndBaricentroRecuperiMin,    &S::CondAndBaricentroRecuperiMax,
            &S::CondAndBaricentroLivello,        &S::setCondAndBaricentroPuntiMin,
            &S::setCondAndBaricentroPuntiMax,    &S::setCondAndBaricentroRecuperiMin,
            &S::setCondAndBaricentroRecuperiMax, &S::setCondAndBaricentroLivello};
}
