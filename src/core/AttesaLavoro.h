#pragma once

#include "core/Orologio.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <limits>
#include <optional>

// What work on a thread of its own shows of itself to the thread that waits for it within a bound:
// when it last gave a sign that it goes on, and that it has ended. Both threads hold it (through a
// shared_ptr), since either may be done with the other first: what the work writes for the waiter it
// writes before concludi(), and the waiter reads it only once finito() holds.
class SegniLavoro
{
public:
    explicit SegniLavoro(const Orologio &orologio = Orologio::diSistema()) : m_orologio(orologio) {}

    // The work goes on: it began, an answer came, a piece of what it hands over was taken.
    void segno() { m_ultimo.store(m_orologio.adesso().count(), std::memory_order_release); }
    // The work has ended: what it wrote before is the waiter's to read.
    void concludi() { m_finito.store(true, std::memory_order_release); }
    bool finito() const { return m_finito.load(std::memory_order_acquire); }
    // When the work last gave a sign; none before its first.
    std::optional<std::chrono::milliseconds> ultimoSegno() const;
    const Orologio &orologio() const { return m_orologio; }

    // Set by the work while it waits on the user (a question of a service's: a password, a keyring to
    // unlock), which is never timed out: no bound runs meanwhile, and the silence counts anew from
    // when it is cleared. Only once the program ends, the window thread waiting without its events, can
    // the question not show, and the bounds run again.
    std::atomic<bool> domandaAperta{false};

private:
    const Orologio &m_orologio;
    // None while the work has given no sign.
    static constexpr auto Nessuno = std::numeric_limits<std::chrono::milliseconds::rep>::min();
    std::atomic<std::chrono::milliseconds::rep> m_ultimo{Nessuno};
    std::atomic<bool> m_finito{false};
};

// How long the waiter waits for work that says nothing: the silence it may keep after a sign, and
// the time it may take to give its first (a thread a loaded machine is slow to run, or work that
// gives no sign at all and is given this much, whole).
struct LimitiAttesa
{
    std::chrono::milliseconds silenzio;
    std::chrono::milliseconds primoSegno;
};

enum class FineAttesa {
    Finito,     // the work ended
    Silenzio,   // it kept silent past its bounds
    Interrotta, // the waiter's own turn ended the wait (the user cancelled, the work's result is known)
    Uscita      // the event loop was ended from outside: the program is ending
};

struct Attesa
{
    explicit Attesa(LimitiAttesa entro) : limiti(entro) {}

    LimitiAttesa limiti;
    // Called at short intervals on the waiting thread, with whether the events go through meanwhile:
    // false ends the wait. It may give the work's signs of life that the waiter sees itself.
    std::function<bool(bool conEventi)> turno;
    // On the window thread, whether the user's input may go through now (a progress window shows that
    // keeps the user off the window the work runs for); by default it never does.
    std::function<bool()> inputUtente;
    // Where the event loop is ended from outside (the program ending, every loop told to end), the wait
    // goes on without it, within the same bounds, rather than end: for work that must not be left half
    // done, nor its result read while it still writes it.
    bool oltreLaFine = false;
};

// Whether the calling thread is the window thread, the application's own.
bool sulThreadDelleFinestre();

// The one way the program waits for work on another thread within a bound: until the work has ended,
// or kept silent past its bounds, or the waiter's turn ends the wait. On the window thread the windows
// repaint meanwhile and the work's answers posted there are handled, the user's input only as
// attesa.inputUtente lets it; elsewhere the thread only waits.
FineAttesa attendiLavoro(const SegniLavoro &segni, const Attesa &attesa);
