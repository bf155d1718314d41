#pragma once

#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <xcb/xcb.h>

#include <cstdint>

// A user's hands and eyes on the test's X display, on a connection of the test's own, apart from
// the program's: the pointer moves and its button is pressed and released as the mouse does it
// (the X server's test extension, XTest), so that the window manager drags and resizes the windows
// as a user's mouse makes it; and every window the X server frames, maps, moves and resizes on the
// screen is noted as the window manager does it (what the root window's children go through), the
// program's windows and the window manager's frames around them alike.
class OsservatoreX
{
public:
    // Each native window of a client of the display, as the window manager framed it.
    struct Finestra
    {
        uint32_t id = 0;
        QSize creata;         // its size when the client made it
        uint32_t cornice = 0; // the window manager's frame around it, once it has one
        int mappature = 0;    // how many times its frame came on the screen
        int smappature = 0;   // and went
        // Each place and size its frame took while on the screen after it was mapped, where it
        // was not the one it was mapped at; in the X screen's pixels.
        QList<QRect> spostamenti;
        QRect allaMappatura;
        bool mappata = false;
        // When its frame first came and last went, in the order of what the X server told.
        int primaMappatura = 0;
        int ultimaSmappatura = 0;
    };

    OsservatoreX();
    ~OsservatoreX();
    OsservatoreX(const OsservatoreX &) = delete;
    OsservatoreX &operator=(const OsservatoreX &) = delete;

    bool connesso() const { return m_connessione != nullptr; }

    // The pointer, in the X screen's pixels, and its first button. Each returns once the window
    // manager has handled what the hand did, as it handles what came before it.
    void puntaA(QPoint dove);
    void premi();
    void rilascia();
    // A key pressed and let go as the keyboard does it, by the symbol it bears (an X keysym: 0xff1b is
    // Esc); false where the keyboard has no such key.
    bool tasto(uint32_t simbolo);

    // Reads what the X server told so far, in the order it came.
    void leggi();
    // Returns once the window manager has handled everything the X server told it before: what the
    // program asked of it, and what it then did (a window it mapped, the input focus it gave).
    void attendiGestore();
    // The windows noted so far, by their id.
    const QHash<uint32_t, Finestra> &finestre() const { return m_finestre; }
    Finestra finestra(uint32_t id) const { return m_finestre.value(id); }

private:
    void sincronizza();
    void nota(const xcb_generic_event_t &evento);

    xcb_connection_t *m_connessione = nullptr;
    uint32_t m_radice = 0;
    QHash<uint32_t, Finestra> m_finestre;
    // Each frame, with the window it holds, and where each child of the root stands.
    QHash<uint32_t, uint32_t> m_cornici;
    QHash<uint32_t, QRect> m_geometrie;
    int m_ordine = 0;
    // A window of the test's own, never shown, whose frame the window manager is asked for: its
    // answer comes after whatever it was told before.
    uint32_t m_sonda = 0;
};
