#pragma once

#include "DesktopX.h"
#include "OsservatoreX.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

class QDialog;
class QWidget;

// The windows of the program on a desktop of the test's own, as the window manager frames them and
// a user's hand moves them.

// Rectangles and points as a failure tells them.
void PrintTo(const QRect &r, std::ostream *os);
void PrintTo(const QPoint &p, std::ostream *os);
QString rettangolo(const QRect &r);

// The window's frame once the window manager has framed it and Qt agrees with it on where it
// stands; none when it never does within the journey's bound.
std::optional<QRect> corniceAssestata(const QWidget &finestra);

// Waits for the frame to be where `giunta` tells, as the window manager draws it; the frame as it
// stands then, or at the journey's bound.
std::optional<QRect> attendiCornice(const QWidget &finestra,
                                    const std::function<bool(const QRect &)> &giunta);

// Lets the program and the window manager go on for a calm's length, noting every place and size
// the frame takes meanwhile that is not `attesa`.
QList<QRect> scostamentiDurante(const QWidget &finestra, const QRect &attesa);

// Waits for the window manager to have made the window the active one, as it does with a window it
// has just mapped: it has taken the window in, and handles a click on its frame as a user's.
bool attivata(const QWidget &finestra);

// Shows a dialog modally as the program does and runs the steps on it once it is on the screen,
// framed and made active, then cancels it.
void conDialogo(QDialog &dialogo, const std::function<void()> &mostra,
                const std::function<void(QDialog &, const QRect &)> &passi);

// The program's windows on the desktop, placed by the program's own rule, at the desktop's type, with
// a user's hand and eyes on the display.
class DesktopUtente : public testing::Test
{
protected:
    void SetUp() override;

    // Drags the frame by its title bar with the mouse, as a user does, by `di`; where the window
    // manager dropped it.
    std::optional<QRect> trascina(const QWidget &finestra, const QRect &cornice, QPoint di);

    OsservatoreX m_osservatore;
    // The area the panel leaves on the program's monitor.
    QRect m_area = areaDiLavoroX();
};
