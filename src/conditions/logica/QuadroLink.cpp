/*
 * Carries the bounds of a LINK board between their boxes and the system, and empties a whole
 * board, acting directly on the system.
 */
#include "conditions/logica/QuadroLink.h"

#include "conditions/logica/QuadroFiltro.h"
#include "conditions/logica/RisposteQuadro.h"
#include "model/clsSistema.h"

QString testoLimiteLink(int32_t valore)
{
    return valore > 0 ? QString::number(valore) : QString();
}

void scriviLimiteLink(clsSistema &sistema, int k, bool minimo, const QString &testo)
{
    const std::optional<int32_t> v = limiteDigitato(testo);
    if (!v)
        return;
    if (minimo)
        sistema.setCondLinkMin(k, *v);
    else
        sistema.setCondLinkMax(k, *v);
}

void svuotaQuadroLink(clsSistema &sistema, int k)
{
    // Board 0 must be refused here: QuadroFiltro(0) is the AND board, and writing it empty would
    // erase the AND columns.
    if (k < 1 || k > clsSistema::NumeroQuadriLink)
        return;
    // A newly built board has only empty positions, so scriviIn clears every stored column and its
    // settings.
    QuadroFiltro(k).scriviIn(sistema);
    for (int livello = 0; livello <= clsSistema::LivelloMassimo; ++livello) {
        sistema.setCondLinkRecuperiMin(k, livello, 0);
        sistema.setCondLinkRecuperiMax(k, livello, 0);
    }
    sistema.setCondLinkMin(k, 0);
    sistema.setCondLinkMax(k, 0);
}
