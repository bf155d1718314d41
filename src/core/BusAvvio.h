#pragma once

#include "core/BusSessione.h"

#include <QByteArray>

#include <future>

// The buses the program and Qt will use as the program starts, checked before Qt starts: the session
// bus, and the accessibility bus (a D-Bus too, which Qt's accessibility bridge, and GTK's where Qt
// draws with GTK's theme, connect to from the window thread with no bound at all) however it is named:
// by AT_SPI_BUS_ADDRESS, by the X display's AT_SPI_BUS property, or by the accessibility service on the
// session bus. The checks run together, each within BusSessione::LimiteRisposta from the moment its
// address is known; a bus that does not answer is left out for the run.
class BusAvvio
{
public:
    // Starts the checks that need nothing of the display: the session bus and the accessibility bus
    // its service names, the accessibility bus the environment names.
    BusAvvio();

    // Starts the check of the accessibility bus the X display names (empty where it names none).
    void busDelloSchermo(const QByteArray &indirizzo);

    // Waits for the checks, and tells the process's libraries, and the programs it starts, of those
    // left out: where the session has no bus, or one that does not answer, that there is none
    // (DBUS_SESSION_BUS_ADDRESS=disabled:), so that they neither start one nor wait for it; where an
    // accessibility bus, or the accessibility service, does not answer, that there is no
    // accessibility bus (AT_SPI_BUS_ADDRESS=disabled:). Called once, before the application object.
    void preparaProcesso();

private:
    struct Sessione
    {
        BusSessione::Stato stato = BusSessione::Stato::Assente;
        // Whether the accessibility bus its service names answers; true where it names none.
        bool accessibilita = true;
    };

    // Whether DBUS_SESSION_BUS_ADDRESS names the session's bus, or the libraries look for it.
    bool m_variabileSessione = false;
    // Whether the environment leaves out the accessibility bus already.
    bool m_senzaAccessibilita = false;
    std::future<Sessione> m_sessione;
    std::future<BusSessione::Stato> m_accessibilitaAmbiente;
    std::future<BusSessione::Stato> m_accessibilitaSchermo;
};
