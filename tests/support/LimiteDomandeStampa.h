#pragma once

#include "print/document/VPInterrogazioneStampa.h"

#include <chrono>

// Gives the program's questions to the printing system the bound given for the object's life, then
// the one they had before.
class LimiteDomandeStampa
{
public:
    explicit LimiteDomandeStampa(std::chrono::milliseconds limite)
        : m_prima(VPInterrogazioneStampa::limiteDomande())
    {
        VPInterrogazioneStampa::setLimiteDomande(limite);
    }
    ~LimiteDomandeStampa() { VPInterrogazioneStampa::setLimiteDomande(m_prima); }
    LimiteDomandeStampa(const LimiteDomandeStampa &) = delete;
    LimiteDomandeStampa &operator=(const LimiteDomandeStampa &) = delete;

private:
    std::chrono::milliseconds m_prima;
};
