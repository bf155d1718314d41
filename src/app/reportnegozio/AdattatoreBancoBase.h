#pragma once

#include "print/shopreports/VistaBancoBase.h"
#include "shop/automatic/clsBancoBase.h"

// A generation's common document as the bank report and the coupons read it.
class AdattatoreBancoBase final : public VistaBancoBase
{
public:
    explicit AdattatoreBancoBase(const clsBancoBase &d) : m_d(d) {}
    int32_t GiocataImporto() const override { return m_d.GiocataImporto(); }
    int32_t GiocataVolte() const override { return m_d.GiocataVolte(); }
    int Numerone() const override { return m_d.Numerone(); }
    int Pronostico(int i) const override { return m_d.Pronostico(i); }
    int32_t Picchetto() const override { return m_d.Picchetto(); }

private:
    const clsBancoBase &m_d;
};
