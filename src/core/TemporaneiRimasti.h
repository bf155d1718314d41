#pragma once

#include "core/RegistroTemporanei.h"

#include <QString>

#include <optional>

// The run's temporary files outside its private folder (in the data folder, or made there to find
// whether a folder can be written) are the run's own alone: each is in a record kept with the private
// folder, with what tells it from any other file at its name, and is removed only while it is still
// that file. A file of the user's, another run's or another machine's, a pipe or a socket is never
// removed, whatever its name. The record outlives a run killed outright, and the private folder of a
// run whose data folder would not let its files go as it ended: a later start removes them from it.
// The program keeps nothing open in the data folder for all this.

// Takes the new file `percorso`, open as fd, for one of the run's.
void registraTemporaneo(const QString &percorso, int fd);
// Removes one of the run's temporary files where it is still the file the run made; a file of the
// private folder as it is. Never a file the run did not make. The run gives up the name.
void rimuoviTemporaneo(const QString &percorso);
// The same for a document that will write its file anew at the same name: the name stays the run's, so
// that the file a save puts there is the run's too.
void rimuoviTemporaneoTenendoNome(const QString &percorso);
// Whether percorso is the name of one of the run's temporary files at which a file stands that the run
// did not make there (put there since by the user or another program): the run writes nothing more at
// that name, and leaves that file as it is. A name of the private folder never is.
bool temporaneoOccupato(const QString &percorso);
// Puts the run's temporary file `da` in the place of `a` (one of the run's, or a name of its private
// folder) with one rename, so that `a` is at every moment either what it was or the whole file of `da`;
// `a` is the run's from before the rename, so that a run killed in between leaves either to a later
// start, and the name `da` is given up. False where `da` is not the file the run made (it then stays),
// where a file the run did not make stands at `a` (temporaneoOccupato), or where the rename could not be
// done: both then stay as they were.
bool spostaTemporaneo(const QString &da, const QString &a);

// A save that puts a new file (`nuovo`) at the name of one of the run's temporary files: the new file is
// the run's too from before it takes the name, so that a run killed in between leaves either to a
// later start; once the save is concluded, it is the only one. A save of any other file changes nothing.
class SostituzioneTemporaneo
{
public:
    SostituzioneTemporaneo(const QString &percorso, const std::optional<IdentitaFile> &nuovo);
    ~SostituzioneTemporaneo();
    SostituzioneTemporaneo(const SostituzioneTemporaneo &) = delete;
    SostituzioneTemporaneo &operator=(const SostituzioneTemporaneo &) = delete;

    // The new file took the name.
    void conclusa();

private:
    QString m_percorso;
    std::optional<IdentitaFile> m_nuovo;
    bool m_conclusa = false;
};

// At the start, before the run makes any temporary file: removes the private folders that runs no
// longer going left, each after removing the temporary files its record names that are still that
// run's; those their folder would not let go become this run's.
void rimuoviTemporaneiRimasti();
// As the program ends, once its documents have gone with their files: removes what is left of the
// run's temporary files; what the folder would not let go stays in the record, which the private
// folder then keeps for a later start.
void rimuoviTemporaneiAllaFine();
