/*
 * Prices a slip from its first column and loads a temporary file of 4-byte column records.
 */
#include "shop/matrices/PezzoSchedine.h"

#include "core/Globali.h"
#include "core/Tabelle.h"

#include <QFile>
#include <QtEndian>

double prezzoSchedine(const std::vector<Colonna> &colonne, int32_t vinciCon)
{
    // Only the first column is looked at, so the columns are taken to be of equal size.
    const double singole =
        colonne.empty() ? 0 : gColonneIntegrali[std::size_t(quantiNumeri(colonne.front()))];
    const double prezzo = singole * double(gCostoColonna);
    return vinciCon == 2 ? prezzo * 2 : prezzo;
}

bool leggiRecordTemporanei(const QString &percorso, int64_t record, std::vector<Colonna> &colonne)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly) || file.size() != record * 4)
        return false;
    const QByteArray dati = file.readAll();
    // Checked again because a read can stop short; until here colonne is untouched.
    if (dati.size() != record * 4)
        return false;
    colonne.resize(std::size_t(record));
    for (int64_t i = 0; i < record; ++i)
        colonne[std::size_t(i)] = qFromLittleEndian<uint32_t>(dati.constData() + i * 4) & mascheraNumeri;
    return true;
}
