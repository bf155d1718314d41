#pragma once

#include <chrono>

// The time long work's windows go by: a steady clock, never the time of day, which the user or the
// network may set back. Tests give one of their own, whose time passes as they say.
class Orologio
{
public:
    virtual ~Orologio() = default;
    virtual std::chrono::milliseconds adesso() const = 0;

    // The machine's steady clock.
    static const Orologio &diSistema();
};
