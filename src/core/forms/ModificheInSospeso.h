#pragma once

// A window that holds changes the user has not confirmed yet, which its close box gives up. At a
// request from outside to end the program nobody chose to give them up: such a window is closed
// through this instead, and asks the user what becomes of them.
class ModificheInSospeso
{
public:
    // Closes the window as the program ends: with changes pending, once the user has said whether to
    // keep them; the window stays open where the user answers Annulla.
    virtual void chiudiAllaFine() = 0;

protected:
    ModificheInSospeso() = default;
    ~ModificheInSospeso() = default;
    ModificheInSospeso(const ModificheInSospeso &) = default;
    ModificheInSospeso &operator=(const ModificheInSospeso &) = default;
};
