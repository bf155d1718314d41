#include "core/forms/AreaSchermo.h"

#include "core/forms/GestoreFinestre.h"

#include <QScreen>

namespace {

// A rectangle of the X screen's pixels in Qt's, as Qt scales what lies on that screen: from the
// screen's corner, which stays where it is.
QRect inPixelQt(const QRect &nativo, const QScreen &schermo)
{
    const qreal scala = schermo.devicePixelRatio();
    const QPoint origine = schermo.geometry().topLeft();
    return {origine + (QPointF(nativo.topLeft() - origine) / scala).toPoint(),
            (QSizeF(nativo.size()) / scala).toSize()};
}

} // namespace

QRect areaDisponibile(const QScreen &schermo)
{
    const QRect area = schermo.availableGeometry();
    if (const std::optional<QRect> lavoro = areaDiLavoroGestore()) {
        const QRect parte = area & inPixelQt(*lavoro, schermo);
        if (!parte.isEmpty())
            return parte;
    }
    return area;
}
