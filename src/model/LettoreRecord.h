#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// Reads a file of 4-byte little-endian records in order. Reading past the end fails: the
// reader then stays failed and every further read gives 0, so a caller may check once at
// its next decision point.
class LettoreRecord
{
public:
    explicit LettoreRecord(const QByteArray &dati) : m_dati(dati) {}

    int32_t lungo();
    // The record as a 16-bit value; a record outside -32,768..32,767 fails the reading.
    int16_t intero();
    bool booleano() { return lungo() != 0; }
    float singolo();
    double doppio();
    // A length that the remaining records cannot hold fails the reading.
    QString stringa();

    bool ok() const { return m_ok; }
    void fallisci() { m_ok = false; }
    qsizetype recordRimasti() const { return (m_dati.size() - m_posizione) / 4; }

private:
    const QByteArray &m_dati;
    qsizetype m_posizione = 0;
    bool m_ok = true;
};
