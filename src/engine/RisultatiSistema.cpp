/*
 * Takes a snapshot of the results and state flags of a system and puts it back later. di only
 * reads the system, through its getters; ripristina writes the same values through the setters.
 * The two mirror each other: a value added to one and not to the other would either be lost or be
 * overwritten with its default.
 */
#include "engine/RisultatiSistema.h"

#include "model/clsSistema.h"

RisultatiSistema RisultatiSistema::di(const clsSistema &s)
{
    RisultatiSistema r;
    r.m_previsioneIntegrali = s.PrevisioneColonneIntegrali();
    r.m_previsioneCondizionate = s.PrevisioneColonneCondizionate();
    r.m_integrali = s.ProspettoColonneIntegrali();
    r.m_condizionate = s.ProspettoColonneCondizionate();
    r.m_ridotte = s.ProspettoColonneRidotte();
    r.m_nonAccorpate = s.ProspettoColonneNonAccorpate();
    r.m_accorpate = s.ProspettoColonneAccorpate();
    for (int p = 0; p <= 10; ++p)
        for (int v = 0; v <= 10; ++v)
            r.m_vinciteGarantite[size_t(p)][size_t(v)] = s.VinciteGarantite(p, v);
    r.m_vinciteGarantiteFlag = s.VinciteGarantiteFlag();
    r.m_modificatoPrevisioni = s.ModificatoPrevisioni();
    r.m_modificatoSviluppo = s.ModificatoSviluppo();
    r.m_colonneInMemoria = s.ColonneInMemoria();
    r.m_salvato = s.Salvato();
    r.m_maiSalvato = s.MaiSalvato();
    return r;
}

// Can be called more than once, since the snapshot itself does not change. The two saved flags
// must stay at the end, after any setter added later, or a system that was saved would come back
// marked as unsaved.
void RisultatiSistema::ripristina(clsSistema &s) const
{
    s.setPrevisioneColonneIntegrali(m_previsioneIntegrali);
    s.setPrevisioneColonneCondizionate(m_previsioneCondizionate);
    s.setProspettoColonneIntegrali(m_integrali);
    s.setProspettoColonneCondizionate(m_condizionate);
    s.setProspettoColonneRidotte(m_ridotte);
    s.setProspettoColonneNonAccorpate(m_nonAccorpate);
    s.setProspettoColonneAccorpate(m_accorpate);
    for (int p = 0; p <= 10; ++p)
        for (int v = 0; v <= 10; ++v)
            s.setVinciteGarantite(p, v, m_vinciteGarantite[size_t(p)][size_t(v)]);
    s.setVinciteGarantiteFlag(m_vinciteGarantiteFlag);
    s.setModificatoPrevisioni(m_modificatoPrevisioni);
    s.setModificatoSviluppo(m_modificatoSviluppo);
    s.setColonneInMemoria(m_colonneInMemoria);
    // Last: every setter above marks the system unsaved.
    s.setSalvato(m_salvato);
    s.setMaiSalvato(m_maiSalvato);
}
