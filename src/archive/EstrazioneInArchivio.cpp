#include "archive/EstrazioneInArchivio.h"

#include "core/FileRegolare.h"
#include "core/StatisticheArchivio.h"

#include <QFile>

#include <algorithm>
#include <limits>

std::optional<EstrazioneInArchivio> EstrazioneInArchivio::leggi(int32_t indice, const QString &percorso)
{
    QFile file;
    if (apriFileRegolare(file, percorso, EstrazioniMassimeArchivio * RecordEstrazione::Lunghezza) !=
        EsitoFileRegolare::Aperto)
        return std::nullopt;
    const qint64 totale = file.size() / RecordEstrazione::Lunghezza;
    if (indice < 1 || indice > totale)
        return std::nullopt;
    if (!file.seek(qint64(indice - 1) * RecordEstrazione::Lunghezza))
        return std::nullopt;
    const QByteArray byte = file.read(RecordEstrazione::Lunghezza);
    if (byte.size() != RecordEstrazione::Lunghezza)
        return std::nullopt;
    EstrazioneInArchivio letta;
    letta.estrazione = RecordEstrazione::leggi(byte.constData());
    letta.numeroEstrazioni = int32_t(std::min<qint64>(totale, std::numeric_limits<int32_t>::max()));
    return letta;
}
