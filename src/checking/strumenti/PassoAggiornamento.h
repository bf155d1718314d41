#pragma once

#include <cstdint>

// The tools show their progress, let events through and test cancel every fiftieth of their
// work. The step is the whole part of the total over 50, so with fewer than 50 units it is 0
// and the run is never interrupted until its end.
class PassoAggiornamento
{
public:
    explicit PassoAggiornamento(int64_t totale) : m_passo(totale / 50) {}

    // Counts one unit; true when the step is reached, and counting starts again.
    bool conta()
    {
        if (++m_dallUltimo != m_passo)
            return false;
        m_dallUltimo = 0;
        return true;
    }

private:
    int64_t m_passo;
    int64_t m_dallUltimo = 0;
};
