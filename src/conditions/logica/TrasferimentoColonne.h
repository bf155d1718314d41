#pragma once

#include "core/EsitoSalvataggio.h"

#include <cstdint>

class QuadroFiltro;

// Columns in and out of a board's working copy through column files, asking the user through
// the Prompter. Nothing reaches the system: the editor stores the board on OK.
class TrasferimentoColonne
{
public:
    // Asks for a column file and reads its columns into the board from the current position
    // (QuadroFiltro::importa). A file the reader refuses imports nothing and its fault is told.
    // False when the user cancelled the file dialog.
    static bool importa(QuadroFiltro &quadro);
    // Writes the board's playable columns (10 to 14 numbers) to a column file the user names,
    // with a trailer carrying the play type and subscription given; the old file is replaced
    // only by a complete new one. False when nothing was written.
    static bool esporta(const QuadroFiltro &quadro, int32_t vinciCon, int32_t volte);
    // The writing alone, for a path already confirmed; when it fails the old file stays as it was.
    static EsitoSalvataggio scriviColonne(const QuadroFiltro &quadro, const QString &percorso,
                                          int32_t vinciCon, int32_t volte);
};
