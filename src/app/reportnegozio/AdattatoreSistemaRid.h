/*
 * Presents a clsSistemaRid through the VistaSistemaRid interface, so the report can be written
 * without knowing the document's class. Pronostico and Condizionati pass their index on as given,
 * with no range check, and the other calls take no argument. No figure is computed or kept here:
 * stake, costs and numbers are the document's own at the time of each call.
 */
#pragma once

#include "print/shopreports/VistaSistemaRid.h"
#include "shop/matrices/clsSistemaRid.h"

// The reduced system as the reduced-system report reads it.
class AdattatoreSistemaRid final : public VistaSistemaRid
{
public:
    explicit AdattatoreSistemaRid(const clsSistemaRid &d) : m_d(d) {}
    int32_t GiocataImporto() const override { return m_d.GiocataImporto(); }
    int32_t GiocataVolte() const override { return m_d.GiocataVolte(); }
    int32_t TempRiga() const override { return m_d.TempRiga(); }
    int32_t Zodiaco() const override { return m_d.Zodiaco(); }
    int32_t ZodiacoImmagineLeft() const override { return m_d.ZodiacoImmagineLeft(); }
    int32_t ZodiacoImmagineRight() const override { return m_d.ZodiacoImmagineRight(); }
    int32_t Umore() const override { return m_d.Umore(); }
    int32_t Mercante() const override { return m_d.Mercante(); }
    float CostoSistema() const override { return m_d.CostoSistema(); }
    int32_t Quote() const override { return m_d.Quote(); }
    float CostoQuota() const override { return m_d.CostoQuota(); }
    int Pronostico(int i) const override { return m_d.Pronostico(i); }
    int Numerone() const override { return m_d.Numerone(); }
    int Condizionati(int i) const override { return m_d.Condizionati(i); }
    QString TempFile() const override { return m_d.TempFile(); }

private:
    // Not owned; the system must outlive the adapter.
    const clsSistemaRid &m_d;
};
