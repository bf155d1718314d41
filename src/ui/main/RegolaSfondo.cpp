/*
 * Tests whether the picture fits with its margins, then anchors it to the bottom right corner.
 */
#include "ui/main/RegolaSfondo.h"

std::optional<QPoint> posizioneSfondo(QSize finestra, int larghezzaLinea, QSize immagine,
                                      int larghezzaBarraDestra, const std::function<int(double)> &daTwips)
{
    // At 15 twips a pixel, 1800 is 120: a 400 line and a 220 picture leave 60, enough.
    const bool spazioInLarghezza = larghezzaLinea - immagine.width() - daTwips(1800) > 0;
    const bool spazioInAltezza = finestra.height() - immagine.height() - daTwips(1800) > 0;
    if (!spazioInLarghezza || !spazioInAltezza)
        return std::nullopt;
    return QPoint(finestra.width() - larghezzaBarraDestra - immagine.width() - daTwips(600),
                  finestra.height() - immagine.height() - daTwips(900));
}
