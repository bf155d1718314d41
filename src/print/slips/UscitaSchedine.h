#pragma once

#include <QString>

class Avanzamento;
class VPDocumento;

// Where the pages of a slip job go: the printer (StampanteSchedine) or, in tests, a recorder.
// It takes each page as the document finishes it.
class UscitaSchedine
{
public:
    virtual ~UscitaSchedine() = default;
    // Starts taking the document's pages; nomeLavoro names the job (a system's name). False when
    // the user declined (no name given for a PDF file): the job is dropped without a word.
    // Throws ErroreNumerato when the pages cannot go anywhere.
    virtual bool apri(VPDocumento &vp, const QString &nomeLavoro) = 0;
    // The same into the file output, in place of the document's printer while the printing system
    // cannot be asked; the user is told why first.
    virtual bool apriSuFile(VPDocumento &vp, const QString &nomeLavoro) = 0;
    // Why the pages could not be printed; empty while all is well.
    virtual QString errore() const = 0;
    // Completes the output once the document is ended, telling its progress to avanzamento, where
    // given; false on failure (see errore).
    virtual bool chiudi(Avanzamento *avanzamento) = 0;
    // Drops what was sent so far: nothing is printed.
    virtual void annulla() = 0;
};
