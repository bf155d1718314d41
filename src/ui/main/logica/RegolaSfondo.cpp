/*
 * Fits the picture towards the lower right corner of the area, or gives up when either direction
 * is too tight.
 */
#include "ui/main/logica/RegolaSfondo.h"

std::optional<QPoint> posizioneSfondo(QSize area, int larghezzaLinea, QSize immagine,
                                      const std::function<int(double)> &daTwips)
{
    // Exactly zero is refused: at 15 twips a pixel, a 600 picture needs a rule over 720.
    const bool spazioInLarghezza = larghezzaLinea - immagine.width() - daTwips(1800) > 0;
    const bool spazioInAltezza = area.height() - immagine.height() - daTwips(1800) > 0;
    if (!spazioInLarghezza || !spazioInAltezza)
        return std::nullopt;
    return QPoint(area.width() - immagine.width() - daTwips(600),
                  area.height() - immagine.height() - daTwips(900));
}
