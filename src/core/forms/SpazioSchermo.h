#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// The room a window has on its screen: the screen's available area less what the window system
// draws around the window (title bar and borders), so that the window fits with its frame.
QSize spazioFinestra(const QWidget &finestra);

// Tells the layouts from a widget up to its window, the rows nested in them included, that its
// size changed, as a hidden widget does not, so that what they measure next is current.
void rimisura(QWidget *w);

// Measures every part of a window anew, once its content is final and before it is shown: a part
// out of sight (a tab not chosen, a line shown on a hidden page, a list filled after it was first
// measured) tells the layouts around it nothing until it comes into sight, and the window, sized by
// what they measured before, would grow on the screen when the user chose it.
void rimisuraFinestra(QWidget &finestra);

// How thick the frame is that the window system draws around a window, title bar and borders
// together: the one it drew around this window once it has, else the one its window manager says
// it will draw, asked before the window is on the screen, else the one it drew around the program's
// other windows, else what the common desktops draw. A window without decorations has none.
QSize spessoreCornice(const QWidget &finestra);

// How much more than that room a window asks for, in each direction; nothing where it fits.
QSize eccessoSulloSchermo(const QWidget &finestra);

// A window's size no larger than that room in either direction.
QSize entroSchermo(const QWidget &finestra, QSize desiderata);

// Where a window's frame goes for the window and its frame to stand centred in the screen's
// available area: at the area's corner in a direction where the window takes all the room. The
// frame is the one the window system draws, where it has drawn one around the program's windows.
QPoint posizioneCentrata(const QWidget &finestra);

// Where a dialog's frame goes to stand centred, by the frame the window system draws, over the frame
// of the window it was asked from, within the available area of that window's screen; centred in the
// area of the program's screen when none (the screen of the program's window in front, else of
// another of its windows on the screen, the splash at the start, else the desktop's main one; never
// merely the one under the pointer). Moved as little as it takes to lie in that area, its frame
// reckoned as posizioneCentrata reckons it.
QPoint posizioneSopra(const QWidget &finestra, const QWidget *genitore);

// The widest a line of a tip may be: half the main screen's available width.
int metaSchermo();

// The widest a name or path may be shown in a menu or a message: three quarters of the main
// screen's available width, so that what holds it, its other parts beside it, stays within the
// screen. On the smallest screen that is room for some 80 ordinary characters.
int larghezzaNomeMostrato();
