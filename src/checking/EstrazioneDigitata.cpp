/*
 * Converts draws between the panel's text boxes, the archive record, the weekly data and the form
 * the checks score. Boxes count from 0 while the weekly data's entries count from 1, so the last
 * two functions shift by one.
 */
#include "checking/EstrazioneDigitata.h"

#include "archive/RecordEstrazione.h"
#include "core/Arrotonda.h"
#include "core/NumeroIniziale.h"
#include "model/clsDati.h"

namespace {

constexpr int BoxNumerone = 10;

QString testo(const QStringList &testi, int box)
{
    // value() gives an empty string for a box past the end of the list, where plain indexing would
    // not be allowed.
    return testi.value(box);
}

QString overflow()
{
    return QStringLiteral("Overflow");
}

} // namespace

EstrazioneLetta LeggiEstrazioneDigitata(const QStringList &testi, bool conNumerone)
{
    EstrazioneLetta letta;
    for (int box = 0; box < BoxNumerone; ++box) {
        // No value means the number does not fit 16 bits: 40000 ends the reading as an overflow,
        // while 25 fits and is merely left out below.
        const std::optional<int16_t> v = ArrotondaPariInt16(NumeroIniziale(testo(testi, box)));
        if (!v) {
            letta.errore = overflow();
            return letta;
        }
        if (*v >= 1 && *v <= 20)
            letta.estrazione.numeri |= bitNumero(*v);
    }
    if (!conNumerone)
        return letta;
    // Rounding comes before the range test here, so 255.4 is accepted as 255 and 256 is an
    // overflow.
    const double numerone = ArrotondaPari(NumeroIniziale(testo(testi, BoxNumerone)));
    if (!(numerone >= 0 && numerone <= 255)) {
        letta.errore = overflow();
        return letta;
    }
    letta.estrazione.numerone = uint8_t(numerone);
    return letta;
}

EstrazioneSpoglio EstrazioneDaArchivio(const RecordEstrazione &r)
{
    EstrazioneSpoglio e;
    e.numeri = r.NumeriEstratti();
    e.numerone = r.Numeri[RecordEstrazione::Numerone];
    e.premi = PremiArchivio{r.Vincita10,   r.Vincita9,    r.Vincita8,   r.Vincita7,
                            r.Vincita9Piu, r.Vincita8Piu, r.Vincita7Piu};
    return e;
}

QStringList TestiUltimaEstrazione(const clsDati &dati)
{
    QStringList testi;
    for (int i = 1; i <= clsDati::VociColonnaVincente; ++i) {
        const int v = dati.ColonnaVincente(i);
        testi.append(v > 0 ? QString::number(v) : QString());
    }
    return testi;
}

void ConservaEstrazioneDigitata(const QStringList &testi, clsDati &dati)
{
    for (int i = 1; i <= clsDati::VociColonnaVincente; ++i) {
        // The range is tested on the unrounded value: 20.4 is stored as 0, 19.6 as 20, and 0.4
        // passes the test but rounds to 0.
        const double v = NumeroIniziale(testo(testi, i - 1));
        dati.setColonnaVincente(i, v > 0 && v <= 20 ? int32_t(ArrotondaPari(v)) : 0);
    }
}
