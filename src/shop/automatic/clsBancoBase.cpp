/*
 * Resets the settings to their defaults and keeps access to the number flags within 1..20.
 */
#include "shop/automatic/clsBancoBase.h"

#include "core/Globali.h"

void clsBancoBase::AzzeraSistema()
{
    m_pronostico.fill(1);
    // The fill also set the unused entry 0, which is put back to 0.
    m_pronostico[0] = 0;
    m_picchetto = 1;
    m_numerone = 0;
    m_nomeSistema.clear();
    m_percorsoSistema = gPathDefault;
    m_giocataImporto = gCostoColonnaTipo;
    m_giocataVolte = 0;
}

int16_t clsBancoBase::Pronostico(int Index) const
{
    return Index >= 1 && Index <= 20 ? m_pronostico[std::size_t(Index)] : 0;
}

void clsBancoBase::setPronostico(int Index, int16_t v)
{
    if (Index >= 1 && Index <= 20)
        m_pronostico[std::size_t(Index)] = v;
}
