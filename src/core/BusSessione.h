#pragma once

#include <QByteArray>

#include <chrono>
#include <optional>

// The desktop's session bus (D-Bus), where the keyring and the accessibility bridge live, as the
// program finds it. A bus that takes the connection and never answers would hold whatever asks it
// (the libraries wait for it with no bound of ours); a session with none would have the libraries
// start one (X11's autolaunch), which would outlive the program. Both are found here, within a bound.
namespace BusSessione {

enum class Stato {
    Assente,           // the session has none, or its address leads nowhere
    Risponde,          // it answered the start of the conversation, and Hello
    NonRisponde,       // it took the connection and did not answer within the bound
    AccessibilitaMuta, // it answers, but the accessibility service on it does not
    NonVerificabile,   // an address, or a way to authenticate, the program does not hold itself: left to
                       // the libraries
};

// How long a bus that answers takes at most to answer the start of a conversation, which a bus does
// as soon as it is scheduled.
inline constexpr std::chrono::milliseconds LimiteRisposta = std::chrono::seconds(3);

// The address that every D-Bus library takes as no bus at all, failing at once.
inline constexpr char NessunBus[] = "disabled:";

// Where the session's bus is, as the bus libraries find it: DBUS_SESSION_BUS_ADDRESS, or where that is
// unset (or empty), the socket "bus" the user has in their run-time folder ($XDG_RUNTIME_DIR). Empty
// where the session has neither.
QByteArray indirizzo();

struct Esame
{
    Stato stato = Stato::Assente;
    // The accessibility bus the accessibility service on the bus gives (where it runs: the program
    // never starts it), which Qt's accessibility bridge then connects to; empty where it gives none.
    QByteArray busAccessibilita;
};

// What the bus at indirizzo (a DBUS_SESSION_BUS_ADDRESS) does, asked within limite, and the
// accessibility bus it names.
Esame esamina(const QByteArray &indirizzo, std::chrono::milliseconds limite = LimiteRisposta);
// What the bus at indirizzo does, asked within limite.
Stato verifica(const QByteArray &indirizzo, std::chrono::milliseconds limite = LimiteRisposta);
// What the session's bus does, asked within the bound.
Stato verifica();

// What the start found of the session's bus (BusAvvio), which left a bus that did not answer out for
// the run: its libraries then take it for none. None before the start looked.
std::optional<Stato> statoAllAvvio();
void ricordaStatoAllAvvio(Stato stato);

} // namespace BusSessione
