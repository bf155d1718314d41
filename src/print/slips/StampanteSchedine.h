#pragma once

#include "print/slips/UscitaSchedine.h"

#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class FileSalvato;
class VPStampaProgressiva;

// Sends a slip job to the document's printer as its pages are finished, with no dialog. The PDF
// printer asks for the file's name (in the columns folder, named after the job) and writes it
// only when the job ends well and every byte of it reached the disk, so a failed or cancelled
// job leaves an older file as it was. While the printing system cannot be asked, a job for any
// other printer goes to the PDF printer instead, the user told why.
class StampanteSchedine final : public UscitaSchedine
{
public:
    StampanteSchedine();
    ~StampanteSchedine() override;

    bool apri(VPDocumento &vp, const QString &nomeLavoro) override;
    bool apriSuFile(VPDocumento &vp, const QString &nomeLavoro) override;
    QString errore() const override;
    bool chiudi(Avanzamento *avanzamento) override;
    void annulla() override;

    // The PDF file written, when the job went to the PDF printer.
    QString filePdf() const { return m_filePdf; }

private:
    bool apriPdf(VPDocumento &vp, const QString &nomeLavoro);
    void apriStampante(VPDocumento &vp);
    void azzera();
    void rilascia();
    QString erroreFile() const;

    std::unique_ptr<QPrinter> m_stampante;
    std::unique_ptr<FileSalvato> m_file;
    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<VPStampaProgressiva> m_stampa;
    QString m_filePdf;
    QString m_errore;
};
