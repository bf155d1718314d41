/*
 * Presents a clsBancoSistemi through the VistaBancoSistemi interface, passing each row number on
 * as it comes. The document is referenced, not owned, and must outlive the adapter.
 */
#pragma once

#include "print/shopreports/VistaBancoSistemi.h"
#include "shop/automatic/clsBancoSistemi.h"

// A generation's catalogue rows as the coupons read them.
class AdattatoreBancoSistemi final : public VistaBancoSistemi
{
public:
    explicit AdattatoreBancoSistemi(const clsBancoSistemi &d) : m_d(d) {}
    int32_t Quote(int32_t r) const override { return m_d.Quote(r); }
    float CostoSistema(int32_t r) const override { return m_d.CostoSistema(r); }
    float CostoQuota(int32_t r) const override { return m_d.CostoQuota(r); }

private:
    const clsBancoSistemi &m_d;
};
