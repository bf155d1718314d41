#pragma once

#include "core/CartellaSalvataggio.h"
#include "core/EsitoSalvataggio.h"
#include "core/MotiviSalvataggio.h"
#include "core/RegistroTemporanei.h"

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QString>

#include <functional>
#include <memory>

// The one way the program writes a file in place of another: whole or not at all. The new
// content goes to a copy in the target's folder (CartellaSalvataggio), which replaces the old
// file only on conferma(), once every byte of it was written and put on disk; the folder is put
// on disk after the rename, so that the old file cannot come back after a power cut. After any
// failure before the rename the old file stays as it was, nothing is left beside it, and
// motivo() says why in Italian, from what the system answered. It
// - works from the folder with a copy of its own, so that a file whose name or path is as long
//   as the system takes is saved again like any other;
// - follows links, replacing the file they lead to;
// - gives the new file the old one's mode, access list, owner and group where the saver may set
//   them and the file system keeps them, and never opens it to anyone the old file kept out;
//   where the owner cannot be kept, rewrites the old file where it stands, or refuses when it
//   could not then put it back;
// - refuses a target that exists and is not a regular file (a folder, a device, a pipe): the
//   rename would put an ordinary file where it was;
// - fails a write the disk takes only in part (a full disk, a file-size limit). Since the
//   failure is kept and conferma() then refuses, writers that ignore what write() returns (the
//   PDF writer) save safely through it too.
// Should a copy that could not replace its target resist removal too, motivo() names it. The
// copy is opened on its descriptor: fileName() is empty.
class FileSalvato final : public QFile
{
public:
    explicit FileSalvato(const QString &percorso);
    // A file of a batch: its folder is the one cartellaDi hands for the folder of the file it
    // replaces (null when that cannot be reached), so that each folder is opened once.
    FileSalvato(const QString &percorso, std::function<CartellaSalvataggio *(const QString &)> cartellaDi);
    // Drops a copy not confirmed: the old file stays.
    ~FileSalvato() override;
    FileSalvato(const FileSalvato &) = delete;
    FileSalvato &operator=(const FileSalvato &) = delete;

    // For a temporary file of the program's own, which nobody reads before it is confirmed: where the
    // disk of its folder runs out of room (or the user's quota does) while it is written, what it
    // holds goes to a new temporary file in the program's private folder (one already there: in the
    // data folder) and the writing goes on there, the file it was to replace left as it was;
    // percorso() then names the new one, which conferma() puts in place. Only where that folder cannot
    // take it either does the write fail, motivo() telling why of both. Set before open(); a file of a
    // batch stays where it is.
    void setSpostabile(bool spostabile) { m_spostabile = spostabile; }

    // Always unbuffered, so that every write reaches the disk and is counted as it is made.
    // False when no save can go to the target or the copy cannot be made.
    bool open(OpenMode modo = WriteOnly) override;
    // Replaces the old file by what was written: completa, sostituisci, then the folder goes to
    // disk. False when any write failed or the old file could not be replaced (it then stays).
    // A folder the system does not confirm on disk fails nothing: esito() then says so.
    bool conferma();
    // Drops what was written: the old file stays.
    void scarta();

    // The steps of conferma, for a batch that puts its files on disk at once. completa ends the
    // writing: the copy takes the old file's owner, group, access list and mode, and goes to
    // disk when suDisco. sostituisci then puts it in the old file's place. Each false after a
    // failure, the copy dropped.
    bool completa(bool suDisco);
    bool sostituisci();
    CartellaSalvataggio *cartella() const { return m_cartella; }
    // The open copy has a name in the folder (the file system makes no file without one): a
    // process killed now would leave it there.
    bool copiaConNome() const { return m_copiaPresente && !m_copia.nome.isEmpty(); }

    // The file saved at: as given, or the temporary file it went to for want of room.
    const QString &percorso() const { return m_percorso; }
    // Why the file could not be saved, in Italian; empty while all goes well.
    QString motivo() const { return m_motivo; }
    // The outcome of conferma, asked after it: failed with motivo(), or saved with what the user
    // must still know of it. Failed too when a step before it failed.
    EsitoSalvataggio esito() const;

protected:
    qint64 writeData(const char *dati, qint64 lunghezza) override;

private:
    void fallisci(const CartellaSalvataggio::Fallimento &fallimento);
    // Removes the copy; when it stays, motivo() says so.
    void rimuoviCopia();
#if !defined(Q_OS_WIN)
    // The write of dati that failed at its folder goes on in the private folder, with what was
    // written before it; false, with motivo() saying why, where it cannot.
    bool spostaSenzaPosto(const CartellaSalvataggio::Fallimento &fallimento, const char *dati,
                          qint64 lunghezza);
    // What was written so far into the new copy `copia` of the folder `cartella`.
    CartellaSalvataggio::Esito copiaScritti(CartellaSalvataggio &cartella,
                                            const CartellaSalvataggio::Copia &copia) const;
#endif
    // Back to the file as given: the temporary file it went to goes.
    void lasciaSpostamento();

    QString m_percorso;
    std::function<CartellaSalvataggio *(const QString &)> m_cartellaDi;
    // The file replaced: m_percorso, or what its links lead to.
    QString m_bersaglio;
    std::unique_ptr<CartellaSalvataggio> m_cartellaPropria;
    CartellaSalvataggio *m_cartella = nullptr;
    CartellaSalvataggio::Copia m_copia;
    // The copy exists (from open to its replacing the file or being dropped), and is complete.
    bool m_copiaPresente = false;
    bool m_completa = false;
    QString m_motivo;
    QString m_avviso;
    bool m_spostabile = false;
    // The bytes the copy holds.
    qint64 m_scritti = 0;
    // What the completed copy is, to be the run's temporary file where it takes the name of one.
    std::optional<IdentitaFile> m_identitaCopia;
    // Where the file was to go before it went to another folder, and why it could not stay: empty
    // while it has not moved. From the private folder it goes to the data folder.
    QString m_percorsoDato;
    QString m_motivoSpostamento;
    bool m_dallaPrivata = false;
};

// Replaces the file at percorso by contenuto as a whole: the old file survives any failure.
EsitoSalvataggio salvaFileIntero(const QString &percorso, const QByteArray &contenuto);

// Puts what was written to the open file on disk, so that a file renamed over an older one after
// it is never found empty after a power cut. False when the system reports a failure.
bool scriviSuDisco(QFileDevice &file);
