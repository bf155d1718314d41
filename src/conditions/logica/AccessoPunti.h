#pragma once

#include "conditions/logica/ImpostazionePunti.h"

#include <functional>

class clsSistema;

// Where one selector's setting lives in the system document: its three Gets and Lets, bound
// to an index where the setting has one. Writing sets the accepted mask, then the recovery
// mask, then the level, the order in which the editors store them.
class AccessoPunti
{
public:
    using Get = int32_t (clsSistema::*)() const;
    using Set = void (clsSistema::*)(int32_t);
    using GetIndice = int32_t (clsSistema::*)(int) const;
    using SetIndice = void (clsSistema::*)(int, int32_t);

    AccessoPunti(Get punti, Get recuperi, Get livello, Set setPunti, Set setRecuperi, Set setLivello);
    AccessoPunti(GetIndice punti, GetIndice recuperi, GetIndice livello, SetIndice setPunti,
                 SetIndice setRecuperi, SetIndice setLivello, int indice);

    ImpostazionePunti leggi(const clsSistema &sistema) const { return m_leggi(sistema); }
    void scrivi(clsSistema &sistema, const ImpostazionePunti &valore) const { m_scrivi(sistema, valore); }

private:
    std::function<ImpostazionePunti(const clsSistema &)> m_leggi;
    std::function<void(clsSistema &, const ImpostazionePunti &)> m_scrivi;
};
