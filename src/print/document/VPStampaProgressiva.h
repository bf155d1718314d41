#pragma once

#include "print/document/VPDisegno.h"
#include "print/document/VPLavoroSeguito.h"

#include <QPainter>
#include <QString>

#include <optional>

class QPagedPaintDevice;
class VPDocumento;

// Prints a document on a printer (or a PDF writer) page by page as the document finishes each
// one, so that a job of thousands of pages never holds more than one. The device is prepared by
// the caller; the first page starts the print. The first failure stops the print and is kept.
class VPStampaProgressiva
{
public:
    VPStampaProgressiva(VPDocumento &documento, QPagedPaintDevice &dispositivo);
    ~VPStampaProgressiva();
    VPStampaProgressiva(const VPStampaProgressiva &) = delete;
    VPStampaProgressiva &operator=(const VPStampaProgressiva &) = delete;

    // Ends the print once the document is ended; false when the printer failed at any point or
    // the printing system did not take the job with its document (VPLavoroSeguito).
    bool fine();
    // Why the print failed, in Italian; empty while it has not.
    QString errore() const { return m_errore; }
    int pagineStampate() const { return m_pagine; }

private:
    void stampaPagina(int pagina);

    VPDocumento &m_documento;
    QPagedPaintDevice &m_dispositivo;
    VPDisegno m_disegno;
    QPainter m_painter;
    // The job of a printer's, followed from the painting's start.
    std::optional<VPLavoroSeguito> m_lavoro;
    QString m_errore;
    int m_pagine = 0;
};
