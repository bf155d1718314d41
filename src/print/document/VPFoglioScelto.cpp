/*
 * Compares the page a print dialog ended on with the report's own and decides whether the report
 * can go on it. The constructor does all the work: it settles the paper id first, then fills the
 * refusal text if that id is still custom or the paper is too small.
 */
#include "print/document/VPFoglioScelto.h"

#include "print/document/VPCostanti.h"

#include <QPageSize>
#include <QSize>

#include <algorithm>

namespace {

// Whether a paper is, either way round, at least as large as the smallest one.
bool nonPiuPiccola(const QSize &carta, const QSize &minima)
{
    // Against A5's 420 x 595 points, 595 x 420 passes, while 400 x 900 fails on its short side.
    return std::min(carta.width(), carta.height()) >= std::min(minima.width(), minima.height()) &&
           std::max(carta.width(), carta.height()) >= std::max(minima.width(), minima.height());
}

QString millimetri(double valore)
{
    return QString::number(qRound(valore));
}

} // namespace

VPFoglioScelto::VPFoglioScelto(const QPageLayout &proprio, const QPageLayout &scelto)
    : m_cambiato(scelto.orientation() != proprio.orientation() ||
                 !scelto.pageSize().isEquivalentTo(proprio.pageSize())),
      m_carta(scelto.pageSize().id()),
      m_orientamento(scelto.orientation() == QPageLayout::Landscape ? VP::Orizzontale : VP::Verticale)
{
    const QPageSize &carta = scelto.pageSize();
    // A custom size whose points match a standard paper exactly, such as 595 x 842 for A4, takes
    // that paper's id; otherwise it stays Custom and is refused below.
    if (m_carta == QPageSize::Custom)
        m_carta = QPageSize::id(carta.sizePoints(), QPageSize::ExactMatch);
    const QPageSize minima(QPageSize::A5);
    if (m_carta == QPageSize::Custom) {
        const QSizeF mm = carta.size(QPageSize::Millimeter);
        m_rifiuto = QStringLiteral("Il documento non può essere impaginato su carta di formato "
                                   "personalizzato (%1 x %2 mm).")
                        .arg(millimetri(mm.width()), millimetri(mm.height()));
    } else if (!nonPiuPiccola(carta.sizePoints(), minima.sizePoints())) {
        m_rifiuto = QStringLiteral("Il documento non può essere impaginato su carta %1, più piccola del "
                                   "formato %2.")
                        .arg(QPageSize(QPageSize::PageSizeId(m_carta)).name(), minima.name());
    }
}
