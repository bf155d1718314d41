/*
 * Copies the forecast out of the system, turning stored values into list positions, and writes it
 * back in an order that matters.
 */
#include "engine/setup/ImpostazioniPronostico.h"

#include "model/clsSistema.h"

ImpostazioniPronostico ImpostazioniPronostico::daSistema(const clsSistema &sistema)
{
    ImpostazioniPronostico p;
    for (int n = 1; n <= 20; ++n)
        p.editor.impostaStato(n, sistema.Pronostico(n));
    p.doppia = sistema.GiocataImporto() == 2;
    const int volte = sistema.GiocataVolte();
    // A value outside the list becomes -1, which scriviIn skips, so the stored one survives; an
    // out-of-range Numerone instead becomes 0 and is written as 0.
    p.abbonamento = volte >= 0 && volte <= 7 ? volte : -1;
    const int numerone = sistema.Numerone();
    p.numerone = numerone >= 0 && numerone <= 20 ? numerone : 0;
    // The list starts at 10, so 12 is position 2, while 15 gives 5 and becomes -1.
    const int giocata = sistema.Giocata() - 10;
    p.giocata = giocata >= 0 && giocata <= 4 ? giocata : -1;
    return p;
}

void ImpostazioniPronostico::scriviIn(clsSistema &sistema) const
{
    // The numbers per column go first: changing them resets the guarantee.
    if (giocata >= 0)
        sistema.setGiocata(giocata + 10);
    for (int n = 1; n <= 20; ++n)
        sistema.setPronostico(n, editor.stato(n));
    sistema.setGiocataImporto(doppia ? 2 : 1);
    if (abbonamento >= 0)
        sistema.setGiocataVolte(abbonamento);
    sistema.setNumerone(numerone > 0 ? numerone : 0);
}
