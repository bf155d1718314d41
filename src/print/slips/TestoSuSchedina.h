#pragma once

#include <QPointF>
#include <QString>

class VPDocumento;

// Prints a text on a slip with its top-left corner at the point, in the document's font,
// colour and text angle, as wide as its longest line: a slip is a form, so nothing is broken
// into lines or carried to a new page. The print position moves to the point.
void stampaTestoA(VPDocumento &vp, const QString &testo, QPointF punto);
