#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

// Whether a user could act on a control at a point of it (in the control's own coordinates):
// the control is visible and enabled, its window lies whole on the screen's available area (a
// maximised one without the frame the window system draws around it) and is the one in front (no modal
// window, open menu or window kept on top over it), the point lies in the part of the control that its
// parents leave in sight inside its window, nothing else of the window sits there, and a control that shows a
// text is at least as tall in sight as a line of that text. Empty when it could; otherwise why not.
QString ostacolo(const QWidget &controllo, QPoint dove);

// The control's name for a failure message: its object name, or its class and caption, then the
// window it is in.
QString nomeControllo(const QWidget &controllo);

// The part of a control its parents leave in sight, in its window's coordinates.
QRect parteInVista(const QWidget &controllo);
