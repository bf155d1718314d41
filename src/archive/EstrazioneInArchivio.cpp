/*
 * Reads a single fixed-length record straight from its position in the archive file. Both public
 * functions go through leggiAlPosto and differ in the callable that chooses the place, which
 * receives the draw count so that the newest draw is found from the same open file it is read
 * from.
 */
#include "archive/EstrazioneInArchivio.h"

#include "core/FileRegolare.h"
#include "core/StatisticheArchivio.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace {

// The draw at the place posto picks from the file's draw count; a place outside 1..count is no
// draw.
template <typename Posto>
std::optional<EstrazioneInArchivio> leggiAlPosto(const QString &percorso, Posto posto)
{
    QFile file;
    if (apriFileRegolare(file, percorso, EstrazioniMassimeArchivio * RecordEstrazione::Lunghezza) !=
        EsitoFileRegolare::Aperto)
        return std::nullopt;
    // Whole records only: a partial record at the end of the file is not counted.
    const qint64 totale = file.size() / RecordEstrazione::Lunghezza;
    const qint64 indice = posto(totale);
    // Also covers an empty file, where UltimaEstrazione asks for place 0.
    if (indice < 1 || indice > totale)
        return std::nullopt;
    // Places count from 1, so draw 1 starts at byte 0.
    if (!file.seek((indice - 1) * RecordEstrazione::Lunghezza))
        return std::nullopt;
    const QByteArray byte = file.read(RecordEstrazione::Lunghezza);
    if (byte.size() != RecordEstrazione::Lunghezza)
        return std::nullopt;
    EstrazioneInArchivio letta;
    letta.estrazione = RecordEstrazione::leggi(byte.constData());
    // Capped because the file's count is 64-bit and the field 32-bit.
    letta.numeroEstrazioni = int32_t(std::min<qint64>(totale, std::numeric_limits<int32_t>::max()));
    return letta;
}

} // namespace

std::optional<EstrazioneInArchivio> EstrazioneInArchivio::leggi(int32_t indice, const QString &percorso)
{
    return leggiAlPosto(percorso, [indice](qint64) { return qint64(indice); });
}

std::optional<RecordEstrazione> UltimaEstrazione(const QString &percorso)
{
    const std::optional<EstrazioneInArchivio> ultima =
        leggiAlPosto(percorso, [](qint64 totale) { return totale; });
    if (!ultima)
        return std::nullopt;
    return ultima->estrazione;
}
