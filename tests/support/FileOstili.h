#pragma once

#include <QString>

#include <vector>

// What a reader may be handed in place of its file, each of which must be refused at once:
// a named pipe nobody writes to (opening it would wait forever), a link to /dev/zero (reading
// it never ends) and a sparse file larger than the reader's format allows (reading it would
// fill memory).
enum class FileOstile { Pipe, Zero, Sparso };

inline const std::vector<FileOstile> &fileOstili()
{
    static const std::vector<FileOstile> tutti{FileOstile::Pipe, FileOstile::Zero, FileOstile::Sparso};
    return tutti;
}

const char *nomeFileOstile(FileOstile tipo);

// Puts one at `percorso`, replacing what was there; a sparse file is `dimensioneSparso` bytes
// long and takes no room on disk. Only for paths the code under test reads: a save through the
// link to /dev/zero would replace the device itself when the tests run as root.
void creaFileOstile(const QString &percorso, FileOstile tipo, qint64 dimensioneSparso);

// A socket left at percorso, as a program that listened there and ended leaves it; false where none
// could be made there.
bool socketA(const QString &percorso);
