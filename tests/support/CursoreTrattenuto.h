#pragma once

#include "LimiteAttesa.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMetaObject>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <pthread.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

// Made on the window thread, holds a printing system with trattieni() and watches from a thread of
// its own, for the object's life, for the window thread to be held in a call that waits on it: a
// call posted to the window thread once the hold began is left unanswered while that thread sleeps
// in the kernel on anything but a lock. A question of the program's own leaves none unanswered: its
// wait runs the window thread's events; a loaded machine keeps the thread runnable, not asleep.
// The cursor the window thread shows then is read on that thread itself, by a signal that
// interrupts its wait, which the printing library and Qt take up again; then rilascia() lets the
// system go on.
class CursoreTrattenuto
{
public:
    CursoreTrattenuto(const std::function<bool()> &trattieni, std::function<bool()> rilascia)
        : m_finestre(pthread_self()), m_tid(gettid())
    {
        struct sigaction lettura = {};
        lettura.sa_handler = &leggiSulleFinestre;
        lettura.sa_flags = SA_RESTART;
        sigemptyset(&lettura.sa_mask);
        sigaction(SIGUSR2, &lettura, &m_precedente);
        if (trattieni())
            m_osservatore = std::thread([this, rilascia = std::move(rilascia)] { osserva(rilascia); });
    }
    ~CursoreTrattenuto() { fine(); }
    CursoreTrattenuto(const CursoreTrattenuto &) = delete;
    CursoreTrattenuto &operator=(const CursoreTrattenuto &) = delete;

    // Ends the watch; then, whether the window thread was held, and the override cursor it showed
    // (none: no override cursor at all).
    void fine()
    {
        m_basta = true;
        if (m_osservatore.joinable())
            m_osservatore.join();
        if (!m_finito)
            sigaction(SIGUSR2, &m_precedente, nullptr);
        m_finito = true;
    }
    bool trattenuto() const { return m_trattenuto; }
    std::optional<Qt::CursorShape> cursore() const { return m_cursore; }
    bool rilasciato() const { return m_rilasciato; }

private:
    static constexpr int NessunCursore = -1;

    // Shared with the window thread's calls and its signal handler, which touch nothing else. The
    // calls are numbered on from one watch to the next: a call of an earlier watch answered late
    // answers none of this one's.
    struct Nota
    {
        std::atomic<unsigned> inviate{0}, risposte{0}, risposteAllaLettura{0};
        std::atomic<int> cursore{NessunCursore};
        std::atomic<bool> letta{false};
    };
    static Nota s_nota;

    // Runs on the window thread, interrupting a wait in the kernel: nothing of Qt's is half changed.
    static void leggiSulleFinestre(int)
    {
        const QCursor *c = QGuiApplication::overrideCursor();
        s_nota.cursore = c ? int(c->shape()) : NessunCursore;
        s_nota.risposteAllaLettura = s_nota.risposte.load();
        s_nota.letta = true;
    }

    // The window thread sleeps in the kernel on something else than a lock another thread holds.
    bool finestreDormono() const
    {
        QFile stato(QStringLiteral("/proc/self/task/%1/stat").arg(m_tid));
        QFile chiamata(QStringLiteral("/proc/self/task/%1/syscall").arg(m_tid));
        if (!stato.open(QIODevice::ReadOnly) || !chiamata.open(QIODevice::ReadOnly))
            return false;
        // The state follows the thread's name, which may hold anything but ends at the last ')'.
        const QByteArray s = stato.readAll();
        const qsizetype nome = s.lastIndexOf(')');
        if (nome < 0 || s.mid(nome + 2, 1) != "S")
            return false;
        const QByteArray numero = chiamata.readAll().split(' ').value(0).trimmed();
        bool letto = false;
        return numero.toLong(&letto) != SYS_futex && letto;
    }

    void osserva(const std::function<bool()> &rilascia)
    {
        const QDeadlineTimer limite(LimiteAttesa);
        const auto attendi = [&](const std::function<bool()> &fatto) {
            while (!fatto() && !limite.hasExpired())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return fatto();
        };
        while (!m_basta && !limite.hasExpired()) {
            const unsigned n = ++s_nota.inviate;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [n] { s_nota.risposte = n; }, Qt::QueuedConnection);
            const auto risposta = [n] { return s_nota.risposte >= n; };
            if (!attendi([&] { return m_basta || risposta() || finestreDormono(); }) || m_basta || risposta())
                continue;
            s_nota.letta = false;
            pthread_kill(m_finestre, SIGUSR2);
            // Read while the call posted is still unanswered: the window thread is in the held call.
            if (!attendi([] { return s_nota.letta.load(); }) || s_nota.risposteAllaLettura >= n)
                continue;
            m_trattenuto = true;
            if (s_nota.cursore != NessunCursore)
                m_cursore = Qt::CursorShape(s_nota.cursore.load());
            m_rilasciato = rilascia();
            return;
        }
    }

    const pthread_t m_finestre;
    const pid_t m_tid;
    struct sigaction m_precedente = {};
    std::atomic<bool> m_basta{false};
    bool m_trattenuto = false, m_rilasciato = false, m_finito = false;
    std::optional<Qt::CursorShape> m_cursore;
    std::thread m_osservatore;
};

inline CursoreTrattenuto::Nota CursoreTrattenuto::s_nota;
