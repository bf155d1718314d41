/*
 * Fills the fields from the records in order and remembers problems instead of throwing, so a walk
 * can go on and be judged once at the end. An early end, a refused value and a failed format test
 * are kept apart, and esito() ranks them.
 */
#include "shop/matrices/CampiFileNegozio.h"

#include <bit>
#include <cmath>

bool LetturaCampi::prossimo(int32_t &v)
{
    if (m_record.recordRimasti() == 0) {
        m_corto = true;
        v = 0;
        return false;
    }
    v = m_record.lungo();
    return true;
}

void LetturaCampi::controlla(int64_t v, int64_t minimo, int64_t massimo)
{
    if (v < minimo || v > massimo)
        m_rifiutato = true;
}

void LetturaCampi::lungo(int32_t &v)
{
    prossimo(v);
}

void LetturaCampi::lungo(int32_t &v, int32_t minimo, int32_t massimo)
{
    if (prossimo(v))
        controlla(v, minimo, massimo);
}

void LetturaCampi::corto(int16_t &v, int16_t minimo, int16_t massimo)
{
    int32_t letto = 0;
    if (prossimo(letto))
        controlla(letto, minimo, massimo);
    v = int16_t(letto);
}

void LetturaCampi::byte(uint8_t &v)
{
    int32_t letto = 0;
    if (prossimo(letto))
        controlla(letto, 0, 255);
    v = uint8_t(letto);
}

void LetturaCampi::singolo(float &v)
{
    int32_t letto = 0;
    if (prossimo(letto) && !std::isfinite(std::bit_cast<float>(letto)))
        m_rifiutato = true;
    v = std::bit_cast<float>(letto);
}

bool LetturaCampi::richiede(bool condizione, EsitoFileNegozio esito)
{
    // A value refused earlier stops the walk without setting m_esito, so esito() then reports
    // Illeggibile. A first failed test is not overwritten by later ones.
    if (m_rifiutato || m_esito != EsitoFileNegozio::Letto)
        return false;
    if (!condizione)
        m_esito = esito;
    return condizione;
}

EsitoFileNegozio LetturaCampi::esito() const
{
    if (m_esito != EsitoFileNegozio::Letto)
        return m_esito;
    // A file of 14 bytes is refused for its length, not being a multiple of 4.
    if (m_rifiutato || m_corto || m_record.recordRimasti() != 0 || m_dati.size() % 4 != 0)
        return EsitoFileNegozio::Illeggibile;
    return EsitoFileNegozio::Letto;
}
