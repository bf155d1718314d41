#include "print/document/VPStampaProgressiva.h"

#include "print/document/VPDocumento.h"

#include <QElapsedTimer>
#include <QPagedPaintDevice>
#include <QPrinter>

VPStampaProgressiva::VPStampaProgressiva(VPDocumento &documento, QPagedPaintDevice &dispositivo)
    : m_documento(documento), m_dispositivo(dispositivo), m_disegno(documento)
{
    m_documento.setDestinazionePagine([this](int pagina) { stampaPagina(pagina); });
}

VPStampaProgressiva::~VPStampaProgressiva()
{
    m_documento.setDestinazionePagine({});
    if (m_painter.isActive())
        m_painter.end();
}

void VPStampaProgressiva::stampaPagina(int pagina)
{
    if (!m_errore.isEmpty())
        return;
    if (!m_painter.isActive()) {
        if (const auto *stampante = dynamic_cast<const QPrinter *>(&m_dispositivo))
            m_lavoro.emplace(*stampante);
        if (!m_painter.begin(&m_dispositivo)) {
            m_errore = QStringLiteral("La stampante non accetta la stampa.");
            return;
        }
    } else if (!m_dispositivo.newPage()) {
        m_errore = QStringLiteral("La stampante si è interrotta durante la stampa.");
        m_painter.end();
        return;
    }
    const double scala = m_dispositivo.logicalDpiX() / VP::TwipsPerPollice;
    m_painter.save();
    m_painter.scale(scala, scala);
    m_disegno.disegnaPagina(m_painter, pagina);
    m_painter.restore();
    ++m_pagine;
}

bool VPStampaProgressiva::fine()
{
    if (!m_painter.isActive())
        return m_errore.isEmpty();
    // A printer hands its job over to the printing system as the painting ends.
    QElapsedTimer consegna;
    consegna.start();
    if (!m_painter.end()) {
        if (m_errore.isEmpty())
            m_errore = QStringLiteral("La stampante non ha completato la stampa.");
    } else if (const auto *stampante = dynamic_cast<const QPrinter *>(&m_dispositivo);
               stampante && m_lavoro) {
        m_errore = m_lavoro->esito(*stampante, std::chrono::milliseconds(consegna.elapsed()));
    }
    return m_errore.isEmpty();
}
