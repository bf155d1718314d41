/*
 * Loads the column records in one read and masks each to the number bits; letto stays false if
 * opening or reading falls short.
 */
#include "engine/sorgenti/ColonneDaDisco.h"

#include <QFile>
#include <QtEndian>

ColonneDaDisco ColonneDaDisco::leggi(const QString &percorso)
{
    ColonneDaDisco d;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return d;
    // A 40-byte file has 10 records, so 7 columns. With none before the trailer, the result is
    // empty but still counts as read.
    const qint64 record = file.size() / 4 - 3;
    if (record > 0) {
        const QByteArray dati = file.read(record * 4);
        if (dati.size() != record * 4)
            return d;
        d.colonne.reserve(size_t(record));
        for (qint64 r = 0; r < record; ++r)
            d.colonne.push_back(qFromLittleEndian<uint32_t>(dati.constData() + r * 4) & mascheraNumeri);
    }
    d.letto = true;
    return d;
}
