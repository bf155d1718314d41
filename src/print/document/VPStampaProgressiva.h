#pragma once

#include "print/document/VPDisegno.h"
#include "print/document/VPLavoroStampa.h"

#include <QPainter>
#include <QString>

#include <memory>
#include <optional>

class Avanzamento;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class VPDocumento;
class VPFileLavoro;

// Prints a document on a printer (or a PDF writer) page by page as the document finishes each
// one, so that a job of thousands of pages never holds more than one. The device is prepared by
// the caller; the first page starts the print. The first failure stops the print and is kept.
class VPStampaProgressiva
{
public:
    VPStampaProgressiva(VPDocumento &documento, QPagedPaintDevice &dispositivo);
    // A printing system's printer gets the pages as a file of the print's own, which fine() hands the
    // system as the print's job (VPConsegnaLavoro); the job takes the printer's options as they are now,
    // the pages drawn grey where the printer prints grey.
    VPStampaProgressiva(VPDocumento &documento, QPrinter &stampante);
    ~VPStampaProgressiva();
    VPStampaProgressiva(const VPStampaProgressiva &) = delete;
    VPStampaProgressiva &operator=(const VPStampaProgressiva &) = delete;

    // Ends the print once the document is ended; false when the printer failed at any point or
    // the printing system did not take the job with its document. The job's hand-over tells its
    // progress to avanzamento, where given.
    bool fine(Avanzamento *avanzamento = nullptr);
    // Why the print failed, in Italian; empty while it has not.
    QString errore() const { return m_errore; }
    int pagineStampate() const { return m_pagine; }

private:
    void stampaPagina(int pagina);

    VPDocumento &m_documento;
    QPagedPaintDevice *m_dispositivo;
    VPDisegno m_disegno;
    // For a printing system's printer: the file the pages go to, and the job it becomes.
    std::unique_ptr<VPFileLavoro> m_file;
    std::unique_ptr<QPdfWriter> m_pdf;
    std::optional<VPLavoroStampa> m_lavoro;
    QPainter m_painter;
    QString m_errore;
    int m_pagine = 0;
};
