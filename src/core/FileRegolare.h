#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// Every file the program reads comes from outside. Only a regular file is opened: a pipe would
// block the program until someone writes to it, and a device such as /dev/zero never ends. A
// file larger than its format can be is refused before a byte is read, so that no reader fills
// memory or spins over a sparse file of gigabytes. Each reader passes the size its format
// allows; a refusal is meant to be answered like an unreadable file.
enum class EsitoFileRegolare {
    Aperto,
    Mancante,
    NonRegolare, // a folder, a pipe, a device, a socket
    TroppoGrande,
    NonApribile,
};

// Opens `file` (not yet open) for reading on `percorso` when that is a regular file of at most
// `dimensioneMassima` bytes. The check and the open look at the same file, so it cannot be
// swapped for a pipe in between; the file is therefore opened on its handle, and its
// fileName() stays empty: messages take the path the caller holds.
EsitoFileRegolare apriFileRegolare(QFile &file, const QString &percorso, qint64 dimensioneMassima);

// The whole content of a regular file of at most `dimensioneMassima` bytes, as long as it was
// when opened (what is appended later is not read); nothing when it cannot be opened or read.
std::optional<QByteArray> leggiFileRegolare(const QString &percorso, qint64 dimensioneMassima);
