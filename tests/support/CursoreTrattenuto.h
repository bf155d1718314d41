#pragma once

#include "LimiteAttesa.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMetaObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

// Watches from a thread of its own, for the object's life, for the window thread to be held in a
// call that waits on a printing system made to hang: once the window thread has left a call posted
// to it unanswered for a while, the cursor it shows then is noted and rilascia() lets the system go
// on. A question of the program's own leaves none unanswered: its wait runs the window thread's
// events. The window thread does nothing meanwhile, so the cursor can be read from here.
class CursoreTrattenuto
{
public:
    explicit CursoreTrattenuto(std::function<bool()> rilascia)
        : m_osservatore([this, rilascia = std::move(rilascia)] { osserva(rilascia); })
    {}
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
    }
    bool trattenuto() const { return m_trattenuto; }
    std::optional<Qt::CursorShape> cursore() const { return m_cursore; }
    bool rilasciato() const { return m_rilasciato; }

private:
    // Far beyond what a loaded machine keeps the window thread from its events, far below what a
    // held call waits on a printing system that hangs.
    static constexpr std::chrono::seconds Trattenuto{2};

    void osserva(const std::function<bool()> &rilascia)
    {
        const QDeadlineTimer limite(LimiteAttesa);
        while (!m_basta && !limite.hasExpired()) {
            auto risposto = std::make_shared<std::atomic<bool>>(false);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [risposto] { *risposto = true; }, Qt::QueuedConnection);
            const QDeadlineTimer attesa(Trattenuto);
            while (!*risposto && !m_basta && !attesa.hasExpired())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (*risposto || m_basta)
                continue;
            m_trattenuto = true;
            if (const QCursor *c = QGuiApplication::overrideCursor())
                m_cursore = c->shape();
            m_rilasciato = rilascia();
            return;
        }
    }

    std::atomic<bool> m_basta{false};
    bool m_trattenuto = false, m_rilasciato = false;
    std::optional<Qt::CursorShape> m_cursore;
    std::thread m_osservatore;
};
