#pragma once

#include "core/Avanzamento.h"

#include <cstdint>

// What a column tool tells its progress window besides the bar: the value of one of the
// window's numbered rows. The tool pumps and tests cancel only where its window would.
class AvanzamentoStrumento : public Avanzamento
{
public:
    virtual void mostraValore(int riga, int64_t valore) = 0;
};

// For a run that nobody watches.
class AvanzamentoStrumentoMuto final : public AvanzamentoStrumento
{
public:
    void progresso(int64_t, int64_t) override {}
    bool annullato() const override { return false; }
    void mostraValore(int, int64_t) override {}
};
