/*
 * Loads a picture into either an SVG renderer or an image, never both, and paints it stretched
 * over the widget. carica sizes the widget to the picture, so a caller that places it must do so
 * after loading.
 */
#include "print/slips/forms/ImmagineAssociazione.h"

#include "core/forms/Twips.h"

#include <QPainter>

namespace {

constexpr double LatoPredefinito = 1440; // twips, the size of the program's pictures
constexpr double TwipsPerPixel = 15;

} // namespace

ImmagineAssociazione::ImmagineAssociazione(QWidget *parent) : QWidget(parent)
{
    const int lato = pixelDaTwips(LatoPredefinito, this);
    setFixedSize(lato, lato);
}

void ImmagineAssociazione::carica(const QString &sorgente)
{
    m_sorgente = sorgente;
    const bool svg = sorgente.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    // Loading empty data clears the renderer; otherwise an earlier SVG would still be painted, as
    // paintEvent tries it first.
    if (!svg || !m_svg.load(sorgente))
        m_svg.load(QByteArray());
    m_immagine = svg || sorgente.isEmpty() ? QImage() : QImage(sorgente);
    const QSize naturale = m_svg.isValid() ? m_svg.defaultSize() : m_immagine.size();
    // A pixel counts as 15 twips, so 96 pixels take 1440. A picture without a size leaves the
    // widget as large as it was.
    if (!naturale.isEmpty())
        setFixedSize(pixelDaTwips(naturale.width() * TwipsPerPixel, this),
                     pixelDaTwips(naturale.height() * TwipsPerPixel, this));
    update();
}

void ImmagineAssociazione::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_svg.isValid())
        m_svg.render(&p, QRectF(rect()));
    else if (!m_immagine.isNull())
        p.drawImage(rect(), m_immagine);
}
