#pragma once

#include <QString>
#include <cstdint>

// What the bank report and the coupons read of the common document of one generation.
class VistaBancoBase
{
public:
    virtual ~VistaBancoBase() = default;
    virtual int32_t GiocataImporto() const = 0;
    virtual int32_t GiocataVolte() const = 0;
    virtual int Numerone() const = 0;
    // 1 when number i (1 to 20) took part in the generation.
    virtual int Pronostico(int i) const = 0;
    virtual int32_t Picchetto() const = 0;
};
