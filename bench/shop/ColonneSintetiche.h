#pragma once

#include "core/Colonna.h"
#include "shop/automatic/clsBancoGenerati.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <cstdint>

// A generation of automatic systems of catalogue row 1, all of the numbers 1 to 12, whose
// temporary file holds colonne different 10-number columns for each system.
inline void generazioneSintetica(clsBancoGenerati &generati, int32_t sistemi, int32_t colonne)
{
    generati.Init(sistemi);
    QByteArray dati;
    dati.reserve(qsizetype(sistemi) * colonne * 4);
    uint32_t m = 0;
    for (int32_t k = 1; k <= sistemi; ++k) {
        generati.setRigaSistema(k, 1);
        generati.setPronostico(k, 1, 0x3FF);
        generati.setPronostico(k, 2, 0x3);
        for (int32_t c = 0; c < colonne; ++c) {
            do
                ++m;
            while (__builtin_popcount(m & 0xFFFFF) != 10);
            char record[4];
            qToLittleEndian(colonnaDaParole(uint16_t(m & 0x3FF), uint16_t((m >> 10) & 0x3FF)), record);
            dati.append(record, 4);
        }
    }
    QFile f(generati.TempFile());
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size())
        qFatal("temporary file not written");
}
