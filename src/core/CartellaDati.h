#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <sys/types.h>

// The folder where the program keeps everything it writes: $CORVALINDO_HOME when set,
// otherwise the user's application-data folder. An installed program's own folder is read-only.
QString cartellaDati();
// Creates the data folder when missing; false when it cannot be created, or where it is no longer the
// folder the run found (motivoCartellaDatiSmontata), which is then not made again on the disk under it.
// The first time the folder is there, the run takes note of the disk it is on.
bool assicuraCartellaDati();
// Why nothing may be written in `cartella`, the data folder or a folder in it, where the data folder at
// its name is no longer on the disk the run found it on, and the disk now under its name is no disk
// mounted there: its disk was unmounted, and a file written there would go to the bare folder on the
// disk below, hidden once the disk is mounted again. Empty while it is the folder the run found, or one
// made anew on the same disk, or on a disk mounted at its name since; and for any other folder.
QString motivoCartellaDatiSmontata(const QString &cartella);

// The disk (device) of the nearest of the path and its parent folders that is there; none where none is.
std::optional<dev_t> dispositivoPiuVicino(const QString &percorso);

// Whether the folder open as fd is still the one at `nome` of the folder `base` (AT_FDCWD: of the
// current folder, or `nome` whole): one removed meanwhile, and maybe made anew, is not it. A link at
// `nome` counts as the folder it leads to only where seguiCollegamento.
bool cartellaAlSuoNome(int fd, int base, const QByteArray &nome, bool seguiCollegamento);

// The system's temporary location ($TMPDIR, or /tmp).
QString cartellaTemporaneaDiSistema();
// A folder of this run's own in the system's temporary location, which only its owner may enter:
// the place of the temporary files when the data folder cannot take them. Made at the first call
// and removed, with what it holds, when the program ends. Empty when it cannot be made, with
// motivo (when given) saying why in Italian. While the process lives it holds a lock on the folder,
// which the system lets go when the process ends, also when it is killed.
QString cartellaTemporaneaPrivata(QString *motivo = nullptr);
// As the program ends its private folder keeps the file `nome` alone, and stays with it for a later
// start.
void conservaNellaCartellaPrivata(const QString &nome);
// Removes the user's private folders in the system's temporary location that no running program
// holds: those of a program killed or ended by a crash, and those kept for a later start. Each is
// handed first to primaDiRimuovere, while no other start can take it, and stays where that answers
// false. Another user's folders, and those of the programs still running, this one's included, stay.
void rimuoviCartellePrivateAbbandonate(const std::function<bool(const QString &)> &primaDiRimuovere);
