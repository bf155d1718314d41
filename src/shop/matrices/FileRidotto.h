#pragma once

#include "core/EsitoSalvataggio.h"

#include <QByteArray>
#include <QString>

class clsSistemaRid;

// The .Cvr file of an immediate reduced system: 55 little-endian 4-byte records. Records 1-3
// are the game (20), the version (2) and the sub-version (1); then the matrix (ID, origin),
// the forecast and conditioned states of numbers 1..20, the Numerone (from version 2 on), play
// type, subscription, system and share cost (floats), shares, and the association kind with
// its three values. A version-1 file lacks the Numerone, the records after it standing one
// place earlier. Name, folder and matrix row are not in the file.

// The file's bytes for the document.
QByteArray byteFileRidotto(const clsSistemaRid &sistema);
// Writes the document to percorso; the old file survives a failure.
EsitoSalvataggio scriviFileRidotto(const clsSistemaRid &sistema, const QString &percorso);

enum class EsitoFileRidotto {
    Letto,
    GiocoIncompatibile,
    VersioneSuperiore,
    VersioneIncompatibile,
    Illeggibile
};

// Empties the document, names it and its folder after the path, and reads the file into it, which
// becomes the document's own file. Records the file lacks leave the empty document's values; a refused or
// unreadable file leaves the document empty. A missing file is never created.
EsitoFileRidotto leggiFileRidotto(clsSistemaRid &sistema, const QString &percorso);
// The same on the file's bytes; name and folder are left empty.
EsitoFileRidotto leggiByteRidotto(clsSistemaRid &sistema, const QByteArray &dati);
// What the user is told of a file that was not read: the text and the box's title.
QString messaggioFileRidotto(EsitoFileRidotto esito, const QString &percorso);
QString titoloFileRidotto(EsitoFileRidotto esito);
