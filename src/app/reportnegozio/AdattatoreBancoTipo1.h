/*
 * Presents a clsBancoTipo1 through the VistaBancoTipo1 interface, handing row and position on in
 * the same order. The referenced document must outlive the adapter.
 */
#pragma once

#include "print/shopreports/VistaBancoTipo1.h"
#include "shop/automatic/clsBancoTipo1.h"

// The bank catalogue as the bank coupons read it.
class AdattatoreBancoTipo1 final : public VistaBancoTipo1
{
public:
    explicit AdattatoreBancoTipo1(const clsBancoTipo1 &d) : m_d(d) {}
    int32_t TipoBanco() const override { return m_d.TipoBanco(); }
    int TipoGiocata(int32_t riga, int32_t posizione) const override
    {
        return m_d.TipoGiocata(riga, posizione);
    }

private:
    const clsBancoTipo1 &m_d;
};
