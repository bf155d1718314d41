#pragma once

#include "archive/LettoreArchivio.h"
#include "archive/RecordEstrazione.h"

#include <QString>

#include <cstdint>
#include <optional>

// One draw of the archive read by its place, as the draw entry panels move through the archive
// one record at a time, with the number of draws the file held when it was read.
struct EstrazioneInArchivio
{
    RecordEstrazione estrazione;
    int32_t numeroEstrazioni = 0;

    // Draw indice (1 = the oldest); nullopt when the file cannot be opened or read, or holds
    // no such draw. The file is opened and closed again for every read.
    static std::optional<EstrazioneInArchivio> leggi(int32_t indice,
                                                     const QString &percorso = percorsoArchivioEstrazioni());
};

// The newest draw of the archive; nothing when it cannot be read or holds no draw.
std::optional<RecordEstrazione> UltimaEstrazione(const QString &percorso = percorsoArchivioEstrazioni());
