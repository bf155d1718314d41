#pragma once

#include <QRect>

#include <memory>
#include <optional>

class QWidget;

// Where the windows stand on the screen, in one unit for frames and areas: as the offscreen platform
// tells Qt, in Qt's pixels; on an X display, as the window manager states it on the X server, in the
// screen's own pixels, where the frame it drew and the panel's area are what a user meets.
class LetturaSchermo
{
public:
    virtual ~LetturaSchermo() = default;

    // The window's frame, title bar included; none while it is not framed on the screen yet.
    virtual std::optional<QRect> cornice(const QWidget &finestra) const = 0;
    // Whether Qt has caught up with that frame: the program lays the window out, and the test acts
    // on it, where Qt believes it stands.
    virtual bool qtConcorda(const QWidget &finestra, const QRect &cornice) const = 0;
    // Whether each size Qt tells a window is the size it has on the screen. On an X display Qt may
    // tell for a moment a size the server held before, which the window never has there: a window
    // is then measured only where Qt agrees with the server.
    virtual bool dimensioniDaEventi() const = 0;
    // The available area of the screen the program runs on.
    virtual QRect area() const = 0;
    // The same area in Qt's pixels, where the program lays its windows out.
    virtual QRect areaInPixelQt() const = 0;
    // Every screen together: a frame that meets none of them is out of sight.
    virtual QRect schermi() const = 0;
    // What the reading is, for the failures.
    virtual const char *descrizione() const = 0;
};

// The reading of the platform the test runs on.
std::unique_ptr<LetturaSchermo> letturaSchermo();
