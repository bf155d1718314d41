#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Builds a file of 4-byte little-endian records, one value a record, in the encodings the
// system file uses.
class ScrittoreRecord
{
public:
    void lungo(int32_t v);
    // A 16-bit value, sign-extended to the whole record.
    void intero(int16_t v) { lungo(v); }
    // -1 for true, 0 for false.
    void booleano(bool v) { lungo(v ? -1 : 0); }
    void singolo(float v);
    // Two records, hi then lo.
    void doppio(double v);
    // The length, then one record per character, its Windows-1252 code.
    void stringa(const QString &v);

    void riserva(qsizetype record) { m_dati.reserve(record * 4); }
    const QByteArray &dati() const { return m_dati; }

private:
    QByteArray m_dati;
};
