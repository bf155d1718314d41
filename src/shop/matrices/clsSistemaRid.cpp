#include "shop/matrices/clsSistemaRid.h"

#include "core/Globali.h"
#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniFile.h"

clsSistemaRid::clsSistemaRid()
{
    AzzeraSistema();
    m_tempFile = mkzFileTemporaneoNome();
}

clsSistemaRid::~clsSistemaRid()
{
    rimuoviTemporaneo(m_tempFile);
}

void clsSistemaRid::setTempFile(const QString &percorso)
{
    if (percorso == m_tempFile)
        return;
    rimuoviTemporaneo(m_tempFile);
    m_tempFile = percorso;
}

void clsSistemaRid::AzzeraSistema()
{
    m_pronostico.fill(0);
    m_condizionati.fill(0);
    m_nomeSistema.clear();
    m_percorsoSistema = gPathDefault;
    m_quote = 0;
    m_costoQuota = 0;
    m_costoSistema = 0;
    m_tempRiga = 0;
    m_numerone = 0;
    m_giocataVolte = 0;
    AzzeraAssociazione();
    m_giocataImporto = gCostoColonnaTipo;
}

int16_t clsSistemaRid::Condizionati(int i) const
{
    return numeroValido(i) ? m_condizionati[std::size_t(i)] : 0;
}

void clsSistemaRid::setCondizionati(int i, int16_t valore)
{
    if (numeroValido(i))
        m_condizionati[std::size_t(i)] = valore;
}

void clsSistemaRid::SettaID(int32_t id, uint8_t tipo)
{
    if (id == m_id && tipo == m_tipo)
        return;
    m_condizionati.fill(0);
    m_id = id;
    m_tipo = tipo;
    m_quote = 0;
    m_costoQuota = 0;
    m_tempRiga = 0;
    m_costoSistema = 0;
}

int16_t clsSistemaRid::Pronostico(int i) const
{
    return numeroValido(i) ? m_pronostico[std::size_t(i)] : 0;
}

void clsSistemaRid::setPronostico(int i, int16_t valore)
{
    if (numeroValido(i))
        m_pronostico[std::size_t(i)] = valore;
}
