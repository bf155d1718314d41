#pragma once

#include <QString>
#include <cstdint>

// What the reduced-system report reads of an immediate reduced system, nothing more.
class VistaSistemaRid
{
public:
    virtual ~VistaSistemaRid() = default;
    virtual int32_t GiocataImporto() const = 0;
    virtual int32_t GiocataVolte() const = 0;
    virtual int32_t TempRiga() const = 0;
    virtual int32_t Zodiaco() const = 0;
    virtual int32_t ZodiacoImmagineLeft() const = 0;
    virtual int32_t ZodiacoImmagineRight() const = 0;
    virtual int32_t Umore() const = 0;
    virtual int32_t Mercante() const = 0;
    virtual float CostoSistema() const = 0;
    virtual int32_t Quote() const = 0;
    virtual float CostoQuota() const = 0;
    // 0 out, 1 in play, 2 fixed, for i 1 to 20.
    virtual int Pronostico(int i) const = 0;
    virtual int Numerone() const = 0;
    virtual int Condizionati(int i) const = 0;
    virtual QString TempFile() const = 0;
};
