#pragma once

#include "core/Avanzamento.h"
#include "core/Colonna.h"
#include "engine/riduzione/EsitoRiduzione.h"

#include <functional>
#include <vector>

// The minimum difference: an accepted column is kept only when it shares at most `limite`
// numbers with every column kept before it. The engine calls accetta() for every accepted
// column; the kept columns are trattenute(). Every 50 kept columns it lets events through,
// answers cancel and reports progress through `suServizio`. A 30,001st kept column tells the
// user that memory is exhausted and the run ends as a cancelled run.
class RiduzioneScartoMinimo
{
public:
    RiduzioneScartoMinimo(int limite, Avanzamento &avanzamento, std::function<void()> suServizio = {});

    EsitoRiduzione accetta(Colonna colonna);
    const std::vector<Colonna> &trattenute() const { return m_trattenute; }

private:
    int m_limite;
    Avanzamento &m_avanzamento;
    std::function<void()> m_suServizio;
    std::vector<Colonna> m_trattenute;
};
