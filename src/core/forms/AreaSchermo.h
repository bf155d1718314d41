#pragma once

#include <QRect>

class QScreen;

// The part of a screen the windows have, in Qt's pixels: what the window manager leaves on that
// monitor once its panels have their strips. Where the platform tells a monitor's whole geometry
// as its area though the window manager says less (on X with two or more monitors the window
// manager states one work area for the whole desktop, which Qt then leaves aside), the part of the
// window manager's work area on that monitor.
QRect areaDisponibile(const QScreen &schermo);
