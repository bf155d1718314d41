/*
 * Keeps a small table of dates in one byte array. The whole file is loaded at once, single records
 * are read or set in memory, and nothing reaches the disk until scrivi is called.
 */
#include "core/avvio/RecordAggiornamenti.h"

#include "core/FileRegolare.h"
#include "core/SalvaFile.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

constexpr int dimensioneRecord = 8;
// Days from 30 December 1899 that still fall inside the calendar of the dates we write.
constexpr double giorniMassimi = 3.0e6;

} // namespace

RecordAggiornamenti::RecordAggiornamenti(QByteArray byte) : m_byte(std::move(byte)) {}

bool RecordAggiornamenti::leggi(const QString &percorso)
{
    const auto letti = leggiFileRegolare(percorso, DimensioneMassima);
    m_byte = letti.value_or(QByteArray());
    return letti.has_value();
}

double RecordAggiornamenti::data(int n) const
{
    // Widening to 64 bits keeps the product from overflowing for a large n. Record 551 takes bytes
    // 4400 to 4407, so it needs at least 4408 bytes.
    if (n < 1 || qint64(n) * dimensioneRecord > m_byte.size())
        return 0;
    const quint64 bit = qFromLittleEndian<quint64>(m_byte.constData() + qint64(n - 1) * dimensioneRecord);
    double valore = 0;
    std::memcpy(&valore, &bit, sizeof valore);
    if (!std::isfinite(valore) || std::fabs(valore) > giorniMassimi)
        return 0;
    return valore;
}

bool RecordAggiornamenti::impostaData(int n, double data)
{
    if (n < 1 || n > RecordMassimo)
        return false;
    const qint64 fine = qint64(n) * dimensioneRecord;
    // The padding is zero bytes, which data reads back as 0, the same as a record never written.
    if (m_byte.size() < fine)
        m_byte.append(QByteArray(fine - m_byte.size(), '\0'));
    quint64 bit = 0;
    std::memcpy(&bit, &data, sizeof bit);
    qToLittleEndian(bit, m_byte.data() + fine - dimensioneRecord);
    return true;
}

bool RecordAggiornamenti::scrivi(const QString &percorso) const
{
    return salvaFileIntero(percorso, m_byte).riuscito();
}
