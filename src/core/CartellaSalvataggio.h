#pragma once

#include <QFile>
#include <QString>

// The folder of a file being saved, opened once. The new content goes to a copy beside the file,
// named .~<process>-<number>.tmp, which then takes the file's place with one rename. Every step
// names the copy and the file from the folder, never by a full path: a path the system takes is
// saved even where the copy's own path, a few bytes longer, would be refused.
// A save killed half-way leaves its copy behind; the first copy made in the folder afterwards
// removes the copies of runs that have ended, when they are plain files of the saving user. The
// copies of a running program, this one included, are never touched.
class CartellaSalvataggio
{
public:
    explicit CartellaSalvataggio(const QString &cartella);
    ~CartellaSalvataggio();
    CartellaSalvataggio(const CartellaSalvataggio &) = delete;
    CartellaSalvataggio &operator=(const CartellaSalvataggio &) = delete;

    // False when the folder cannot be reached: no copy can be made there.
    bool aperta() const;

    enum class EsitoCopia { Aperta, NessunNomeLibero, NonCreata };
    // Makes a new file under a free copy name and opens `file` on it for writing, unbuffered;
    // `copia` gets its name. When the folder holds a file `nome`, the copy takes its mode
    // exactly, and its owner and group where the saver may set them.
    EsitoCopia creaCopia(QFile &file, const QString &nome, QString &copia);
    // Puts the closed copy in the place of `nome` with one rename: a reader sees the old file or
    // the whole new one. False when that could not be done; both then stay.
    bool rinomina(const QString &copia, const QString &nome);
    // Puts the folder itself on disk, so that a rename done in it survives a power cut. False
    // when the system reports a failure.
    bool sincronizza();
    // True when sincronizzaFileSystem can put on disk, at once, every file written in the folder.
    bool sincronizzaFileSystemPossibile() const;
    bool sincronizzaFileSystem();
    bool rimuovi(const QString &copia);
    // The full path of a name in the folder, for messages.
    QString percorso(const QString &nome) const;

private:
    QString m_cartella;
#ifdef Q_OS_UNIX
    void rimuoviCopieAbbandonate();

    int m_descrittore = -1;
    // A folder the saver may add to but not list is reached by a descriptor that can neither be
    // read nor synced.
    bool m_leggibile = false;
    bool m_ripulita = false;
#endif
};
