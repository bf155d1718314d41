#pragma once

#include "core/Avanzamento.h"

#include <cstdint>
#include <functional>

// Counts the pumps and answers cancel once `annullaDopo` pumps have happened (never when 0)
// or when the test says so.
class AvanzamentoProva final : public Avanzamento
{
public:
    void progresso(int64_t, int64_t) override {}
    void pompa() override
    {
        ++pompe;
        if (annullaDopo > 0 && pompe >= annullaDopo)
            annulla = true;
    }
    bool annullato() const override { return annulla; }

    int64_t pompe = 0;
    int64_t annullaDopo = 0;
    bool annulla = false;
};
