#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QSaveFile>
#include <QString>

// The one way the program writes a file in place of another: whole or not at all. The new
// content goes to a copy beside the target, which replaces the old file only on conferma(), once
// every byte of it was written; after any failure the old file stays as it was, nothing is left
// beside it, and motivo() says why in Italian. Beyond what QSaveFile does, it
// - refuses a target that exists and is not a regular file (a folder, a device, a pipe): the
//   rename would put an ordinary file where it was;
// - fails a write the disk takes only in part (a full disk, a file-size limit). QSaveFile
//   notices only a write that takes nothing, so a short last write would replace the old file
//   by a truncated one. Since the failure is kept and conferma() then refuses, writers that
//   ignore what write() returns (the PDF writer) save safely through it too.
class FileSalvato final : public QSaveFile
{
public:
    explicit FileSalvato(const QString &percorso);

    // Always unbuffered, so that every write reaches the disk and is counted as it is made.
    // False when the target is not a regular file or the copy cannot be made.
    bool open(OpenMode modo = WriteOnly) override;
    // Replaces the old file by what was written; false when any write failed or the old file
    // could not be replaced (it then stays).
    bool conferma();
    // conferma() is the only way to replace the old file: it knows of the short writes.
    bool commit() = delete;
    // Drops what was written: the old file stays.
    void scarta();
    // Why the file could not be saved, in Italian; empty while all goes well.
    QString motivo() const { return m_motivo; }

protected:
    qint64 writeData(const char *dati, qint64 lunghezza) override;

private:
    QString m_motivo;
};

// True when something other than a regular file (a folder, a device, a pipe) is at percorso,
// following links: no save may replace it.
bool nonFileRegolare(const QString &percorso);

// Why no file can be made at percorso, in Italian: what is there is not a file, it is read-only,
// its folder is missing or read-only.
QString motivoNonCreato(const QString &percorso);
// Why a file could not be written whole, in Italian.
QString motivoNonScritto();

// Replaces the file at percorso by contenuto as a whole: the old file survives any failure.
// False when the file could not be written; motivo (when given) then says why.
bool salvaFileIntero(const QString &percorso, const QByteArray &contenuto, QString *motivo = nullptr);

// A failure message followed, two lines below, by its reason when there is one.
QString conMotivo(const QString &messaggio, const QString &motivo);

// Puts what was written to the open file on disk, so that a file renamed over an older one after
// it is never found empty after a power cut. False when the system reports a failure.
bool scriviSuDisco(QFileDevice &file);
