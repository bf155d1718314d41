#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Keeps every window of the program, as the program shows it, with its whole frame, title bar
// included, within the available area of its screen, where a user can read it, move it and close
// it. A window is placed once, when it is shown, at its final size and before the window system
// maps it: the frame goes where the window's position asks for it (where the program centred it or
// put it), moved as little as it takes to lie within the area, reckoned with the frame the window
// system draws around the program's windows. A window the program itself makes larger is placed
// again. A move or a resize the user makes on the screen stands, wherever the user puts the window.
// A maximised, full-screen or minimised window is the window system's to place. Installed once for
// the whole program.
void installaCollocazioneFinestre();

// A window placed out of sight on purpose (a work window that runs with nobody to watch it) is
// left where it is.
void lasciaFuoriVista(QWidget &finestra);

// Where a frame goes to lie within the area, moved as little as it takes; at the area's left or top
// where it is wider or taller than the area, so that its title bar and its close box stay in reach.
QPoint cornicePosizionataIn(const QRect &cornice, const QRect &area);
