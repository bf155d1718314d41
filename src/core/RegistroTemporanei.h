#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <sys/types.h>

// What tells a file a run made from any other that may stand at its name later: a file of the user's,
// of another run or of another machine's, a pipe or a socket. Looked at again just before the file is
// removed. The disk is not part of it: a disk mounted again may come back as another device, and a
// file system that does not keep its files' numbers (FAT, exFAT, most FUSE ones) numbers them anew at
// each mount, so that there the file is known by its owner, size and last change alone.
struct IdentitaFile
{
    dev_t dispositivo = 0;
    ino_t inode = 0;
    uid_t proprietario = 0;
    off_t dimensione = 0;
    qint64 modifica = 0; // the last change of its content, in nanoseconds since 1970

    friend bool operator==(const IdentitaFile &, const IdentitaFile &) = default;
};

// The identity of the regular file open as fd; none for anything else, or where it cannot be looked at.
std::optional<IdentitaFile> identitaDi(int fd);
// The same for the file at percorso, or the one its links lead to.
std::optional<IdentitaFile> identitaDi(const QString &percorso);

// The temporary files a run made outside its private folder, each with the identities it knows for
// it: the one it was made with, the one a save that is putting a new file at its name gives it, and
// the one of a file of the run's moved to its name. A file is removed only while it is a regular file
// of one of those identities; the record keeps what the folder would not let go, and what stood on a
// disk that is not there now (unmounted), so that a later run removes it once the folder takes it.
// A name stays in the record, with no file, while a document that removed its file will write it anew.
class RegistroTemporanei
{
public:
    // What became of a file to be removed.
    enum class Esito {
        Rimosso,  // it was the run's, and is gone
        Estraneo, // it is gone, or what stands at its name is not the run's: nothing was removed
        Rifiutato // it is the run's, or may be, and its folder would not let it go now, or its disk is
                  // not there
    };

    // No file in it.
    bool vuoto() const;
    // The name is one of the run's temporary files.
    bool contiene(const QString &percorso) const;
    // A file the run made, as it is now; or a further identity for one already in the record.
    void aggiungi(const QString &percorso, const IdentitaFile &identita);
    // Forgets one identity of the file; its name stays.
    void togli(const QString &percorso, const IdentitaFile &identita);
    // Takes identita for the file's only one, where the file is in the record.
    void conferma(const QString &percorso, const IdentitaFile &identita);
    // Forgets the name, leaving whatever stands at it: a file of the run's moved from it.
    void dimentica(const QString &percorso);
    // What stands at the name now, where it is the file of the run's the record knows there.
    std::optional<IdentitaFile> dellEsecuzione(const QString &percorso) const;
    // The name is one of the run's, and a file stands at it that is not the one the run made there (or
    // one that cannot be looked at): a file put there since, by the user or another program.
    bool occupato(const QString &percorso) const;
    // Removes the file where it is still the run's, and forgets it unless its folder would not let it go;
    // tenendoNome, the name stays in the record with no file, so that a new file saved at it is the
    // run's too.
    Esito rimuovi(const QString &percorso, bool tenendoNome = false);
    // The same for every file of the record: what stays in it is what was refused.
    void rimuoviTutti();
    // Takes the files of another record besides its own.
    void accogli(const RegistroTemporanei &altro);

    // The record as stored, and back: a line the program did not write is skipped.
    QByteArray testo() const;
    static RegistroTemporanei daTesto(const QByteArray &testo);
    // Stored in the file `file` in one step, so that a run killed meanwhile leaves the old record or the
    // new one whole; an empty record removes the file. False when the system refuses.
    bool scrivi(const QString &file) const;
    // The record stored in `file`: empty where there is none; nothing where it cannot be read.
    static std::optional<RegistroTemporanei> leggi(const QString &file);

private:
    struct Voce
    {
        QString percorso;
        QList<IdentitaFile> identita;
    };
    qsizetype indice(const QString &percorso) const;
    static Esito rimuoviSeDellEsecuzione(const Voce &voce);
    // What stands at the name, as far as the record can tell.
    enum class Presente { DellEsecuzione, Nulla, Estraneo, Irraggiungibile };
    static Presente cercaIn(int cartella, const Voce &voce, IdentitaFile *trovato);

    QList<Voce> m_voci;
};
