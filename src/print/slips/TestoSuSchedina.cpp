/*
 * Draws one text in a box as wide as the text measures, after moving the current position to its
 * corner.
 */
#include "print/slips/TestoSuSchedina.h"

#include "print/document/VPDocumento.h"

void stampaTestoA(VPDocumento &vp, const QString &testo, QPointF punto)
{
    vp.setCurrentX(punto.x());
    vp.setCurrentY(punto.y());
    vp.TextBox(testo, punto.x(), punto.y(), vp.TextWidth(testo), 0);
}
