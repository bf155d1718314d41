#pragma once

#include <QString>

// File names of the program. Paths may use "\" or "/" as separators. Failures are reported
// by throwing ErroreNumerato with the source "mkzFunzioniFile".

// Creates a new empty file in the data folder, named "~" + day number + milliseconds since
// midnight + two letters + "~.tmp", and returns its full path. The two letters advance at
// every try through the whole run ("AA", "AB", ... "ZZ", "AA"), so names never repeat
// within a run; after 10 names that cannot be created, 10 ms apart, throws 30019.
QString mkzFileTemporaneoNome();
// The same in the given folder.
QString mkzFileTemporaneoNomeIn(const QString &cartella);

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
