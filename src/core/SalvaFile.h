#pragma once

#include "core/CartellaSalvataggio.h"
#include "core/MotiviSalvataggio.h"

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QString>

#include <memory>

// The one way the program writes a file in place of another: whole or not at all. The new
// content goes to a copy beside the target, which replaces the old file only on conferma(), once
// every byte of it was written and put on disk; the folder is put on disk after the rename, so
// that the old file cannot come back after a power cut. After any failure before the rename the
// old file stays as it was, nothing is left beside it, and motivo() says why in Italian. It
// - names its copy with a short name of its own in the target's folder and works from the
//   folder (CartellaSalvataggio), so that a file whose name or path is as long as the system
//   takes is saved again like any other;
// - follows links, replacing the file they lead to;
// - gives the new file the old one's mode exactly, and its owner and group where the saver may
//   set them;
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
    // Drops a copy not confirmed: the old file stays.
    ~FileSalvato() override;
    FileSalvato(const FileSalvato &) = delete;
    FileSalvato &operator=(const FileSalvato &) = delete;

    // Always unbuffered, so that every write reaches the disk and is counted as it is made.
    // False when no save can go to the target or the copy cannot be made.
    bool open(OpenMode modo = WriteOnly) override;
    // Replaces the old file by what was written; false when any write failed or the old file
    // could not be replaced (it then stays), and when the replaced file's folder could not be
    // put on disk.
    bool conferma();
    // Drops what was written: the old file stays.
    void scarta();
    // Why the file could not be saved, in Italian; empty while all goes well.
    QString motivo() const { return m_motivo; }
    // True when everything was written but the old file could not be replaced.
    bool sostituzioneFallita() const { return m_sostituzioneFallita; }

protected:
    qint64 writeData(const char *dati, qint64 lunghezza) override;

private:
    // Removes the copy; when it stays, motivo() says so.
    void rimuoviCopia();

    QString m_percorso;
    // The file replaced: m_percorso, or what its links lead to.
    QString m_bersaglio;
    std::unique_ptr<CartellaSalvataggio> m_cartella;
    // The copy's name in m_cartella while it exists.
    QString m_copia;
    QString m_motivo;
    bool m_sostituzioneFallita = false;
};

// Replaces the file at percorso by contenuto as a whole: the old file survives any failure.
// False when the file could not be written; motivo (when given) then says why.
bool salvaFileIntero(const QString &percorso, const QByteArray &contenuto, QString *motivo = nullptr);

// A failure message followed, two lines below, by its reason when there is one.
QString conMotivo(const QString &messaggio, const QString &motivo);

// Puts what was written to the open file on disk, so that a file renamed over an older one after
// it is never found empty after a power cut. False when the system reports a failure.
bool scriviSuDisco(QFileDevice &file);
