#pragma once

#include "core/forms/FinestraAvanzamento.h"

#include <chrono>

// For the life of the object the progress windows show at the work's first step, however soon the
// machine ends the work, and then wait as before: a test that must meet the window meets it.
class AvanzamentoSubito
{
public:
    AvanzamentoSubito() : m_prima(FinestraAvanzamento::attesaPrimaDiMostrarsi())
    {
        FinestraAvanzamento::setAttesaPrimaDiMostrarsi(std::chrono::milliseconds(0));
    }
    ~AvanzamentoSubito() { FinestraAvanzamento::setAttesaPrimaDiMostrarsi(m_prima); }
    AvanzamentoSubito(const AvanzamentoSubito &) = delete;
    AvanzamentoSubito &operator=(const AvanzamentoSubito &) = delete;

private:
    std::chrono::milliseconds m_prima;
};
