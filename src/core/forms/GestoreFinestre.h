#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

class QWindow;

// What the desktop's window manager tells the program where the window system lets it ask (X, in
// the X screen's own pixels): none elsewhere, or where no window manager tells it.

// The work area it states for the desktop in view: one rectangle over every monitor, less the
// strips of the panels.
std::optional<QRect> areaDiLavoroGestore();

// The frame, title bar and borders, it will draw around a window of the program's not yet on the
// screen, as it answers when asked before the window is mapped; none where it does not answer.
std::optional<QMargins> corniceAnnunciata(const QWindow &finestra);
