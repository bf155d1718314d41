/*
 * Decodes numbers and text from four-byte records, one value after another. Only lungo touches the
 * bytes and moves the position; the other reads are built on it and so inherit its failed state.
 */
#include "model/LettoreRecord.h"

#include "core/Testo1252.h"
#include "model/NumeroSpezzato.h"

#include <QtEndian>

#include <bit>

int32_t LettoreRecord::lungo()
{
    if (!m_ok || m_dati.size() - m_posizione < 4) {
        m_ok = false;
        return 0;
    }
    const int32_t v = qFromLittleEndian<int32_t>(m_dati.constData() + m_posizione);
    m_posizione += 4;
    return v;
}

int16_t LettoreRecord::intero()
{
    const int32_t v = lungo();
    if (v < -32768 || v > 32767) {
        m_ok = false;
        return 0;
    }
    return int16_t(v);
}

float LettoreRecord::singolo()
{
    return std::bit_cast<float>(lungo());
}

double LettoreRecord::doppio()
{
    // Two statements fix the order: as arguments of one call, the reads could happen lo first.
    const int32_t hi = lungo();
    const int32_t lo = lungo();
    return mkzNumeroUnisci(hi, lo);
}

QString LettoreRecord::stringa()
{
    const int32_t lunghezza = lungo();
    // Checked before allocating: with 10 records left, a length of 11 fails here.
    if (lunghezza < 0 || lunghezza > recordRimasti()) {
        m_ok = false;
        return QString();
    }
    QByteArray codici(lunghezza, Qt::Uninitialized);
    for (int32_t i = 0; i < lunghezza; ++i) {
        const int32_t codice = lungo();
        if (codice < 0 || codice > 255) {
            m_ok = false;
            return QString();
        }
        codici[i] = char(codice);
    }
    return da1252(codici);
}
