#pragma once

#include <array>

class clsSistema;

// What a run resets at its start and writes back at its end: the counts, the count forecast,
// the guaranteed wins and the flags that say whether the system is saved and its columns are
// up to date. A development whose column file cannot be written puts them back as they were,
// so that the system keeps the columns it had and says so.
class RisultatiSistema
{
public:
    static RisultatiSistema di(const clsSistema &s);
    void ripristina(clsSistema &s) const;

private:
    double m_previsioneIntegrali = 0, m_previsioneCondizionate = 0;
    double m_integrali = 0, m_condizionate = 0, m_ridotte = 0, m_nonAccorpate = 0, m_accorpate = 0;
    std::array<std::array<float, 11>, 11> m_vinciteGarantite{};
    bool m_vinciteGarantiteFlag = false;
    bool m_modificatoPrevisioni = false, m_modificatoSviluppo = false, m_colonneInMemoria = false;
    bool m_salvato = false, m_maiSalvato = false;
};
