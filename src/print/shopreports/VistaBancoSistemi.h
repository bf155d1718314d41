#pragma once

#include <cstdint>

// The shares and prices of the catalogue rows of one generation.
class VistaBancoSistemi
{
public:
    virtual ~VistaBancoSistemi() = default;
    virtual int32_t Quote(int32_t r) const = 0;
    virtual float CostoSistema(int32_t r) const = 0;
    virtual float CostoQuota(int32_t r) const = 0;
};
