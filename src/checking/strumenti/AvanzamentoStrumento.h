#pragma once

#include "core/Avanzamento.h"

#include <cmath>
#include <cstdint>

// What a column tool tells its progress window besides the bar: the value of one of the
// window's numbered rows. The tool pumps and tests cancel only where its window would.
class AvanzamentoStrumento : public Avanzamento
{
public:
    virtual void mostraValore(int riga, int64_t valore) = 0;
};

// The bar's value for progresso(fatto, totale): the whole part of fatto / totale x 100, and a
// full bar for work of no size.
inline int percentuale(int64_t fatto, int64_t totale)
{
    if (totale <= 0)
        return 100;
    return int(std::floor(double(fatto) / double(totale) * 100.0));
}

// For a run that nobody watches.
class AvanzamentoStrumentoMuto final : public AvanzamentoStrumento
{
public:
    void progresso(int64_t, int64_t) override {}
    bool annullato() const override { return false; }
    void mostraValore(int, int64_t) override {}
};
