/*
 * Copies the exact-distance rows out of the system on construction and puts them back in scriviIn,
 * so edits made in between leave the system alone.
 */
#include "conditions/logica/CopiaDistanzeEsatte.h"

#include "model/clsSistema.h"

CopiaDistanzeEsatte::CopiaDistanzeEsatte(const clsSistema &s)
{
    // The system numbers the rows from 1 and the array from 0: row 20 sits at index 19.
    for (int r = 1; r <= Righe; ++r) {
        m_righe[std::size_t(r - 1)] = {s.CondAndDistanzeEsatteDa(r),
                                       s.CondAndDistanzeEsatteA(r),
                                       {s.CondAndDistanzeEsattePunti(r), s.CondAndDistanzeEsatteRecuperi(r),
                                        s.CondAndDistanzeEsatteLivello(r)}};
    }
}

void CopiaDistanzeEsatte::scriviIn(clsSistema &s) const
{
    for (int r = 1; r <= Righe; ++r) {
        const Riga &v = riga(r);
        s.setCondAndDistanzeEsatteDa(r, v.da);
        s.setCondAndDistanzeEsatteA(r, v.a);
        s.setCondAndDistanzeEsattePunti(r, v.conteggi.punti);
        s.setCondAndDistanzeEsatteRecuperi(r, v.conteggi.recuperi);
        s.setCondAndDistanzeEsatteLivello(r, v.conteggi.livello);
    }
}
