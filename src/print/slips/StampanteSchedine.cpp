#include "print/slips/StampanteSchedine.h"

#include "core/ErroreNumerato.h"
#include "core/Globali.h"
#include "core/SalvaFile.h"
#include "core/forms/PuntatoreOccupato.h"
#include "core/mkzFunzioniGeneriche.h"
#include "print/document/VPDisegno.h"
#include "print/document/VPFilePdf.h"
#include "print/document/VPSistemaStampa.h"
#include "print/document/VPStampaProgressiva.h"
#include "print/document/VPStampaSenzaSistema.h"
#include "print/document/VPStampanti.h"

#include <QDir>
#include <QPdfWriter>
#include <QPrinter>

namespace {

[[noreturn]] void fallisci(const QString &descrizione)
{
    throw ErroreNumerato(0, QStringLiteral("StampanteSchedine"), descrizione);
}

} // namespace

StampanteSchedine::StampanteSchedine() = default;

StampanteSchedine::~StampanteSchedine()
{
    rilascia();
}

void StampanteSchedine::rilascia()
{
    m_stampa.reset();
    m_pdf.reset();
    m_file.reset();
    m_stampante.reset();
}

void StampanteSchedine::azzera()
{
    rilascia();
    m_errore.clear();
    m_filePdf.clear();
}

bool StampanteSchedine::apri(VPDocumento &vp, const QString &nomeLavoro)
{
    azzera();
    if (vp.Device() == stampantePdf())
        return apriPdf(vp, nomeLavoro);
    // Qt's printer waits on the printing system as long as it does not answer, and finds no printer
    // where nobody is there: it is asked first.
    if (VPStampaSenzaSistema::suFile(vp.Device()))
        return apriSuFile(vp, nomeLavoro);
    apriStampante(vp);
    return true;
}

bool StampanteSchedine::apriSuFile(VPDocumento &vp, const QString &nomeLavoro)
{
    azzera();
    VPStampaSenzaSistema::avvisa(QStringLiteral(": le schedine vanno su file PDF."));
    return apriPdf(vp, nomeLavoro);
}

bool StampanteSchedine::apriPdf(VPDocumento &vp, const QString &nomeLavoro)
{
    const QString nome = nomeLavoro.isEmpty() ? QStringLiteral("Schedine") : nomeLavoro;
    const QString percorso =
        VPChiediFilePdf(QStringLiteral("Salva le schedine in un file PDF"),
                        QDir(gPathDefaultColonne).filePath(nome + QStringLiteral(".pdf")));
    if (percorso.isEmpty())
        return false;
    m_filePdf = percorso;
    // The PDF writer does not look at what its writes return: the file tells a failed one.
    m_file = std::make_unique<FileSalvato>(percorso);
    if (!m_file->open())
        fallisci(erroreFile());
    m_pdf = std::make_unique<QPdfWriter>(m_file.get());
    VPDisegno::preparaPdf(*m_pdf, vp);
    m_pdf->setTitle(nome);
    m_stampa = std::make_unique<VPStampaProgressiva>(vp, *m_pdf);
    return true;
}

void StampanteSchedine::apriStampante(VPDocumento &vp)
{
    QString paginaRifiutata;
    {
        // Qt's printer asks the printing system as it takes a printer, as long as its library waits.
        const PuntatoreOccupato occupato;
        m_stampante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        paginaRifiutata = VPDisegno::preparaStampante(*m_stampante, vp);
    }
    // Without any printer Qt falls back to a file output with no file: that is no printer.
    if (m_stampante->outputFormat() != QPrinter::NativeFormat || !m_stampante->isValid())
        fallisci(VPSistemaStampa::stampanteMancante(vp.Device()));
    // A slip printed on another paper or orientation would be cut.
    if (!paginaRifiutata.isEmpty())
        fallisci(paginaRifiutata);
    m_stampante->setDocName(QStringLiteral("Schedine Corvalindo"));
    m_stampa = std::make_unique<VPStampaProgressiva>(vp, *m_stampante);
}

QString StampanteSchedine::erroreFile() const
{
    return m_file->esito().conMotivo(QStringLiteral("Impossibile scrivere il file <%1>.").arg(m_filePdf));
}

QString StampanteSchedine::errore() const
{
    if (m_file && !m_file->motivo().isEmpty())
        return erroreFile();
    return m_stampa ? m_stampa->errore() : m_errore;
}

bool StampanteSchedine::chiudi(Avanzamento *avanzamento)
{
    if (!m_stampa)
        return m_errore.isEmpty();
    bool riuscito = false;
    {
        // The last page hands the job over to the printing system, within the bound of its questions.
        const PuntatoreOccupato occupato;
        riuscito = m_stampa->fine(avanzamento);
    }
    m_errore = m_stampa->errore();
    if (m_file && riuscito && !m_file->conferma()) {
        m_errore = erroreFile();
        riuscito = false;
    }
    // A failure is told by the job, with errore().
    if (m_file && riuscito)
        m_file->esito().mostra();
    rilascia();
    return riuscito;
}

void StampanteSchedine::annulla()
{
    if (m_stampante)
        m_stampante->abort();
    // The PDF writer ends into the copy, which is then dropped.
    m_stampa.reset();
    if (m_file)
        m_file->scarta();
    rilascia();
}
