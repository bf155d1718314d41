#pragma once

#include "ProcessoFiglio.h"

#include <QByteArray>
#include <QString>

#include <functional>

// A disk that fails a write, in a child process so that nothing of it reaches the other tests:
// the folder becomes a small file system of its own (full once the preparation has filled it,
// made read-only after the preparation, or made a folder where files can only be added: none
// renamed or removed), or the process gets a limit on the size of the files it writes. The
// child runs `prepara`, then the restriction, then `prova`, and hands back what `prova` returned.
enum class Ristrettezza { DiscoPieno, SolaLettura, SoloAggiunta, LimiteDimensione };

// `byte`: the size of the file system (DiscoPieno) or of the largest file (LimiteDimensione).
EsitoFiglio inFileSystemRistretto(const QString &cartella, Ristrettezza tipo, qint64 byte,
                                  const std::function<void()> &prepara,
                                  const std::function<QByteArray()> &prova);
