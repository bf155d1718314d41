/*
 * Moves the weekly data between clsDati and an editable copy, turning numbers into box texts on
 * the way in and texts back into numbers on the way out. The conversions at the end serve both
 * directions and keep the hour list's items in step with the stored hours. Out-of-range text
 * becomes 0 or no item instead of an error.
 */
#include "archive/CopiaDatiSettimanali.h"

#include "core/Arrotonda.h"
#include "core/DataBreve.h"
#include "core/NumeroIniziale.h"
#include "model/clsDati.h"

namespace {

constexpr int primaOra = 8;
constexpr int ultimaOra = 20;

// The text's number rounded to even when it lies in [minimo, massimo], else 0.
int valoreInIntervallo(const QString &testo, double minimo, double massimo)
{
    const double v = NumeroIniziale(testo);
    // The range is tested before rounding, so 0.6 gives 0 rather than 1 and 20.4 is refused for a
    // maximum of 20, while 2.5 gives 2. It also keeps the conversion to int within bounds.
    return v >= minimo && v <= massimo ? int(ArrotondaPari(v)) : 0;
}

} // namespace

CopiaDatiSettimanali CopiaDatiSettimanali::da(const clsDati &dati)
{
    CopiaDatiSettimanali c;
    c.numero = dati.ConcorsoNumero();
    c.data = dataDaTestoBreve(dati.ConcorsoData());
    if (!c.data.isValid())
        c.data = QDate::currentDate();
    c.ora = indiceOra(dati.ConcorsoOra());
    for (int i = 1; i <= clsDati::VociColonnaVincente; ++i) {
        const int v = dati.ColonnaVincente(i);
        // Entries count from 1 in clsDati and from 0 here; a value of 0 or less shows as an empty
        // box. The copy has 11 boxes, so VociColonnaVincente must not exceed 11.
        c.estrazione[std::size_t(i - 1)] = v > 0 ? QString::number(v) : QString();
    }
    for (int p = 1; p <= Picchetti; ++p) {
        c.descrizioni[std::size_t(p)] = dati.PicchettoDescrizione(p);
        for (int n = 1; n <= 20; ++n)
            c.pesi[std::size_t(p)][std::size_t(n)] = int16_t(dati.PicchettoValore(p, n));
    }
    return c;
}

void CopiaDatiSettimanali::salvaIn(clsDati &dati) const
{
    dati.setConcorsoNumero(numero);
    dati.setConcorsoData(testoDataBreve(data));
    // oraDaIndice does not check its index and would turn NessunaOra into "07", so without a
    // chosen item the stored hour is left alone.
    if (ora != NessunaOra)
        dati.setConcorsoOra(oraDaIndice(ora));
    for (int i = 1; i <= clsDati::VociColonnaVincente; ++i)
        dati.setColonnaVincente(i, numeroDaTesto(estrazione[std::size_t(i - 1)]));
    for (int p = 1; p <= Picchetti; ++p) {
        dati.setPicchettoDescrizione(p, descrizioni[std::size_t(p)]);
        // Weights are stored as they stand; bringing them into range is left to
        // normalizzaPicchetto.
        for (int n = 1; n <= 20; ++n)
            dati.setPicchettoValore(p, n, pesi[std::size_t(p)][std::size_t(n)]);
    }
}

void CopiaDatiSettimanali::normalizzaPicchetto(int picchetto)
{
    if (picchetto < 1 || picchetto > Picchetti)
        return;
    for (int16_t &peso : pesi[std::size_t(picchetto)])
        if (peso < 1 || peso > 999)
            peso = 0;
}

int indiceOra(const QString &ora)
{
    const double h = ArrotondaPari(NumeroIniziale(ora));
    // Here rounding comes before the range test, unlike in valoreInIntervallo: 7.5 becomes 8 and
    // gives item 0, 20.5 becomes 20 and gives item 12.
    return h >= primaOra && h <= ultimaOra ? int(h) - primaOra : CopiaDatiSettimanali::NessunaOra;
}

QString oraDaIndice(int indice)
{
    return QStringLiteral("%1").arg(indice + primaOra, 2, 10, QLatin1Char('0'));
}

QString voceOra(int indice)
{
    return oraDaIndice(indice) + QStringLiteral(":00");
}

int16_t pesoDaTesto(const QString &testo)
{
    return int16_t(valoreInIntervallo(testo, 1, 999));
}

int numeroDaTesto(const QString &testo)
{
    return valoreInIntervallo(testo, 1, 20);
}
