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

// What the bus at indirizzo (a DBUS_SESSION_BUS_ADDRESS) does, asked within limite.
Stato verifica(const QByteArray &indirizzo, std::chrono::milliseconds limite = LimiteRisposta);
// What the bus of the process's environment does, asked within the bound.
Stato verifica();

// Called once, before the application object: where the session has no bus, or one that does not
// answer, the process's libraries are told there is none ("disabled:"), so that they neither start
// one nor wait for it; where its accessibility service does not answer, Qt's accessibility bridge is
// told the same of its own bus. The programs the program starts inherit it, and start none either.
Stato preparaProcesso();
// What preparaProcesso found; none before it ran.
std::optional<Stato> statoAllAvvio();

} // namespace BusSessione
