#include "core/BusAvvio.h"

#include "core/ConversazioneBus.h"

#include <QDeadlineTimer>

#include <thread>

namespace {

const char variabileSessione[] = "DBUS_SESSION_BUS_ADDRESS";
const char variabileAccessibilita[] = "AT_SPI_BUS_ADDRESS";

// Runs lavoro on a thread of its own, which the program does not wait for where it ends first: each
// check ends by itself at its bound.
template <typename Lavoro>
auto inSottofondo(Lavoro lavoro)
{
    std::packaged_task<std::invoke_result_t<Lavoro>()> compito(std::move(lavoro));
    auto esito = compito.get_future();
    std::thread(std::move(compito)).detach();
    return esito;
}

// What an accessibility bus at indirizzo does: the start of its conversation and Hello, as the session
// bus's.
BusSessione::Stato verificaBus(const QByteArray &indirizzo)
{
    switch (ConversazioneBus::conversa(indirizzo, QDeadlineTimer(BusSessione::LimiteRisposta)).esito) {
    case ConversazioneBus::Esito::Assente: return BusSessione::Stato::Assente;
    case ConversazioneBus::Esito::Risponde: return BusSessione::Stato::Risponde;
    case ConversazioneBus::Esito::NonRisponde: return BusSessione::Stato::NonRisponde;
    case ConversazioneBus::Esito::NonVerificabile: return BusSessione::Stato::NonVerificabile;
    }
    return BusSessione::Stato::Assente;
}

bool busRisponde(std::future<BusSessione::Stato> &esito)
{
    return !esito.valid() || esito.get() != BusSessione::Stato::NonRisponde;
}

} // namespace

BusAvvio::BusAvvio()
    : m_variabileSessione(!qEnvironmentVariableIsEmpty(variabileSessione)),
      m_senzaAccessibilita(qgetenv(variabileAccessibilita).startsWith(BusSessione::NessunBus))
{
    m_sessione = inSottofondo([indirizzo = BusSessione::indirizzo(), chiedi = !m_senzaAccessibilita] {
        const BusSessione::Esame esame = BusSessione::esamina(indirizzo);
        Sessione sessione{esame.stato};
        if (chiedi && !esame.busAccessibilita.isEmpty())
            sessione.accessibilita = verificaBus(esame.busAccessibilita) != BusSessione::Stato::NonRisponde;
        return sessione;
    });
    // Named there, it is the one Qt's bridge and GTK's connect to, whatever the display names.
    const QByteArray accessibilita = qgetenv(variabileAccessibilita);
    if (!accessibilita.isEmpty() && !m_senzaAccessibilita)
        m_accessibilitaAmbiente = inSottofondo([accessibilita] { return verificaBus(accessibilita); });
}

void BusAvvio::busDelloSchermo(const QByteArray &indirizzo)
{
    if (!indirizzo.isEmpty() && !m_senzaAccessibilita)
        m_accessibilitaSchermo = inSottofondo([indirizzo] { return verificaBus(indirizzo); });
}

void BusAvvio::preparaProcesso()
{
    const Sessione sessione = m_sessione.get();
    BusSessione::ricordaStatoAllAvvio(sessione.stato);
    // Where the session has no bus, the libraries would start one; one left where nobody listens
    // counts as none.
    if (sessione.stato == BusSessione::Stato::NonRisponde ||
        (sessione.stato == BusSessione::Stato::Assente && !m_variabileSessione))
        qputenv(variabileSessione, BusSessione::NessunBus);
    const bool accessibilita = sessione.stato != BusSessione::Stato::AccessibilitaMuta &&
                               sessione.accessibilita && busRisponde(m_accessibilitaAmbiente) &&
                               busRisponde(m_accessibilitaSchermo);
    if (!accessibilita && !m_senzaAccessibilita)
        qputenv(variabileAccessibilita, BusSessione::NessunBus);
}
