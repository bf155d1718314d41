#pragma once

#include <chrono>
#include <functional>

// Waits until `assestata` holds for good: looked at each time the event loop has gone through the
// events that came (a window shown, moved, resized, exposed, framed by the window manager: each
// reaches this process as an event), and confirmed once the events the program posted meanwhile have
// been handled too (its own placing of a window it has just seen framed). No time of its own: it ends
// at the event that settles the window. True when it held; false at the bound, which only a window
// that never settles reaches.
bool attendiAssestamento(const std::function<bool()> &assestata, std::chrono::milliseconds limite);
