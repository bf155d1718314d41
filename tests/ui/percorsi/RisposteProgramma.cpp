/*
 * Times how long the window thread takes to handle posted events, from a second thread that runs
 * as long as the object lives. The watcher posts one numbered question at a time; its handler
 * stores the number under m_mutex and wakes the watcher through m_sveglia. The same mutex guards
 * the end flag and the figures that callers read or reset.
 */
#include "RisposteProgramma.h"

#include <algorithm>

namespace {

// How often the watcher looks at its clock while a question waits, and the pause between questions.
constexpr std::chrono::milliseconds Passo{50};

} // namespace

// The thread starts here, so m_thread is declared last: what veglia() uses is already built.
RisposteProgramma::RisposteProgramma(std::chrono::milliseconds oltre, std::function<void()> sblocca)
    : m_oltre(oltre), m_sblocca(std::move(sblocca)), m_thread([this] { veglia(); })
{}

RisposteProgramma::~RisposteProgramma()
{
    {
        const std::lock_guard<std::mutex> blocco(m_mutex);
        m_fine = true;
    }
    m_sveglia.notify_all();
    m_thread.join();
    // A question still posted goes with m_finestre, unanswered.
}

std::chrono::milliseconds RisposteProgramma::attesaMassima() const
{
    const std::lock_guard<std::mutex> blocco(m_mutex);
    return m_massima;
}

int RisposteProgramma::risposte() const
{
    const std::lock_guard<std::mutex> blocco(m_mutex);
    return m_risposte;
}

void RisposteProgramma::azzera()
{
    const std::lock_guard<std::mutex> blocco(m_mutex);
    m_massima = std::chrono::milliseconds(0);
    m_risposte = 0;
}

void RisposteProgramma::veglia()
{
    // Numbers start at 1 because m_risposta starts at 0, which would make a question 0 look
    // answered.
    for (unsigned numero = 1;; ++numero) {
        chiedi(numero);
        std::unique_lock<std::mutex> blocco(m_mutex);
        if (m_sveglia.wait_for(blocco, Passo, [this] { return m_fine; }))
            return;
    }
}

void RisposteProgramma::chiedi(unsigned numero)
{
    QMetaObject::invokeMethod(
        &m_finestre,
        [this, numero] {
            {
                const std::lock_guard<std::mutex> blocco(m_mutex);
                m_risposta = numero;
            }
            m_sveglia.notify_all();
        },
        Qt::QueuedConnection);
    const auto inizio = std::chrono::steady_clock::now();
    std::chrono::milliseconds sblocco = m_oltre;
    std::unique_lock<std::mutex> blocco(m_mutex);
    for (;;) {
        const bool risposta =
            m_sveglia.wait_for(blocco, Passo, [this, numero] { return m_fine || m_risposta == numero; });
        const auto attesa =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inizio);
        // Updated at each wake, so an unanswered question counts too.
        m_massima = std::max(m_massima, attesa);
        if (m_fine)
            return;
        if (risposta) {
            ++m_risposte;
            return;
        }
        // A program held again before it could answer is let go again.
        if (attesa > sblocco) {
            // Counted from the question's start: with an m_oltre of 1000 ms, the calls come past
            // 1000, 2000, 3000.
            sblocco += m_oltre;
            // Released because the callback may call attesaMassima() or risposte(), which lock
            // this same non-recursive mutex.
            blocco.unlock();
            m_sblocca();
            blocco.lock();
        }
    }
}
