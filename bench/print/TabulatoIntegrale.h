#pragma once

#include "core/Globali.h"
#include "print/preview/DatiAnteprima.h"
#include "print/preview/mkzFunzioniVP.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdint>

// The largest columns listing: every set of 10 numbers out of 20 (184,756 columns) on print profile 3
// with 15 slips a row.

// Writes those columns as a column file with its trailer.
inline void scriviColonneIntegrali(const QString &percorso)
{
    QByteArray dati;
    dati.reserve(184756 * 4 + 12);
    for (uint32_t m = 0; m < (1u << 20); ++m) {
        if (__builtin_popcount(m) != 10)
            continue;
        uchar r[4];
        qToLittleEndian<uint16_t>(uint16_t(m & 0x3FF), r);
        qToLittleEndian<uint16_t>(uint16_t(m >> 10), r + 2);
        dati.append(reinterpret_cast<const char *>(r), 4);
    }
    dati.append(QByteArray(8, '\0')).append(char(1)).append(char(0)).append(char(0)).append(char(0));
    QFile f(percorso);
    if (f.open(QIODevice::WriteOnly))
        f.write(dati);
}

// The column file, written once in a temporary folder for the whole run.
inline const QString &fileColonneIntegrali()
{
    static QTemporaryDir cartella;
    static const QString percorso = [] {
        const QString p = cartella.filePath(QStringLiteral("Integrale.Cvc"));
        scriviColonneIntegrali(p);
        return p;
    }();
    return percorso;
}

// Print profile 3 as the listing is printed with it: the profile's defaults, 15 slips a row.
inline void profiloTabulatoIntegrale()
{
    VPLeggiImpostazioniPredefinite(gImpostazioniVP[3]);
    gIntestazioneTesto[3] = true;
    gDatiProspetto[3] = true;
    gTabelleIntere[3] = true;
    gColonnePerSchedina[3] = 1;
    gSchedinaPerRiga[3] = 15;
    gTabelleStile[3] = 0;
}

// The listing's data as its preview has them before the document is built.
inline void datiTabulatoIntegrale(DatiAnteprima &a)
{
    profiloTabulatoIntegrale();
    a.ProfiloStampa = 3;
    a.NomeSistema = QStringLiteral("Integrale");
    a.NomeFile = fileColonneIntegrali();
    a.Impostazioni = gImpostazioniVP[3];
    VPApplicaImpostazioni(a.vp, a.Impostazioni);
}
