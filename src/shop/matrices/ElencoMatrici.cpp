/*
 * Turns the typed limits into a selection and lists the matrices that meet it, one row of
 * description and column count each. The listing visits each pair of numbers and fixed numbers,
 * loads it into the caller's clsMatrici and filters what that holds, so the object is left on the
 * last pair visited.
 */
#include "shop/matrices/ElencoMatrici.h"

#include "engine/setup/ValoreCasella.h"
#include "shop/matrices/clsMatrici.h"

#include <QLocale>

#include <algorithm>

namespace {

int32_t lungo(const QString &testo)
{
    return interoCasella(testo).value_or(0);
}

int conteggio(const QString &testo)
{
    return interoCasellaEntro(testo, 0, 255).value_or(0);
}

bool tenuta(const clsMatrici &m, int32_t i, const SceltaElencoMatrici &s)
{
    const int32_t colonne = m.MatriciColonne(i);
    if (colonne < s.colonneMin || colonne > s.colonneMax)
        return false;
    // With all three kinds wanted, only the column limits count.
    if (s.ridotti && s.ortogonali && s.condizionati)
        return true;
    const auto genere =
        clsMatrici::GenereMatrice(m.MatriciEstratti(i), m.MatriciTipoGiocata(i), m.MatriciGaranzia(i));
    // Only these two kinds can be excluded here; a matrix of another kind goes on to the next
    // test.
    if ((genere == clsMatrici::Genere::Ridotto && !s.ridotti) ||
        (genere == clsMatrici::Genere::Ortogonale && !s.ortogonali))
        return false;
    return s.condizionati || m.MatriciNumeriCondizionati(i) == 0;
}

} // namespace

SceltaElencoMatrici SceltaElencoMatrici::daTesti(const QString &colonneMin, const QString &colonneMax,
                                                 const QString &numeriMin, const QString &numeriMax,
                                                 const QString &fisseMin, const QString &fisseMax)
{
    SceltaElencoMatrici s;
    s.colonneMin = lungo(colonneMin);
    s.colonneMax = lungo(colonneMax);
    s.numeriMin = conteggio(numeriMin);
    s.numeriMax = conteggio(numeriMax);
    s.fisseMin = conteggio(fisseMin);
    s.fisseMax = conteggio(fisseMax);
    return s;
}

QList<QStringList> RigheElencoMatrici(clsMatrici &matrici, SceltaElencoMatrici s)
{
    // The upper limit is capped first because the lower one is then pulled down to it: 25 to 30
    // becomes 20 to 20. A reversed range such as 9 to 7 becomes 7 to 7 instead of listing nothing.
    s.numeriMax = std::min(s.numeriMax, 20);
    s.numeriMin = std::min(s.numeriMin, s.numeriMax);
    s.colonneMin = std::min(s.colonneMin, s.colonneMax);
    s.fisseMin = std::min(s.fisseMin, s.fisseMax);
    QList<QStringList> righe;
    for (int n = s.numeriMin; n <= s.numeriMax; ++n) {
        for (int f = s.fisseMin; f <= s.fisseMax; ++f) {
            // This must precede MatriciCount and the other getters, which are read for the pair
            // set here, with indexes from 1.
            matrici.SettaNumeri(uint8_t(n), uint8_t(f));
            for (int32_t i = 1; i <= matrici.MatriciCount(); ++i) {
                if (!tenuta(matrici, i, s))
                    continue;
                righe.append({matrici.MatriciDescrizione1(i) + QLatin1Char(' ') +
                                  matrici.MatriciDescrizione2(i) + QLatin1Char(' ') +
                                  matrici.MatriciDescrizione3(i),
                              QLocale().toString(matrici.MatriciColonne(i))});
            }
        }
    }
    return righe;
}
