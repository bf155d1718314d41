#pragma once

#include <QString>

// What the user is told of settings that cannot be written, kept in the file `file`: where (the
// settings' folder, the file itself where the reason is the file's, or the folder in which the
// settings' folder cannot be made) and why, in Italian, and that what the run changes is not kept.
// Found by looking and by trying, as a save would: a file made in the folder and removed again. Empty
// when nothing shows in the way.
QString avvisoImpostazioniNonSalvabili(const QString &file);

// The same for a write the store refused: where nothing shows why, the folder with a reason of its
// own.
QString avvisoImpostazioniNonScritte(const QString &file);
