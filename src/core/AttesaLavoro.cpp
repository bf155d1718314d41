#include "core/AttesaLavoro.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <thread>

namespace {

using std::chrono::milliseconds;

// How often the waiter looks at the work.
constexpr milliseconds Turno{20};

// Whether the wait is over, by the work's signs, the waiter's turn and the clock.
class Giudizio
{
public:
    Giudizio(const SegniLavoro &segni, const Attesa &attesa)
        : m_segni(segni), m_attesa(attesa), m_inizio(segni.orologio().adesso())
    {}

    std::optional<FineAttesa> esito(bool conEventi)
    {
        // The turn may see the work's last sign, or its end: what the work did comes first.
        const bool avanti = !m_attesa.turno || m_attesa.turno(conEventi);
        if (m_segni.finito())
            return FineAttesa::Finito;
        if (!avanti)
            return FineAttesa::Interrotta;
        const milliseconds ora = m_segni.orologio().adesso();
        // A question to the user holds every bound: the silence counts from its end. Once the window
        // thread waits without its events, the question cannot show, and holds nothing.
        if (!m_senzaFinestre && m_segni.domandaAperta.load(std::memory_order_acquire)) {
            m_inDomanda = true;
            return std::nullopt;
        }
        if (m_inDomanda) {
            m_inDomanda = false;
            m_dallaDomanda = ora;
        }
        const std::optional<milliseconds> segno = m_segni.ultimoSegno();
        const milliseconds da =
            std::max(segno.value_or(m_inizio), m_dallaDomanda.value_or(milliseconds::min()));
        const milliseconds limite = segno ? m_attesa.limiti.silenzio : m_attesa.limiti.primoSegno;
        if (ora - da >= limite)
            return FineAttesa::Silenzio;
        return std::nullopt;
    }

    // The window thread goes on waiting without its events: the program is ending.
    void senzaFinestre() { m_senzaFinestre = true; }

private:
    const SegniLavoro &m_segni;
    const Attesa &m_attesa;
    const milliseconds m_inizio;
    bool m_inDomanda = false;
    bool m_senzaFinestre = false;
    std::optional<milliseconds> m_dallaDomanda;
};

FineAttesa senzaEventi(Giudizio &giudizio)
{
    for (;;) {
        if (const std::optional<FineAttesa> esito = giudizio.esito(false))
            return *esito;
        std::this_thread::sleep_for(Turno);
    }
}

// Runs an event loop for as long as the user's input is let through as it was when it began, each
// turn judged; the verdict, or none where the loop was ended from outside.
std::optional<FineAttesa> cicloDiEventi(Giudizio &giudizio, const Attesa &attesa, bool input, bool &cambiato)
{
    QEventLoop ciclo;
    QTimer controllo;
    std::optional<FineAttesa> esito;
    cambiato = false;
    QObject::connect(&controllo, &QTimer::timeout, &ciclo, [&] {
        esito = giudizio.esito(true);
        cambiato = !esito && attesa.inputUtente && attesa.inputUtente() != input;
        if (esito || cambiato)
            ciclo.quit();
    });
    controllo.start(Turno);
    // The loop itself lets the user's input through or not: a shorter loop run within one that excludes
    // it does not hand on what that one kept aside (on X it is looked at again only once the window
    // system brings something else, which a user who clicks and waits does not bring).
    ciclo.exec(input ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return esito;
}

} // namespace

bool sulThreadDelleFinestre()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

std::optional<milliseconds> SegniLavoro::ultimoSegno() const
{
    const milliseconds::rep ultimo = m_ultimo.load(std::memory_order_acquire);
    if (ultimo == Nessuno)
        return std::nullopt;
    return milliseconds(ultimo);
}

FineAttesa attendiLavoro(const SegniLavoro &segni, const Attesa &attesa)
{
    Giudizio giudizio(segni, attesa);
    if (!sulThreadDelleFinestre())
        return senzaEventi(giudizio);
    for (;;) {
        const bool input = attesa.inputUtente && attesa.inputUtente();
        bool cambiato = false;
        if (const std::optional<FineAttesa> esito = cicloDiEventi(giudizio, attesa, input, cambiato))
            return *esito;
        if (cambiato)
            continue;
        // Once told to end, every event loop ends at once: the wait goes on without one, or ends.
        if (!attesa.oltreLaFine)
            return FineAttesa::Uscita;
        giudizio.senzaFinestre();
        return senzaEventi(giudizio);
    }
}
