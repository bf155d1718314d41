#include "print/slips/forms/ImmagineAssociazione.h"

#include "core/forms/Twips.h"

#include <QFile>
#include <QPainter>

namespace {

constexpr double LatoPredefinito = 1440; // twips, the size of the program's pictures

} // namespace

ImmagineAssociazione::ImmagineAssociazione(QWidget *parent) : QWidget(parent)
{
    const int lato = pixelDaTwips(LatoPredefinito, this);
    setFixedSize(lato, lato);
}

void ImmagineAssociazione::carica(const QString &sorgente)
{
    m_sorgente = sorgente;
    if (!QFile::exists(sorgente) || !m_svg.load(sorgente))
        m_svg.load(QByteArray());
    if (m_svg.isValid()) {
        const QSize naturale = m_svg.defaultSize();
        setFixedSize(pixelDaTwips(naturale.width() * 15.0, this),
                     pixelDaTwips(naturale.height() * 15.0, this));
    }
    update();
}

void ImmagineAssociazione::paintEvent(QPaintEvent *)
{
    if (!m_svg.isValid())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    m_svg.render(&p, QRectF(rect()));
}
