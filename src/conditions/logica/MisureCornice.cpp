/*
 * Derives panel, tab and window sizes by adding fixed margins to a selector's width or to the rows
 * that Giocata shows.
 */
#include "conditions/logica/MisureCornice.h"

#include <algorithm>

namespace misure_cornice {

int larghezzaPannello(int larghezzaSelettore)
{
    return larghezzaSelettore + 855;
}

int larghezzaFinestra(int larghezzaSelettore)
{
    return larghezzaSelettore + 1095 + larghezzaPronostico;
}

int larghezzaSchedeSequele(int larghezzaSelettore)
{
    return larghezzaSelettore + 405;
}

int larghezzaFinestraSequele(int larghezzaSchede)
{
    return larghezzaSchede + 210 + larghezzaPronostico + 90;
}

// Rows up to 7 are 360 apart and later ones 330: row 7 starts at 3210 and row 8 at 3540. The
// recursive call always lands in the first branch.
int altoRigaTra(int riga)
{
    constexpr int righeLarghe = 7;
    if (riga <= righeLarghe)
        return 690 + 360 * riga;
    return altoRigaTra(righeLarghe) + 330 * (riga - righeLarghe);
}

int altezzaSchedeDistanze(int giocata)
{
    // The last row shown is giocata - 2, so a giocata of 10 ends at row 8: 3540 + 435 = 3975.
    return altoRigaTra(giocata - 2) + 435;
}

int altezzaFinestraDistanze(int giocata)
{
    return altezzaSchedeDistanze(giocata) + 1125;
}

int larghezzaRigaBaricentro(int larghezzaSelettore)
{
    return std::max(larghezzaSelettore, 1665) + 2610 + 60;
}

int larghezzaFinestraBaricentro(int larghezzaRiga)
{
    return larghezzaRiga + 210 + larghezzaPronostico;
}

} // namespace misure_cornice
