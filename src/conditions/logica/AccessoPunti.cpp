/*
 * Wraps the accessors of one setting in two functions, one that gathers the two masks and the
 * level into an ImpostazionePunti and one that stores them back. The constructors differ only in
 * passing an index along, so callers use leggi and scrivi alike for both kinds.
 */
#include "conditions/logica/AccessoPunti.h"

#include "model/clsSistema.h"

AccessoPunti::AccessoPunti(Get punti, Get recuperi, Get livello, Set setPunti, Set setRecuperi,
                           Set setLivello)
    : m_leggi([=](const clsSistema &s) {
          return ImpostazionePunti{(s.*punti)(), (s.*recuperi)(), (s.*livello)()};
      }),
      m_scrivi([=](clsSistema &s, const ImpostazionePunti &v) {
          (s.*setPunti)(v.punti);
          (s.*setRecuperi)(v.recuperi);
          (s.*setLivello)(v.livello);
      })
{}

AccessoPunti::AccessoPunti(GetIndice punti, GetIndice recuperi, GetIndice livello, SetIndice setPunti,
                           SetIndice setRecuperi, SetIndice setLivello, int indice)
    : m_leggi([=](const clsSistema &s) {
          // The index is captured by value with the member pointers.
          return ImpostazionePunti{(s.*punti)(indice), (s.*recuperi)(indice), (s.*livello)(indice)};
      }),
      m_scrivi([=](clsSistema &s, const ImpostazionePunti &v) {
          (s.*setPunti)(indice, v.punti);
          (s.*setRecuperi)(indice, v.recuperi);
          (s.*setLivello)(indice, v.livello);
      })
{}
