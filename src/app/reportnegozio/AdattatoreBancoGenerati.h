/*
 * Lets the coupons read a clsBancoGenerati through the VistaBancoGenerati interface, forwarding
 * each call with its system and word indexes unchanged. Nothing is copied or cached, so a read
 * gives the document's current state.
 */
#pragma once

#include "print/shopreports/VistaBancoGenerati.h"
#include "shop/automatic/clsBancoGenerati.h"

// A generation's systems as the coupons read them.
class AdattatoreBancoGenerati final : public VistaBancoGenerati
{
public:
    explicit AdattatoreBancoGenerati(const clsBancoGenerati &d) : m_d(d) {}
    int32_t MaxSistemi() const override { return m_d.MaxSistemi(); }
    int32_t RigaSistema(int32_t k) const override { return m_d.RigaSistema(k); }
    int Pronostico(int32_t k, int parola) const override { return m_d.Pronostico(k, parola); }
    int Fisse(int32_t k, int parola) const override { return m_d.Fisse(k, parola); }
    int Condizionati(int32_t k, int parola) const override { return m_d.Condizionati(k, parola); }
    QString TempFile() const override { return m_d.TempFile(); }

private:
    // Held by reference, not owned: the document must outlive the adapter.
    const clsBancoGenerati &m_d;
};
