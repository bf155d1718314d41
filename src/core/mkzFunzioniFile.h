#pragma once

#include <QString>

// File names of the program. Paths may use "\" or "/" as separators. Failures are reported
// by throwing ErroreNumerato with the source "mkzFunzioniFile".

// Creates a new empty file in the data folder, named "~" + day number + milliseconds since
// midnight + two letters + "~.tmp", and returns its full path. The two letters advance at
// every try through the whole run ("AA", "AB", ... "ZZ", "AA"), so names never repeat
// within a run; a name already taken is tried again with the next letters, 10 ms later, up to
// 10 names. A folder takes the file only when it also has room for what is written to it: a full
// disk takes an empty file and refuses its first block. When the data folder takes none, the file
// goes to the program's private temporary folder (cartellaTemporaneaPrivata) instead. A file outside
// that folder is one of the run's (registraTemporaneo), removed at the end where still there. Throws
// ErroreFileTemporaneo 30019 when neither takes one, saying in Italian which folders refused and why.
QString mkzFileTemporaneoNome();
// The same in the given folder alone; ErroreFileTemporaneo 30019 names the folder and why it took no
// file.
QString mkzFileTemporaneoNomeIn(const QString &cartella);
// The same without throwing: empty, with motivo saying why in Italian, when no file was made.
QString mkzFileTemporaneoNomeIn(const QString &cartella, QString &motivo);
// The temporary file `attuale` while its folder still takes new files and their content, and no file the
// run did not make stands at its name (temporaneoOccupato); otherwise a new one of mkzFileTemporaneoNome,
// which goes where it can be written. For a file that is written anew again and again during a run,
// whose folder may meanwhile have become full or read-only, and at whose name the user or another
// program may meanwhile have put a file of theirs. Throws as mkzFileTemporaneoNome.
QString mkzFileTemporaneoScrivibile(const QString &attuale);

// The file's name without its folder and extension ("Prova" for "C:\Sistemi\Prova.Cvs");
// throws 30020 when no "." follows the last separator.
QString mkzFileNomeDaPercorso(const QString &percorso);
// The name a window or report shows for a file: as mkzFileNomeDaPercorso, but a name without
// extension is shown whole instead of failing ("Prova" for both "/dati/Prova.Cvc" and "/dati/Prova").
QString mkzFileNomeVisibile(const QString &percorso);
// The folder part without its last separator; throws 30021 when there is no separator.
QString mkzFilePathDaPercorso(const QString &percorso);
// The parent folder, ending in its separator; a path with no separator comes back unchanged.
QString mkzFilePathSuperiore(const QString &percorso);
