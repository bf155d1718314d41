#pragma once

#include <QString>

// What a save replaces and, when it cannot, why: the reasons the user reads under a failed save.

// Whether the disk that holds what stands at percorso (a file or a folder) is mounted read-only:
// nothing on it can be written, whatever its permissions allow.
bool suDiscoDiSolaLettura(const QString &percorso);

// The file a save at percorso replaces: percorso itself, or the file its links lead to (the
// links stay).
QString fileSostituito(const QString &percorso);

// True when something other than a regular file (a folder, a device, a pipe) is at percorso,
// following links: no save may replace it.
bool nonFileRegolare(const QString &percorso);

// Why the path cannot even be named to the system, in Italian: its file name or the whole path
// is longer than the system takes. Empty when it can.
QString motivoNomeNonSalvabile(const QString &percorso);

// Why no save at percorso can succeed even where its copy could be made, in Italian: the path
// is too long, what is there is not a file or is read-only (or on a read-only disk, which is told
// as such), a file the run did not make stands at the name of one of its temporary files
// (temporaneoOccupato), or its folder lets files be added but not renamed or removed. Empty when
// nothing of the sort stands in the way.
QString motivoNonSalvabile(const QString &percorso);
// Why a file put at the name of one of the run's temporary files is not replaced, in Italian.
QString motivoTemporaneoOccupato();

// Why nothing can be made in percorso, which is there but is no folder (a file, a device), in Italian.
QString motivoNonCartella(const QString &percorso);

// Why no file can be made at percorso, in Italian: any reason of motivoNonSalvabile, else its
// folder (the folder of the file a link leads to, named) is missing, is under something that is no
// folder (which is named), is on a read-only disk or is read-only.
QString motivoNonCreato(const QString &percorso);

// Why the new file of a save at percorso could not be made, the system having answered `errore`
// (errno; -1 where it gave none), in Italian: a refusal or a missing folder as motivoNonCreato
// tells it, from how the folder stands; any other cause as motivoPasso.
QString motivoCreazione(const QString &percorso, int errore);

// Why a file could not be written whole, in Italian: the disk or the user's quota is full, or
// the file passed the largest size allowed.
QString motivoNonScritto();

// True when the system's error number `errore` says the disk or the user's quota is full.
bool discoPieno(int errore);

// Why no copy of the file could be made beside it, every name tried being taken, in Italian.
QString motivoNessunNomeLibero();

// The steps of a save the system can fail, each with its own reasons.
enum class PassoSalvataggio {
    Esame,          // the old file is looked up: its owner, group and mode
    ElencoAccessi,  // the old file's access list is read
    Creazione,      // the new file is made
    Scrittura,      // its content is written
    SuDisco,        // its content is put on disk
    Chiusura,       // it is closed
    Autorizzazioni, // it takes the old file's access list
    NomeCopia,      // it takes a free name of the copies' form
    Collegamento,   // it takes a name in the folder
    Sostituzione,   // it takes the old file's name
    // The old file is another user's, whom the new one cannot be given: it is opened and read,
    // to be rewritten where it stands and put back should that fail.
    ProprietarioAltrui,
};

// Why a save failed at `passo` with the system's error number `errore` (errno), in Italian: a
// full disk or quota and a size limit as motivoNonScritto, a write error the disk reported, or
// what the step could not do and why. Never blames a full disk for another error.
QString motivoPasso(PassoSalvataggio passo, int errore);

// What a save adds when a file it rewrote where it stands could not be given its old content back
// after a failure, in Italian.
QString motivoNonRipristinato(const QString &percorso);

// What a save whose file took the old one's place tells, in Italian, when the system does not
// confirm that the folder is on disk: the file was saved, but may not survive a power cut.
QString avvisoNonSuDisco(const QString &percorso);
// The same for the files of a batch in the folder `cartella`.
QString avvisoCartellaNonSuDisco(const QString &cartella);

// Why a file went neither to the folder `cartella` nor to the system's temporary folder, in Italian:
// each folder named, as the user knows it (the data folder as such), with its own reason. Never the
// program's private folder, which goes as the program ends.
QString motivoDueCartelle(const QString &cartella, const QString &motivo, const QString &motivoTemporanea);
