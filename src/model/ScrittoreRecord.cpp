/*
 * Appends values to one byte buffer, each encoding passing through lungo, so the order of the
 * calls is the order of the records.
 */
#include "model/ScrittoreRecord.h"

#include "core/Testo1252.h"
#include "model/NumeroSpezzato.h"

#include <QtEndian>

#include <bit>

void ScrittoreRecord::lungo(int32_t v)
{
    char byte[4];
    qToLittleEndian(v, byte);
    m_dati.append(byte, 4);
}

void ScrittoreRecord::singolo(float v)
{
    lungo(std::bit_cast<int32_t>(v));
}

void ScrittoreRecord::doppio(double v)
{
    int32_t hi = 0;
    int32_t lo = 0;
    mkzNumeroSpezza(v, hi, lo);
    lungo(hi);
    lungo(lo);
}

void ScrittoreRecord::stringa(const QString &v)
{
    const QByteArray codici = in1252(v);
    lungo(int32_t(codici.size()));
    // The cast to uint8_t keeps high codes positive: byte 0xE8 becomes record 232, not -24.
    for (char c : codici)
        lungo(uint8_t(c));
}
