/*
 * Composes the forecast editor's captions and list entries, with counts and prices formatted by
 * the default locale. The order of the list entries matters, because other code works with their
 * positions.
 */
#include "engine/setup/TestiPronostico.h"

#include "core/Combinatoria.h"
#include "core/Globali.h"
#include "core/NomiNumeri.h"

#include <QLocale>

namespace TestiPronostico {

QString rigaConteggi(int giocati, int fissi, int giocata)
{
    QString riga = giocati == 1 ? QStringLiteral(" 1 Numero ") : QStringLiteral("%1 Numeri ").arg(giocati);
    if (fissi == 1)
        riga += QStringLiteral("(1 Fisso) ");
    else if (fissi > 1)
        riga += QStringLiteral("(%1 Fissi) ").arg(fissi);
    // The count comes back as a double and is printed without decimals; 12 numbers with 2 fixed
    // and a giocata of 10 give 45.
    return riga + QStringLiteral("- ") + QLocale().toString(Combinazioni(giocati, giocata, fissi), 'f', 0) +
           QStringLiteral(" colonne");
}

QStringList righeConteggiPossibili(int giocataMinima, int giocataMassima)
{
    QStringList righe;
    // Tries every pair with fissi up to giocati, 231 for each giocata, since fixed numbers
    // lengthen the text while lowering the column count, so the widest line is not obvious.
    for (int giocati = 0; giocati <= 20; ++giocati)
        for (int fissi = 0; fissi <= giocati; ++fissi)
            for (int giocata = giocataMinima; giocata <= giocataMassima; ++giocata)
                righe << rigaConteggi(giocati, fissi, giocata);
    return righe;
}

QString didascaliaTipoGiocata(double costoColonna, bool doppia)
{
    const double prezzo = doppia ? 2 * costoColonna : costoColonna;
    return QLocale().toString(prezzo, 'f', gValutaDecimali) + QLatin1Char(' ') + gValutaAbbreviata +
           (doppia ? QStringLiteral(" - Vinci con 10, 9, 8, 7 e anche 3, 2, 1 e zero punti")
                   : QStringLiteral(" - Vinci con 10, 9, 8 e 7 punti"));
}

QStringList vociNumerone()
{
    // The prompt takes position 0, so each later position equals its number.
    QStringList voci{QStringLiteral("Scegli qui il tuo NUMERONE")};
    for (int n = 1; n <= 20; ++n)
        voci.append(QStringLiteral("NUMERONE:   >>>>    %1    <<<<").arg(n));
    return voci;
}

QStringList vociGiocata()
{
    QStringList voci;
    // Position 0 is 10 numbers per column, the same offset of 10 that ImpostazioniPronostico adds
    // when it writes giocata back.
    for (int k = 10; k <= 14; ++k)
        voci.append(QStringLiteral("...in ") + NomeSorte(k, true).toUpper());
    return voci;
}

} // namespace TestiPronostico
