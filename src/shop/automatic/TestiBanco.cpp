/*
 * Builds the labels and prices shown for catalogue rows. Prices are worked out in double from the
 * global column price at the time of the call, so a changed price shows at the next call.
 */
#include "shop/automatic/TestiBanco.h"

#include "core/Globali.h"
#include "core/Tabelle.h"
#include "shop/automatic/clsBancoTipo1.h"
#include "shop/automatic/clsBancoTipo2.h"

namespace TestiBanco {

QString numeriInGioco(int n)
{
    return n == 1 ? QStringLiteral("1 Numero") : QStringLiteral("%1 Numeri").arg(n);
}

QString descrizioneRAuto(const clsBancoTipo2 &catalogo, int32_t r)
{
    return catalogo.MatriciDescrizione1(r) + QLatin1Char(' ') + catalogo.MatriciDescrizione2(r) +
           QLatin1Char(' ') + catalogo.MatriciDescrizione3(r);
}

double costoSistemaRAuto(const clsBancoTipo2 &catalogo, int32_t r, bool doppia)
{
    const int tipoGiocata = catalogo.TipoGiocata(r);
    double costo = double(catalogo.Colonne(r));
    // Only 11 to 20 numbers use the table: 12 numbers make 66 single columns, so 3 matrix columns
    // cost as 66 x 3 = 198. Any other value leaves the plain column count.
    if (tipoGiocata > 10 && tipoGiocata <= 20)
        costo *= gColonneIntegrali[std::size_t(tipoGiocata)];
    costo *= double(gCostoColonna);
    return doppia ? 2 * costo : costo;
}

QString descrizioneBanco(const clsBancoTipo1 &catalogo, int32_t r)
{
    QString testo = QStringLiteral("Sistema TIPO : ");
    for (int32_t c = 1; c <= catalogo.TipoBanco(); ++c)
        if (const int numeri = catalogo.TipoGiocata(r, c); numeri > 9)
            testo += QString::number(numeri) + QStringLiteral("  ");
    return testo;
}

double costoSistemaBanco(const clsBancoTipo1 &catalogo, int32_t r, bool doppia)
{
    // The row's column count is priced as it stands, with no factor for the size of its plays.
    const double costo = double(gCostoColonna) * catalogo.NumeroColonne(r);
    return doppia ? 2 * costo : costo;
}

} // namespace TestiBanco
