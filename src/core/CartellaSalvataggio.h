#pragma once

#include "core/MotiviSalvataggio.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

#ifdef Q_OS_UNIX
#include <sys/types.h>
#endif

// The folder of a file being saved, opened once. On Linux the new content goes to a copy that
// has no name while it is written: nothing of it shows in the folder, and a save killed at any
// moment before the copy is whole leaves the folder as it was. Only then does the copy take a
// name: a new file's own name directly, or, to replace a file, a name of the copies' form,
// .~<process>-<number>.tmp, renamed over the file by the very next call. Linux has no call that
// gives a file without a name the name of another file in one step: a process killed between
// those two calls (SIGKILL, a power cut) leaves that copy, whole, beside the file it was to
// replace; every signal that can wait waits until the rename is made. Where the file system
// makes no file without a name, the copy is written under a name of the copies' form from the
// start; a save killed then leaves it behind, and there it stays: the program never guesses
// which files are its own. On every file system a new file never replaces a file another
// program put at its name meanwhile: the save fails instead. Where the saver cannot give the
// new file the old one's owner, the old file is rewritten where it stands (riscriviSulPosto),
// or the save refuses. Every step names the copy and the file from the folder, never by a full
// path: a path the system takes is saved even where the copy's own path, a few bytes longer,
// would be refused. A signal that cuts a call short makes it again.
class CartellaSalvataggio
{
public:
    // A step that failed, and the system's error number (errno; -1 where the system gives none).
    struct Fallimento
    {
        PassoSalvataggio passo;
        int errore;
        // A file rewritten where it stands could not be given its old content back either.
        bool vecchioDanneggiato = false;
    };
    // Nothing when the step went well.
    using Esito = std::optional<Fallimento>;

    // A copy being made in the folder for one of its files.
    struct Copia
    {
        QString file; // the name of the file it is to replace
        QString nome; // its own name in the folder; empty while it has none
#ifdef Q_OS_UNIX
        int descrittore = -1; // open while the copy is written, and until it has a name
        // The file it replaces, as it was when the copy was made.
        bool vecchio = false;
        uid_t proprietario = 0;
        gid_t gruppo = 0;
        mode_t modo = 0;
        QByteArray accessi; // its access list; empty when it has none
        // The saver cannot give the copy the old file's owner: the old file is to be rewritten
        // where it stands, with the copy's content.
        bool sulPosto = false;
#endif
    };

    explicit CartellaSalvataggio(const QString &cartella);
    ~CartellaSalvataggio();
    CartellaSalvataggio(const CartellaSalvataggio &) = delete;
    CartellaSalvataggio &operator=(const CartellaSalvataggio &) = delete;

    // False when the folder cannot be reached: no copy can be made there.
    bool aperta() const;

    // Makes a new copy for the file `nome` of the folder and opens `file` on it for writing,
    // unbuffered. Until it has the old file's owner and mode, a copy of an existing file is its
    // owner's alone.
    Esito creaCopia(QFile &file, const QString &nome, Copia &copia);
#ifdef Q_OS_UNIX
    // Writes all the bytes to the copy.
    Esito scrivi(const Copia &copia, const char *dati, qint64 byte);
#endif
    // Ends the writing (closes `file`): gives the copy of an existing file that file's owner,
    // group, access list and mode, never more open than it was, then puts the copy on disk when
    // suDisco. The set-user and set-group bits are set after the content, which would clear them.
    // Where the file system refuses a change, for whatever reason, and the copy has what it was to
    // be given already (the old file's mode; no list, where the old file has none), there is
    // nothing to give. Whatever the file system answers, a copy left without the old file's mode,
    // or with a list the old file has not, fails: the old file stays as it is.
    // A copy that cannot have the old file's owner, that owner being someone else, is marked to
    // be put in the old file where it stands.
    Esito completa(QFile &file, Copia &copia, bool suDisco);
    // Puts a completed copy in the place of its file: a reader sees the old file or the whole new
    // one. Where there was no file, the copy takes the name directly, and fails should another
    // file have taken it meanwhile. A copy marked sulPosto is written into the old file instead.
    // After a failure the old file stays, and scarta drops what is left of the copy.
    Esito sostituisci(Copia &copia);
    // Drops the copy (closes `file`); false when it keeps a name in the folder, not removable:
    // copia.nome then gives it.
    bool scarta(QFile &file, Copia &copia);

    // Puts the folder itself on disk, so that a name given in it survives a power cut. False
    // when the system reports a failure.
    bool sincronizza();
    // True when sincronizzaFileSystem can put on disk, at once, every file written in the folder.
    bool sincronizzaFileSystemPossibile() const;
    Esito sincronizzaFileSystem();
    // The folder's path, and the full path of a name in it, for messages.
    QString cartella() const
    {
        return m_cartella;
    }
    QString percorso(const QString &nome) const;

private:
    QString m_cartella;
#ifdef Q_OS_UNIX
    Esito leggiAccessi(const QByteArray &nome, QByteArray &accessi) const;
    // The system says the file `nome` has no access list (errore): so it must be, else the
    // copy would be more open than the file.
    Esito senzaElenco(const QByteArray &nome, int errore) const;
    Esito prendiAttributi(Copia &copia) const;
    // Gives a completed copy of a file that did not exist the file's name, unless another file
    // took it meanwhile.
    Esito nominaNuovo(Copia &copia);
    // Gives a completed copy without a name a free name of the copies' form.
    Esito nomina(Copia &copia);
    Esito chiudiDescrittore(Copia &copia) const;
    void rimuoviNome(Copia &copia) const;
    // Closes the copy's descriptor and removes its name, when it has them.
    void lasciaCopia(Copia &copia) const;

    int m_descrittore = -1;
    // A folder the saver may add to but not list is reached by a descriptor that can neither be
    // read nor synced.
    bool m_leggibile = false;
#endif
};
