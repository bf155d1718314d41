#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <QList>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <pthread.h>
#include <thread>

// Made on the window thread, reads from a thread of its own, every millisecond or so for the object's
// life, whether the window thread shows the wait cursor, wherever that thread is: in its events, at
// work or held in a call. The cursor is read on that thread itself, by a signal that interrupts it,
// which the work and the libraries it waits in take up again.
class PuntatoreCampionato
{
public:
    PuntatoreCampionato() : m_finestre(pthread_self())
    {
        s_letture = 0;
        struct sigaction lettura = {};
        lettura.sa_handler = &leggiSulleFinestre;
        lettura.sa_flags = SA_RESTART;
        sigemptyset(&lettura.sa_mask);
        sigaction(SIGUSR1, &lettura, &m_precedente);
        m_osservatore = std::thread([this] {
            while (!m_basta) {
                pthread_kill(m_finestre, SIGUSR1);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~PuntatoreCampionato() { fine(); }
    PuntatoreCampionato(const PuntatoreCampionato &) = delete;
    PuntatoreCampionato &operator=(const PuntatoreCampionato &) = delete;

    // Ends the readings. A signal still on its way is dropped before the signal is given back, which
    // would otherwise end the process.
    void fine()
    {
        if (m_finito)
            return;
        m_basta = true;
        m_osservatore.join();
        struct sigaction ignora = {};
        ignora.sa_handler = SIG_IGN;
        sigemptyset(&ignora.sa_mask);
        sigaction(SIGUSR1, &ignora, nullptr);
        sigaction(SIGUSR1, &m_precedente, nullptr);
        m_finito = true;
    }
    // The readings in their order: true where the wait cursor showed.
    QList<bool> letture() const
    {
        QList<bool> l;
        for (int i = 0; i < std::min(s_letture.load(), Capienza); ++i)
            l.append(s_occupato[size_t(i)] != 0);
        return l;
    }

private:
    static constexpr int Capienza = 1 << 16;

    static void leggiSulleFinestre(int)
    {
        const QCursor *c = QGuiApplication::overrideCursor();
        const int n = s_letture++;
        if (n < Capienza)
            s_occupato[size_t(n)] = c && c->shape() == Qt::WaitCursor;
    }

    static inline std::atomic<int> s_letture{0};
    static inline std::array<volatile char, Capienza> s_occupato{};
    const pthread_t m_finestre;
    struct sigaction m_precedente = {};
    std::atomic<bool> m_basta{false};
    bool m_finito = false;
    std::thread m_osservatore;
};
