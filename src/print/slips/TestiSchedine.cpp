/*
 * Composes the texts printed on slips and coupons: the calibration samples, the caption of a slip
 * and the summary of a system. Caption and summary both format money through importoSchedina, so
 * amounts look alike on each. The personal data come from globals read at each call, and their
 * entries 1 to 3 must exist.
 */
#include "print/slips/TestiSchedine.h"

#include "core/Globali.h"
#include "core/mkzFunzioniGeneriche.h"

#include <QLocale>

#include <algorithm>

namespace {

// Strips spaces only; tabs and line breaks stay.
QString senzaBlanchiIniziali(const QString &testo)
{
    qsizetype i = 0;
    while (i < testo.size() && testo[i] == QLatin1Char(' '))
        ++i;
    return testo.mid(i);
}

QString senzaBlanchiFinali(const QString &testo)
{
    qsizetype n = testo.size();
    while (n > 0 && testo[n - 1] == QLatin1Char(' '))
        --n;
    return testo.left(n);
}

} // namespace

QString testoTaratura()
{
    return QStringLiteral("T A R A T U R A   S C H E D I N A");
}

QString righeCedolaTaratura()
{
    return QStringLiteral("Descrione cedola riga N. 1\nDescrizione cedola riga N. 2\n"
                          "Descrizione cedola riga N. 3\nDescrizione cedola riga N. 4\n"
                          "Descrizione cedola riga N. 5\n") +
           senzaBlanchiEsterni(gDatiPersonali[1]) + QLatin1Char('\n') +
           senzaBlanchiEsterni(gDatiPersonali[2]) + QLatin1Char('\n') +
           senzaBlanchiEsterni(gDatiPersonali[3]);
}

// Follows the default locale: with 2 decimals, 12.5 reads 12,50 under an Italian one.
QString importoSchedina(double importo)
{
    // A stored number of decimals out of reason prints as the nearest sensible one.
    return QLocale().toString(importo, 'f', std::clamp(int(gValutaDecimali), 0, 10));
}

QString descrizioneSchedina(double prezzo, const QString &nomeSistema, int64_t schedina, int64_t schedine)
{
    // The name is cut or padded to 10 characters, then loses its trailing spaces: "Sistema Alfa"
    // becomes "Sistema Al", while "Bis" stays "Bis".
    const QString nome = senzaBlanchiFinali(nomeSistema.leftJustified(10, QLatin1Char(' '), true));
    // Slip numbers are written without the locale's grouping, so slip 3 of 12 reads 3di12.
    return QStringLiteral("Ombracolino-") + importoSchedina(prezzo) + QLatin1Char('-') + nome +
           QLatin1Char('-') + QString::number(schedina) + QStringLiteral("di") + QString::number(schedine) +
           QLatin1Char('-') + gDatiPersonaliAbbreviati;
}

QString testoRiepilogo(const QString &nomeSistema, int64_t schedine, double costo)
{
    return QStringLiteral("RIEPILOGO SISTEMA: ") + nomeSistema + QStringLiteral("\n\nNumero schedine: ") +
           QLocale().toString(schedine) + QStringLiteral("\nCosto sistema: ") + importoSchedina(costo) +
           QStringLiteral("\n\n") + senzaBlanchiIniziali(gDatiPersonali[1]) + QLatin1Char('\n') +
           senzaBlanchiIniziali(gDatiPersonali[2]) + QLatin1Char('\n') +
           senzaBlanchiIniziali(gDatiPersonali[3]);
}
