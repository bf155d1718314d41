#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <sys/types.h>

class QWidget;

// An X display of the test's own (Xvfb), so that the program runs on the desktop's own platform
// (xcb) as a user's does, with no desktop of the machine involved. The display ends with the
// object.
class SchermoX
{
public:
    explicit SchermoX(QSize dimensione = {1024, 768});
    ~SchermoX();
    SchermoX(const SchermoX &) = delete;
    SchermoX &operator=(const SchermoX &) = delete;

    // ":N", or empty when the X server could not start (then motivo() says why).
    QByteArray display() const { return m_display; }
    QString motivo() const { return m_motivo; }
    // Ends the X server at once (SIGKILL), as a display goes away under the programs on it: an X server
    // or its forwarding ending, a remote session closing. Also from a child process of the test's.
    void interrompi() const;

private:
    pid_t m_server = -1;
    QByteArray m_display;
    QString m_motivo;
};

// The title the X server holds for a window of this process (its _NET_WM_NAME): what the window
// manager shows in the title bar and the task bar. Empty off the xcb platform.
QString titoloSulloSchermo(const QWidget &finestra);
