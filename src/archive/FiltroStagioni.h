#pragma once

#include <cstdint>

// The seasons (years of the draw date) whose draws are analysed. Stored bounds of 0 mean no
// bound; the bounds work as 16-bit years, as the draw's year is one.
class FiltroStagioni
{
public:
    FiltroStagioni(int32_t da, int32_t a);
    // The filter the settings hold now.
    static FiltroStagioni corrente();

    bool analizza(int16_t anno) const { return anno >= m_da && anno <= m_a; }
    int16_t Da() const { return m_da; }
    int16_t A() const { return m_a; }

private:
    int16_t m_da;
    int16_t m_a;
};
