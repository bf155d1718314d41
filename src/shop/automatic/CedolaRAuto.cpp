/*
 * Builds the data of a system's slip from two sources: a row of the type table gives the
 * description and its columns, and the generated systems give the fixed and conditioned numbers.
 * The row is read once and can then serve several slips.
 */
#include "shop/automatic/CedolaRAuto.h"

#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoTipo2.h"

namespace {

// The casts keep the bit pattern: a stored -1 becomes 65535, all 16 bits set, instead of spreading
// its sign into a wider value.
Colonna numeriDi(int16_t parola1, int16_t parola2)
{
    return colonnaDaParole(uint16_t(parola1), uint16_t(parola2));
}

} // namespace

RigaRAuto rigaRAuto(const clsBancoTipo2 &tipo, int32_t r)
{
    RigaRAuto riga;
    riga.colonne = tipo.Colonne(r);
    // Filled by position, so the order must follow the members of matrice.
    riga.matrice = {tipo.MatriciDescrizioneTipo(r),
                    tipo.Numeri(r),
                    tipo.TipoGiocata(r),
                    tipo.Fisse(r),
                    tipo.GaranziaNumero(r),
                    tipo.Garanzia(r),
                    tipo.Estratti(r),
                    tipo.NumeriCondizionati(r),
                    tipo.Condizione(r)};
    return riga;
}

CedolaSistema cedolaRAuto(const RigaRAuto &riga, const clsBancoGenerati &generati, int32_t k, int32_t volte,
                          int32_t quote, float costoQuota)
{
    CedolaSistema c;
    c.matrice = riga.matrice;
    c.fisse = numeriDi(generati.Fisse(k, 1), generati.Fisse(k, 2));
    c.condizionati = numeriDi(generati.Condizionati(k, 1), generati.Condizionati(k, 2));
    c.volte = volte;
    c.quote = quote;
    c.costoQuota = costoQuota;
    return c;
}

QString titoloCedolaRAuto(int32_t k)
{
    return QStringLiteral("SISTEMA N. %1").arg(k);
}
