/*
 * Turns the figures of a check and the fields of an archive draw into display text. Counts and
 * amounts go through the default QLocale, and money builds on the amount text, so a change of
 * format there reaches the draw panel too.
 */
#include "checking/TestiSpoglio.h"

#include "archive/RecordEstrazione.h"
#include "core/Arrotonda.h"
#include "core/Globali.h"

#include <QDate>
#include <QLocale>

QString testoConteggio(double valore)
{
    return QLocale().toString(valore, 'f', 0);
}

QString testoImporto(double valore)
{
    return QLocale().toString(valore, 'f', 2);
}

QString testoDenaro(double valore)
{
    return testoImporto(valore) + QLatin1Char(' ') + gValutaAbbreviata;
}

int valoreAvanzamento(double fatti, double totale, bool concluso)
{
    // Tested before the total, so a finished run over nothing still shows 100.
    if (concluso)
        return 100;
    // A total of zero would divide by zero, so it gives 0. For 1 of 8 the share is 12.5, which
    // rounds to 12.
    return totale > 0 ? int(ArrotondaPari(fatti * 100.0 / totale)) : 0;
}

QString didascaliaAvanzamento(double fatti, double totale, bool concluso, const QString &unita)
{
    if (concluso)
        return QStringLiteral("... di ") + testoConteggio(totale) + QLatin1Char(' ') + unita;
    return testoConteggio(fatti) + QStringLiteral(" su ") + testoConteggio(totale);
}

TestiEstrazioneArchivio DescriviEstrazione(const RecordEstrazione &r)
{
    TestiEstrazioneArchivio t;
    // An impossible date makes the long date empty, leaving only the blank and the hour.
    const QDate data(r.Anno, r.Mese, r.Giorno);
    // The hour is padded to two digits, so 9 becomes "09:00".
    t.data = QLocale().toString(data, QLocale::LongFormat) + QLatin1Char(' ') +
             QStringLiteral("%1:00").arg(int(r.Ora), 2, 10, QLatin1Char('0'));
    t.numero = QString::number(r.Numero);
    t.realizzati = QString::number(r.NumeroniRealizzati);
    // The order fixes which category each place of t.vincite holds.
    const float vincite[] = {r.Vincita10, r.Vincita9, r.Vincita8, r.Vincita7};
    for (int i = 0; i < 4; ++i)
        t.vincite[std::size_t(i)] = testoDenaro(vincite[i]);
    const float piu[] = {r.Vincita9Piu, r.Vincita8Piu, r.Vincita7Piu};
    for (int i = 0; i < 3; ++i)
        t.vincitePiu[std::size_t(i)] = testoDenaro(piu[i]);
    t.montepremi = testoDenaro(r.Montepremi);
    QStringList numeri;
    // The ten entries sit at indexes 1 to 10; the Numerone is read from an index of its own.
    for (int i = 1; i <= 10; ++i)
        numeri.append(QString::number(r.Numeri[std::size_t(i)]));
    t.estratti = numeri.join(QStringLiteral("  "));
    t.numerone = QString::number(r.Numeri[RecordEstrazione::Numerone]);
    return t;
}
