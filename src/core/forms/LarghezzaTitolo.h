#pragma once

class QString;
class QWidget;

// How wide a window must be for the title bar the window system draws over it to show its whole
// title: the title in the title bar's font beside the bar's icon and buttons. Never wider than the
// room the window has on its screen, where a title too long for the screen is cut as it must be.
int larghezzaPerTitolo(const QWidget &finestra);
// The same for a title the window is yet to take.
int larghezzaPerTitolo(const QWidget &finestra, const QString &titolo);
