/*
 * Steps a 24-bit state and scales it into numbers; both restarts write the same state that
 * prossimo then advances.
 */
#include "core/Casuale.h"

#include <QTime>
#include <bit>
#include <cmath>

namespace {
constexpr uint32_t maschera24 = 0xFFFFFF;
}

Casuale &Casuale::globale()
{
    static Casuale generatore;
    return generatore;
}

void Casuale::riavviaDaOrologio()
{
    const double secondi = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    const uint64_t bit = std::bit_cast<uint64_t>(secondi);
    const uint32_t alto = uint32_t(bit >> 32);
    // Only bits 8 to 23 are replaced, so the low byte of the earlier state carries over.
    m_stato = (m_stato & 0xFF0000FF) | (((alto ^ (alto >> 16)) & 0xFFFF) << 8);
    m_stato &= maschera24;
}

void Casuale::riavvia(double valore)
{
    const uint32_t bit = std::bit_cast<uint32_t>(float(valore));
    m_stato = (bit + (bit >> 24)) & maschera24;
}

float Casuale::prossimo()
{
    m_stato = (m_stato * 0x43FD43FDu + 0xC39EC3u) & maschera24;
    return float(m_stato) / 16777216.0f;
}

int Casuale::scelta(int n)
{
    // With n = 6 and a draw of 0.5, floor(3 + 1) gives 4.
    return int(std::floor(double(n) * double(prossimo()) + 1.0));
}
