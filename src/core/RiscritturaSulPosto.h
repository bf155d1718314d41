#pragma once

#include "core/CartellaSalvataggio.h"

#ifdef Q_OS_UNIX
#include <QByteArray>

// Puts the content of a completed copy (its descriptor `copia`, open for reading) into the file
// `nome` of the folder, where that file stands: the file keeps its owner, group, access list,
// mode and links. For a save that cannot give a new file the old one's owner, who would
// otherwise lose his own document. The old content is read first, to be put back should the
// rewrite fail, and the room for a longer content taken before a byte of it is written; a
// file that cannot be read to be put back is not touched (ProprietarioAltrui). After a failure
// the old content is back, unless the failure says it could not be written either. A reader
// may see the file change while it is rewritten, and a process killed then leaves it part old,
// part new: it is the price of a file that only its owner may give away.
CartellaSalvataggio::Esito riscriviSulPosto(int cartella, const QByteArray &nome, int copia);
#endif
