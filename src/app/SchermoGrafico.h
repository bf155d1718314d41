#pragma once

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <memory>

// The program's windows need a graphical desktop. Qt's answer to a display it cannot open is an
// abort with the advice to reinstall the program; the start looks first, and the user reads instead,
// on the standard error (there is no window to show it in), what is missing, and the program ends
// with exit code 1.

// How long the start waits for an X display to answer: a local one answers at once, one across a
// network within a second or two; only a display that hangs reaches it.
inline constexpr std::chrono::seconds LimiteRispostaSchermo{10};

// What stands in the way of the display Qt's platform will open, as the start's command line
// (-platform, -display) and environment (QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY, XDG_SESSION_TYPE)
// ask for it: no display named, or an X display that cannot be opened or does not answer. Empty when
// the display opens, and for a platform other than X's (offscreen, Wayland), which Qt opens itself
// under GuardiaPiattaforma. Where the start opens the X display, busAccessibilita receives the
// accessibility bus the display names for its programs (its AT_SPI_BUS property), which Qt's
// accessibility bridge connects to; empty where it names none.
QString schermoMancante(int argc, char **argv, QByteArray &busAccessibilita);

struct AttesaDisplayX;

// Held while the application object is made: a platform that Qt could not start ends the program
// with exit code 1 and the Italian words naming the platform and displays asked for, instead of Qt's
// abort. Qt's own warnings before it still go where they go. Where Qt tries Wayland first and may then
// open X, an X display that takes the connection and does not answer holds the start no longer than
// LimiteRispostaSchermo either: the program ends with exit code 1, telling it as schermoMancante does.
class GuardiaPiattaforma
{
public:
    GuardiaPiattaforma(int argc, char **argv);
    ~GuardiaPiattaforma();
    Q_DISABLE_COPY_MOVE(GuardiaPiattaforma)

    // The application object is made: Qt's messages go back to their handler.
    void congeda();

private:
    bool m_installata = false;
    std::shared_ptr<AttesaDisplayX> m_attesaX;
};

// A message of the start, where there is no window to show it in: the standard error, in UTF-8.
void scriviSuErrore(const QString &testo);
