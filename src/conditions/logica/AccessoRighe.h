#pragma once

#include "conditions/logica/RigaIntervallo.h"

class clsSistema;

// Where a range condition's rows live in the system document: the five indexed Gets and Lets
// of one family (Somma Numeri by row, Presenze su Posizione by position, ...).
class AccessoRighe
{
public:
    using Get = int32_t (clsSistema::*)(int) const;
    using Set = void (clsSistema::*)(int, int32_t);

    AccessoRighe(Get puntiMin, Get puntiMax, Get recuperiMin, Get recuperiMax, Get livello, Set setPuntiMin,
                 Set setPuntiMax, Set setRecuperiMin, Set setRecuperiMax, Set setLivello);

    RigaIntervallo leggi(const clsSistema &sistema, int indice) const;
    // The level first, then the four bounds.
    void scrivi(clsSistema &sistema, int indice, const RigaIntervallo &riga) const;

    // The families the range editors edit.
    static AccessoRighe sommaNumeri();
    static AccessoRighe presenzeSu();
    static AccessoRighe distanzeClassiche();
    static AccessoRighe distanzeTra();
    static AccessoRighe baricentro();

private:
    Get m_puntiMin, m_puntiMax, m_recuperiMin, m_recuperiMax, m_livello;
    Set m_setPuntiMin, m_setPuntiMax, m_setRecuperiMin, m_setRecuperiMax, m_setLivello;
};
