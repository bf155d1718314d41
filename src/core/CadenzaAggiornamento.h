#pragma once

#include "core/Orologio.h"

#include <chrono>
#include <optional>

// Lets a run show its progress, or let events through, no more often than once an interval,
// however often it reports: the first time is due, and then each time the interval has passed
// since the last that was. What it costs the run is a look at the clock.
class CadenzaAggiornamento
{
public:
    // The program's progress windows let events through no more often than every 30 ms, and draw
    // the work's progress no more often than every 100 ms.
    static constexpr std::chrono::milliseconds IntervalloPompa{30};
    static constexpr std::chrono::milliseconds IntervalloDisegno{100};

    explicit CadenzaAggiornamento(std::chrono::milliseconds intervallo = IntervalloPompa,
                                  const Orologio &orologio = Orologio::diSistema());

    bool scaduta();
    // The next time is due.
    void azzera() { m_ultima.reset(); }

private:
    std::chrono::milliseconds m_intervallo;
    const Orologio *m_orologio;
    std::optional<std::chrono::milliseconds> m_ultima;
};
