/*
 * Draws a document's pages in a scrolling viewport. scala() turns the mode and the viewport's size
 * into pixels per twip, disposizione() into columns and rows; the scroll bars and paintEvent()
 * both work from these two, so they agree on where a page lies. Setters store their value, bring
 * the bars up to date and ask for a repaint. The document is borrowed: it must outlive its use
 * here, and aggiorna() must follow each change to its pages.
 */
#include "print/preview/forms/VPAnteprimaVista.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {
constexpr int Bordo = 12; // pixels around and between pages
} // namespace

VPAnteprimaVista::VPAnteprimaVista(QWidget *parent)
    : QAbstractScrollArea(parent), m_avviso(new QLabel(viewport()))
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    m_avviso->setObjectName(QStringLiteral("avvisoAnteprima"));
    m_avviso->setAutoFillBackground(true);
    m_avviso->setAlignment(Qt::AlignCenter);
    m_avviso->setWordWrap(true);
    m_avviso->setMargin(Bordo);
    m_avviso->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_avviso->hide();
}

VPAnteprimaVista::~VPAnteprimaVista() = default;

void VPAnteprimaVista::setDocumento(const VPDocumento *documento)
{
    m_documento = documento;
    m_pagineDisegnate = 0;
    aggiorna();
}

void VPAnteprimaVista::aggiorna()
{
    m_disegno = m_documento ? std::make_unique<VPDisegno>(*m_documento) : nullptr;
    // A rebuilt document may have fewer pages: from page 5 of 5, one of 3 moves the view to page 3
    // and emits paginaCambiata.
    setPreviewPage(m_pagina);
    aggiornaBarre();
    viewport()->update();
}

void VPAnteprimaVista::setAvviso(const QString &testo)
{
    m_avviso->setText(testo);
    m_avviso->setVisible(!testo.isEmpty());
    collocaAvviso();
}

void VPAnteprimaVista::collocaAvviso()
{
    // At most 40 average characters wide, less in a narrow viewport. The height follows from the
    // wrapped text, so this runs again on each new text and each resize.
    const int larghezza = std::min(viewport()->width() - 2 * Bordo, 40 * fontMetrics().averageCharWidth());
    const int altezza = m_avviso->heightForWidth(larghezza);
    m_avviso->setGeometry((viewport()->width() - larghezza) / 2,
                          std::max(Bordo, (viewport()->height() - altezza) / 2), larghezza, altezza);
}

void VPAnteprimaVista::setPreviewPage(int pagina)
{
    const int totale = m_documento ? m_documento->PageCount() : 0;
    const int nuova = std::clamp(pagina, 1, std::max(1, totale));
    // The page already shown neither scrolls nor emits, so a receiver of paginaCambiata may set
    // the same page again without a loop.
    if (nuova == m_pagina)
        return;
    m_pagina = nuova;
    if (m_continuo && m_documento) {
        const Disposizione d = disposizione();
        // The integer division comes first and gives the page's row: with 2 columns page 4 is in
        // row 3 / 2 = 1, one page height and gap down.
        verticalScrollBar()->setValue(
            int((m_pagina - 1) / d.colonne * (m_documento->PageHeight() * scala() + Bordo)));
    } else {
        verticalScrollBar()->setValue(0);
    }
    viewport()->update();
    emit paginaCambiata(m_pagina);
}

void VPAnteprimaVista::setTutteLePagine(bool v)
{
    m_continuo = v;
    aggiornaBarre();
    viewport()->update();
}

void VPAnteprimaVista::setZoom(int percento)
{
    // Kept in the other modes too, but scala() uses it in ModoPercento alone.
    m_zoom = std::clamp(percento, 10, 1000);
    aggiornaBarre();
    viewport()->update();
}

void VPAnteprimaVista::setZoomMode(int modo)
{
    m_modo = std::clamp(modo, int(ModoPercento), int(ModoLarghezza));
    aggiornaBarre();
    viewport()->update();
}

// The fitting modes take the borders off the viewport first. By percent, 1440 twips make an inch:
// 100% at 96 dpi gives 96 / 1440, about 0.067 pixels a twip.
double VPAnteprimaVista::scala() const
{
    if (!m_documento)
        return 1;
    const double pw = m_documento->PageWidth(), ph = m_documento->PageHeight();
    const double w = std::max(1, viewport()->width() - 2 * Bordo);
    const double h = std::max(1, viewport()->height() - 2 * Bordo);
    switch (m_modo) {
    case ModoLarghezza: return w / pw;
    case ModoPaginaIntera: return std::min(w / pw, h / ph);
    case ModoDuePagine: return std::min((w - Bordo) / 2 / pw, h / ph);
    // Two rows with a gap between: a viewport 624 high leaves 600 within the borders, and (600 -
    // 12) / 2 = 294 pixels a page.
    case ModoMiniature: return std::max(1.0, (h - Bordo) / 2) / ph;
    default: return m_zoom / 100.0 * logicalDpiX() / 1440.0;
    }
}

VPAnteprimaVista::Disposizione VPAnteprimaVista::disposizione() const
{
    Disposizione d;
    if (m_modo == ModoDuePagine)
        d = {2, 1};
    if (m_modo == ModoMiniature && m_documento)
        d = {std::max(1, int((viewport()->width() - Bordo) / (m_documento->PageWidth() * scala() + Bordo))),
             2};
    if (m_continuo && m_documento)
        d.righe = std::max(1, (m_documento->PageCount() + d.colonne - 1) / d.colonne);
    return d;
}

int VPAnteprimaVista::pagineVisibili() const
{
    const Disposizione d = disposizione();
    return d.colonne * d.righe;
}

void VPAnteprimaVista::aggiornaBarre()
{
    if (!m_documento)
        return;
    const double s = scala();
    const Disposizione d = disposizione();
    const int larghezza = int(d.colonne * (m_documento->PageWidth() * s + Bordo) + Bordo);
    const int altezza = int(d.righe * (m_documento->PageHeight() * s + Bordo) + Bordo);
    // A layout that fits gets the range 0 to 0, which leaves nothing to scroll.
    horizontalScrollBar()->setRange(0, std::max(0, larghezza - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, altezza - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

void VPAnteprimaVista::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    aggiornaBarre();
    collocaAvviso();
}

void VPAnteprimaVista::paintEvent(QPaintEvent *event)
{
    if (!m_documento || !m_disegno || m_documento->PageCount() == 0)
        return;
    QPainter p(viewport());
    const double s = scala();
    const double pw = m_documento->PageWidth() * s, ph = m_documento->PageHeight() * s;
    const Disposizione d = disposizione();
    const int totale = m_documento->PageCount();
    const int prima = m_continuo ? 1 : m_pagina;
    // Only the rows of pages on screen are looked at, so long documents cost nothing here.
    const int primaRiga = std::max(0, int((verticalScrollBar()->value() - Bordo) / (ph + Bordo)));
    const int ultimaRiga = int((verticalScrollBar()->value() + viewport()->height()) / (ph + Bordo));
    // With pages 400 high, the bar at 800 and a viewport of 600, rows 788 / 412 = 1 to 1400 / 412
    // = 3 are gone through.
    for (int k = primaRiga * d.colonne; k < std::min(pagineVisibili(), (ultimaRiga + 1) * d.colonne); ++k) {
        const int pagina = prima + k;
        if (pagina > totale)
            break;
        const double x = Bordo + (k % d.colonne) * (pw + Bordo) - horizontalScrollBar()->value();
        const double y = Bordo + (k / d.colonne) * (ph + Bordo) - verticalScrollBar()->value();
        const QRectF foglio(x, y, pw, ph);
        if (!foglio.intersects(event->rect()))
            continue;
        // The shadow goes first: the white sheet then covers all of it but a strip of 3 pixels at
        // the right and bottom.
        p.fillRect(foglio.translated(3, 3), QColor(0, 0, 0, 80));
        p.fillRect(foglio, Qt::white);
        p.save();
        p.setClipRect(foglio);
        // Moved before scaled, as x and y are pixels while the page is drawn in twips; restore()
        // undoes both, and the clip, for the next page.
        p.translate(x, y);
        p.scale(s, s);
        m_disegno->disegnaPagina(p, pagina);
        p.restore();
        ++m_pagineDisegnate;
    }
}
