#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Keeps every window of the program with its whole frame, title bar included, within the available
// area of its screen, where a user can read it, move it and close it. Windows are first placed
// before the window system has framed them, with a frame reckoned in advance, and some take their
// final size only once they are on their screen: the rule is applied again once the window system
// shows them framed, and after every change of their size or place while they are on the screen.
// A maximised, full-screen or minimised window is the window system's to place. Installed once for
// the whole program.
void installaCollocazioneFinestre();

// A window placed out of sight on purpose (a work window that runs with nobody to watch it) is
// left where it is.
void lasciaFuoriVista(QWidget &finestra);

// Where a frame goes to lie within the area, moved as little as it takes; at the area's left or top
// where it is wider or taller than the area, so that its title bar and its close box stay in reach.
QPoint cornicePosizionataIn(const QRect &cornice, const QRect &area);
