/*
 * Lays out a small matrices folder for a test: records are built in memory, then written as an
 * index or as matrix files under the names the store itself gives them. The remaining helpers read
 * and write raw bytes, for tests that compare or prepare whole files.
 */
#pragma once

#include "engine/riduzione/IndiceMatrici.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// A matrices folder written by the test through the store's own codec, whose bytes have tests
// of their own.
inline RecordMatrice recordProva(int32_t id, int tipoGiocata, int estratti, int garanzia, int vincite,
                                 int numeri, int condizionati = 0, const QByteArray &condizione = {},
                                 int32_t colonne = 1)
{
    // The int parameters spare callers the casts; values must fit in a byte, as they are narrowed
    // here.
    RecordMatrice r;
    r.id = id;
    r.tipoGiocata = uint8_t(tipoGiocata);
    r.estratti = uint8_t(estratti);
    r.garanzia = uint8_t(garanzia);
    r.garanziaNumero = uint8_t(vincite);
    r.numeri = uint8_t(numeri);
    r.numeriCondizionati = uint8_t(condizionati);
    r.condizione = condizione;
    r.colonne = colonne;
    return r;
}

inline QString percorsoIndice(const QString &cartella, uint8_t origine)
{
    // Any origin other than MatriceUtente selects the distributed index.
    return QDir(cartella).filePath(origine == MatriceUtente ? nomeIndiceMatriciUtente
                                                            : nomeIndiceMatriciDistribuite);
}

inline void scriviIndiceProva(const QString &cartella, uint8_t origine,
                              const std::vector<RecordMatrice> &record)
{
    // A failed ASSERT leaves this helper alone, and the calling test goes on with its next
    // statement.
    ASSERT_TRUE(scriviIndiceMatrici(percorsoIndice(cartella, origine), record));
}

inline void scriviMatriceProva(const QString &cartella, uint8_t origine, int32_t id,
                               const std::vector<RigaMatrice> &righe)
{
    ASSERT_TRUE(scriviRigheMatrice(QDir(cartella).filePath(nomeFileMatrice(origine, id)), righe));
}

inline QByteArray contenutoFile(const QString &percorso)
{
    QFile f(percorso);
    // The marker keeps a file that cannot be opened distinct from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
}

inline void scriviFileProva(const QString &percorso, const QByteArray &dati)
{
    // WriteOnly empties an existing file first, so no old bytes remain after shorter data.
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

// The bytes of a file of 4-byte little-endian records, one value a record.
inline QByteArray daRecord(const std::vector<int32_t> &record)
{
    QByteArray b;
    for (int32_t v : record) {
        // The byte order is set explicitly, so the expected bytes are the same on any host.
        char byte[4];
        qToLittleEndian(v, byte);
        b.append(byte, 4);
    }
    return b;
}
