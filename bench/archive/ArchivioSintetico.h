#pragma once

#include "archive/RecordEstrazione.h"
#include "core/Casuale.h"
#include "core/Globali.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

// A synthetic archive of the given number of draws, ten different numbers and a Numerone each, one
// draw an hour from 2013 on, written into a folder of its own that becomes the archive folder.
struct ArchivioSintetico
{
    QTemporaryDir cartella;

    explicit ArchivioSintetico(int estrazioni)
    {
        gArchivioPath = cartella.path() + QLatin1Char('/');
        Casuale g;
        g.riavvia(7);
        QByteArray b;
        QDateTime momento(QDate(2013, 1, 21), QTime(7, 0));
        for (int k = 1; k <= estrazioni; ++k) {
            RecordEstrazione r;
            r.Numero = k;
            r.Giorno = uint8_t(momento.date().day());
            r.Mese = uint8_t(momento.date().month());
            r.Anno = int16_t(momento.date().year());
            r.Ora = uint8_t(momento.time().hour());
            Colonna presi = 0;
            for (int i = 1; i <= 10; ++i) {
                int n = 0;
                do
                    n = g.scelta(20);
                while (contieneNumero(presi, n));
                presi |= bitNumero(n);
                r.Numeri[std::size_t(i)] = uint8_t(n);
            }
            r.Numeri[11] = uint8_t(g.scelta(20));
            r.Vincita9 = 100;
            b += r.codifica();
            momento = momento.addSecs(3600);
        }
        QFile f(cartella.filePath(QStringLiteral("Estrazioni.dat")));
        f.open(QIODevice::WriteOnly);
        f.write(b);
    }
};
