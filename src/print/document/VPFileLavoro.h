#pragma once

#include <QString>

#include <memory>

class FileSalvato;
class QIODevice;

// The PDF file a print's pages are drawn to, which the printing system is then handed as the print's
// job: one of the run's temporary files, in the run's record of them, written whole before it is there
// at all, so that a run killed meanwhile leaves it to the next start, which removes it. It goes with
// the object.
class VPFileLavoro
{
public:
    VPFileLavoro();
    ~VPFileLavoro();
    VPFileLavoro(const VPFileLavoro &) = delete;
    VPFileLavoro &operator=(const VPFileLavoro &) = delete;

    // Where the pages are written; null where no file could be made, errore() saying why.
    QIODevice *dispositivo() const;
    // Every page is written: true where the file is whole, percorso() naming it; else errore() says why.
    bool concludi();
    QString percorso() const;
    // Why the document could not be written, in Italian; empty while it could.
    const QString &errore() const { return m_errore; }

private:
    // The name made for the file, in the record from the start.
    QString m_nome;
    std::unique_ptr<FileSalvato> m_file;
    QString m_errore;
};
