/*
 * Draws each finished page of a document at once, on the caller's device or, for a native printer
 * under CUPS, into a PDF file that becomes a print job. The document calls stampaPagina() through
 * the callback the constructor registers; fine() then closes the drawing and hands the file over.
 * An error text, once set, makes later pages return undrawn and fine() report failure.
 */
#include "print/document/VPStampaProgressiva.h"

#include "print/document/VPConsegnaLavoro.h"
#include "print/document/VPDocumento.h"
#include "print/document/VPFileLavoro.h"

#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>

VPStampaProgressiva::VPStampaProgressiva(VPDocumento &documento, QPagedPaintDevice &dispositivo)
    : m_documento(documento), m_dispositivo(&dispositivo), m_disegno(documento)
{
    m_documento.setDestinazionePagine([this](int pagina) { stampaPagina(pagina); });
}

VPStampaProgressiva::VPStampaProgressiva(VPDocumento &documento, QPrinter &stampante)
    : VPStampaProgressiva(documento, static_cast<QPagedPaintDevice &>(stampante))
{
#ifdef CV_CUPS
    if (stampante.outputFormat() != QPrinter::NativeFormat)
        return;
    m_file = std::make_unique<VPFileLavoro>();
    if (!m_file->dispositivo()) {
        m_errore = m_file->errore();
        return;
    }
    m_pdf = std::make_unique<QPdfWriter>(m_file->dispositivo());
    VPDisegno::preparaPdf(*m_pdf, documento);
    m_pdf->setTitle(stampante.docName());
    // The delegated constructor pointed this at the printer; from here the pages go to the PDF
    // writer, and the printer only supplies the settings read here.
    m_dispositivo = m_pdf.get();
    // Grey where the printer prints grey, as Qt's printer drew the pages for it.
    m_disegno.setGrigi(stampante.colorMode() == QPrinter::GrayScale);
    m_lavoro = VPLavoroStampa::daStampante(stampante);
#endif
}

VPStampaProgressiva::~VPStampaProgressiva()
{
    // The callback holds this object's address, and the document outlives it: a page finished
    // later must not reach it.
    m_documento.setDestinazionePagine({});
    if (m_painter.isActive())
        m_painter.end();
}

void VPStampaProgressiva::stampaPagina(int pagina)
{
    if (!m_errore.isEmpty())
        return;
    if (!m_painter.isActive()) {
        if (!m_painter.begin(m_dispositivo)) {
            m_errore = QStringLiteral("La stampante non accetta la stampa.");
            return;
        }
    } else if (!m_dispositivo->newPage()) {
        m_errore = QStringLiteral("La stampante si è interrotta durante la stampa.");
        m_painter.end();
        return;
    }
    // The pages are laid out in twips, 1440 an inch: at 720 dpi the scale is 0.5, so 1440 twips
    // cover 720 device units.
    const double scala = m_dispositivo->logicalDpiX() / VP::TwipsPerPollice;
    m_painter.save();
    m_painter.scale(scala, scala);
    m_disegno.disegnaPagina(m_painter, pagina);
    m_painter.restore();
    ++m_pagine;
}

bool VPStampaProgressiva::fine(Avanzamento *avanzamento)
{
    // No page was started, or a failed newPage() already ended the painter: there is no file to
    // hand over, and an empty document counts as printed.
    if (!m_painter.isActive())
        return m_errore.isEmpty();
    if (!m_painter.end()) {
        if (m_errore.isEmpty())
            m_errore = QStringLiteral("La stampante non ha completato la stampa.");
        return false;
    }
#ifdef CV_CUPS
    if (m_lavoro)
        m_errore = m_file->concludi() ? VPConsegnaLavoro::consegna(m_file->percorso(), *m_lavoro, avanzamento)
                                      : m_file->errore();
#else
    Q_UNUSED(avanzamento);
#endif
    return m_errore.isEmpty();
}
