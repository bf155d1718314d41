/*
 * Presents a clsMatrici through the VistaMatrici interface by plain forwarding. MatriciNumeri is
 * asked of the selection as a whole, while the other calls take a row, passed on without a range
 * check. Values are read at the time of the call, so a change in the selection shows at once.
 */
#pragma once

#include "print/shopreports/VistaMatrici.h"
#include "shop/matrices/clsMatrici.h"

// The matrix selection as the reduced-system report reads it.
class AdattatoreMatrici final : public VistaMatrici
{
public:
    explicit AdattatoreMatrici(const clsMatrici &d) : m_d(d) {}
    QString MatriciDescrizioneTipo(int32_t r) const override { return m_d.MatriciDescrizioneTipo(r); }
    int MatriciNumeri() const override { return m_d.MatriciNumeri(); }
    int MatriciTipoGiocata(int32_t r) const override { return m_d.MatriciTipoGiocata(r); }
    int MatriciGaranziaNumero(int32_t r) const override { return m_d.MatriciGaranziaNumero(r); }
    int MatriciGaranzia(int32_t r) const override { return m_d.MatriciGaranzia(r); }
    int MatriciEstratti(int32_t r) const override { return m_d.MatriciEstratti(r); }
    int32_t MatriciColonne(int32_t r) const override { return m_d.MatriciColonne(r); }
    int MatriciNumeriCondizionati(int32_t r) const override { return m_d.MatriciNumeriCondizionati(r); }
    QString MatriciCondizione(int32_t r) const override { return m_d.MatriciCondizione(r); }

private:
    // Not owned; the selection must outlive the adapter.
    const clsMatrici &m_d;
};
