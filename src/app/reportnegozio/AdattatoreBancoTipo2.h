/*
 * Presents a clsBancoTipo2 through the VistaBancoTipo2 interface, so the coupon code depends on
 * the view and not on the catalogue class. Each call goes straight to the document with its row
 * number unchanged; no row is checked or remembered here.
 */
#pragma once

#include "print/shopreports/VistaBancoTipo2.h"
#include "shop/automatic/clsBancoTipo2.h"

// The automatic catalogue as the automatic coupons read it.
class AdattatoreBancoTipo2 final : public VistaBancoTipo2
{
public:
    explicit AdattatoreBancoTipo2(const clsBancoTipo2 &d) : m_d(d) {}
    QString MatriciDescrizioneTipo(int32_t r) const override { return m_d.MatriciDescrizioneTipo(r); }
    int Numeri(int32_t r) const override { return m_d.Numeri(r); }
    int TipoGiocata(int32_t r) const override { return m_d.TipoGiocata(r); }
    int GaranziaNumero(int32_t r) const override { return m_d.GaranziaNumero(r); }
    int Garanzia(int32_t r) const override { return m_d.Garanzia(r); }
    int Estratti(int32_t r) const override { return m_d.Estratti(r); }
    int32_t Colonne(int32_t r) const override { return m_d.Colonne(r); }
    int NumeriCondizionati(int32_t r) const override { return m_d.NumeriCondizionati(r); }
    QString Condizione(int32_t r) const override { return m_d.Condizione(r); }

private:
    // Not owned; the catalogue must stay alive as long as the adapter is used.
    const clsBancoTipo2 &m_d;
};
