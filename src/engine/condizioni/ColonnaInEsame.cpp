/*
 * Fills the derived fields of a candidate in one pass over its ascending numbers; a number set is
 * first unpacked from its lowest bit up and then takes the same path.
 */
#include "engine/condizioni/ColonnaInEsame.h"

#include <bit>

void ColonnaInEsame::daNumeriOrdinati(const uint8_t *ordinati, int quanti)
{
    giocata = quanti;
    uint32_t seq = 0;
    uint32_t pari = 0;
    int s = 0;
    for (int p = 0; p < quanti; ++p) {
        const int n = ordinati[p];
        // Positions from quanti on are not cleared, so when the object is reused they must not be
        // read.
        numeri[size_t(p)] = uint8_t(n);
        seq |= 1u << (n - 1);
        pari |= uint32_t((n & 1) == 0) << p;
        s += n;
    }
    sequenza = seq;
    parole = colonnaDaSequenza(seq);
    posizioniPari = pari;
    somma = s;
}

void ColonnaInEsame::daParole(Colonna c)
{
    uint8_t ordinati[20];
    int quanti = 0;
    for (uint32_t seq = sequenzaDaColonna(c & mascheraNumeri); seq != 0; seq &= seq - 1)
        ordinati[quanti++] = uint8_t(std::countr_zero(seq) + 1);
    daNumeriOrdinati(ordinati, quanti);
}
