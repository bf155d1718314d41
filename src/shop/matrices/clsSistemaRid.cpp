#include "shop/matrices/clsSistemaRid.h"

#include "core/Globali.h"
#include "core/mkzFunzioniFile.h"

#include <QFile>

clsSistemaRid::clsSistemaRid()
{
    AzzeraSistema();
    m_tempFile = mkzFileTemporaneoNome();
}

clsSistemaRid::~clsSistemaRid()
{
    QFile::remove(m_tempFile);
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
    m_zodiaco = 0;
    m_umore = 0;
    m_mercante = 0;
    m_giocataVolte = 0;
    m_zodiacoImmagineLeft = 5;
    m_zodiacoImmagineRight = 6;
    m_umoreImmagine = 1;
    m_mercanteImmagine = 1;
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

void clsSistemaRid::setZodiaco(int32_t v)
{
    if (v > 12)
        return;
    m_zodiaco = v;
    if (v > 0) {
        m_umore = 0;
        m_mercante = 0;
    }
}

void clsSistemaRid::setZodiacoImmagineLeft(int32_t v)
{
    if (v >= 0 && v <= 8)
        m_zodiacoImmagineLeft = v;
}

void clsSistemaRid::setZodiacoImmagineRight(int32_t v)
{
    if (v >= 0 && v <= 8)
        m_zodiacoImmagineRight = v;
}

void clsSistemaRid::setUmore(int32_t v)
{
    m_umore = v;
    if (v > 0) {
        m_zodiaco = 0;
        m_mercante = 0;
    }
}

void clsSistemaRid::setMercante(int32_t v)
{
    m_mercante = v;
    if (v > 0) {
        m_zodiaco = 0;
        m_umore = 0;
    }
}

int32_t clsSistemaRid::Associazione() const
{
    if (m_zodiaco > 0)
        return 1;
    if (m_umore > 0)
        return 2;
    return m_mercante > 0 ? 3 : 0;
}
