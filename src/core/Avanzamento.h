#pragma once

#include <cstdint>

// What long work tells its window and asks of it. The work calls these from its loops; the
// progress window shows the progress, lets the user's events through and answers cancel.
// Tests pass their own implementation and the work runs unchanged.
class Avanzamento
{
public:
    virtual ~Avanzamento() = default;
    virtual void progresso(int64_t fatto, int64_t totale) = 0;
    // Lets pending events through; the window decides how often it really pumps.
    virtual void pompa() {}
    virtual bool annullato() const = 0;
    // Whether the user's input may reach the windows while the work waits on something else: its window
    // shows, and keeps the user off the window the work runs for.
    virtual bool inputAmmesso() const { return false; }
    // The work has ended, however: its window goes before the outcome is told to the user.
    virtual void fine() {}
};

// For work that nobody watches.
class AvanzamentoMuto final : public Avanzamento
{
public:
    void progresso(int64_t, int64_t) override {}
    bool annullato() const override { return false; }
};
