/*
 * Keeps a sign, a mood and an image from standing together: a value above 0 zeroes the two rivals,
 * while storing 0 leaves them alone.
 */
#include "model/DocumentoConAssociazione.h"

void DocumentoConAssociazione::setZodiaco(int32_t v)
{
    // Returning early on an unchanged sign skips no clearing, since the sign zeroed its rivals
    // when it was stored.
    if (v > 12 || v == m_zodiaco)
        return;
    m_zodiaco = v;
    if (v > 0)
        m_umore = m_mercante = 0;
}

void DocumentoConAssociazione::setZodiacoImmagineLeft(int32_t v)
{
    if (v >= 0 && v <= 8)
        m_zodiacoImmagineLeft = v;
}

void DocumentoConAssociazione::setZodiacoImmagineRight(int32_t v)
{
    if (v >= 0 && v <= 8)
        m_zodiacoImmagineRight = v;
}

void DocumentoConAssociazione::setUmore(int32_t v)
{
    m_umore = v;
    if (v > 0)
        m_zodiaco = m_mercante = 0;
}

void DocumentoConAssociazione::setMercante(int32_t v)
{
    m_mercante = v;
    if (v > 0)
        m_zodiaco = m_umore = 0;
}

int32_t DocumentoConAssociazione::Associazione() const
{
    if (m_zodiaco > 0)
        return 1;
    if (m_umore > 0)
        return 2;
    return m_mercante > 0 ? 3 : 0;
}

void DocumentoConAssociazione::AzzeraAssociazione()
{
    // The pictures are restored here too; the setters' clearing leaves them as they are.
    m_zodiaco = 0;
    m_zodiacoImmagineLeft = 5;
    m_zodiacoImmagineRight = 6;
    m_umore = 0;
    m_umoreImmagine = 1;
    m_mercante = 0;
    m_mercanteImmagine = 1;
}
