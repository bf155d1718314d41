#pragma once

#include "checking/strumenti/AvanzamentoStrumento.h"

#include <cstdint>

// The tools show their progress, let events through and test cancel every fiftieth of their
// work. The step is the whole part of the total over 50, so with fewer than 50 units it is 0
// and the run is never interrupted until its end.
class PassoAggiornamento
{
public:
    PassoAggiornamento(AvanzamentoStrumento &avanzamento, int64_t totale)
        : m_avanzamento(avanzamento), m_totale(totale), m_passo(totale / 50)
    {}

    // Counts one unit, `fatto` units being done. At each step it moves the bar, lets the rows
    // be shown (mostra(), once) and events through; false when the user cancelled.
    template <typename Mostra>
    bool conta(int64_t fatto, Mostra &&mostra)
    {
        if (++m_dallUltimo != m_passo)
            return true;
        m_dallUltimo = 0;
        m_avanzamento.progresso(fatto, m_totale);
        mostra();
        m_avanzamento.pompa();
        return !m_avanzamento.annullato();
    }

private:
    AvanzamentoStrumento &m_avanzamento;
    int64_t m_totale;
    int64_t m_passo;
    int64_t m_dallUltimo = 0;
};
