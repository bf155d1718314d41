/*
 * Lays out the customer coupon as lines of text. The values of the sale come in one CedolaSistema,
 * so neither the document nor the matrix library is needed here; subscription names, currency and
 * shop heading come from global tables. The lines are collected in print order, those that do not
 * apply are left out, and the list is joined at the end.
 */
#include "shop/matrices/TestoCedola.h"

#include "core/Globali.h"
#include "core/NomiNumeri.h"
#include "core/Tabelle.h"

#include <QLocale>
#include <QStringList>

namespace {

// Tests the numbers from 1 to 20 in turn, which gives ascending order and ignores other bits of
// the mask.
QStringList numeriDi(Colonna colonna)
{
    QStringList numeri;
    for (int n = 1; n <= 20; ++n)
        if (contieneNumero(colonna, n))
            numeri.append(QString::number(n));
    return numeri;
}

QString senzaBlanchiIniziali(const QString &testo)
{
    // Only leading spaces go; a text of nothing but spaces becomes empty.
    qsizetype i = 0;
    while (i < testo.size() && testo[i] == u' ')
        ++i;
    return testo.mid(i);
}

QString rigaGioco(const CedolaSistema &c)
{
    const MatriceCedola &m = c.matrice;
    QString riga =
        m.tipo + QStringLiteral(" di %1 numeri in ").arg(m.numeri) + NomeSorte(m.tipoGiocata, true).toUpper();
    // The count comes from the matrix and the list from the system's own set, so the caller must
    // keep them in step: a count of 2 with 5 and 9 gives " con 2 FISSE (numeri: 5 9)".
    if (m.fisse > 0) {
        riga += m.fisse == 1 ? QStringLiteral(" con 1 FISSA (numero: ")
                             : QStringLiteral(" con %1 FISSE (numeri: ").arg(m.fisse);
        riga += numeriDi(c.fisse).join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return riga;
}

} // namespace

QString testoCedola(const CedolaSistema &c)
{
    const MatriceCedola &m = c.matrice;
    QStringList righe{rigaGioco(c)};
    // Index 0 means no subscription and adds no line. An index past the table is skipped as well,
    // not read.
    if (c.volte > 0 && c.volte < int32_t(gAbbonamentoDescrizione.size()))
        righe.append(gAbbonamentoDescrizione[std::size_t(c.volte)]);
    righe.append(QStringLiteral("GARANZIA %1 %2 con %3 numeri esatti")
                     .arg(m.garanziaNumero)
                     .arg(NumeroInLettere(m.garanzia).toUpper())
                     .arg(m.estratti));
    if (m.numeriCondizionati != 0) {
        QString riga = QStringLiteral("CONDIZIONE: ") + m.condizione + QStringLiteral(" punti sui numeri:");
        for (const QString &n : numeriDi(c.condizionati))
            riga += QLatin1Char(' ') + n;
        righe.append(riga);
    }
    righe.append(QStringLiteral("%1 %2 da ")
                     .arg(c.quote)
                     .arg(c.quote == 1 ? QStringLiteral("QUOTA") : QStringLiteral("QUOTE")) +
                 QLocale().toString(double(c.costoQuota), 'f', gValutaDecimali) + QLatin1Char(' ') + gValuta);
    // The heading uses entries 1 to 3 of the table, not entry 0. An empty entry still adds its
    // line, so the coupon's height does not change.
    for (int i = 1; i <= 3; ++i)
        righe.append(senzaBlanchiIniziali(gDatiPersonali[std::size_t(i)]));
    return righe.join(QLatin1Char('\n'));
}
