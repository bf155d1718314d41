#pragma once

#include <QSize>

class QWidget;

// The room a window has on its screen: the screen's available area less what the window system
// draws around the window (title bar and borders), so that the window fits with its frame.
QSize spazioFinestra(const QWidget &finestra);

// A window's size no larger than that room in either direction.
QSize entroSchermo(const QWidget &finestra, QSize desiderata);
