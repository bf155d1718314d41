/*
 * Composes the texts of the reduced-system tool from the rows of clsMatrici, the document and the
 * global currency settings. The functions keep no state: each reads what it needs and returns a
 * finished string. Row arguments count from 1 within the current selection of clsMatrici, so that
 * selection must still be the one made for the document. The coupon is the exception in form: its
 * values are gathered into a CedolaSistema, and a separate function lays out the lines.
 */
#include "shop/matrices/TestiRidotto.h"

#include "core/Globali.h"
#include "core/mkzFunzioniFile.h"
#include "core/mkzFunzioniGeneriche.h"
#include "shop/matrices/TestoCedola.h"
#include "shop/matrices/clsMatrici.h"
#include "shop/matrices/clsSistemaRid.h"

#include <QLocale>

namespace TestiRidotto {

namespace {

// The numbers 1..20 that pass the test, as texts.
template <class Test>
QStringList numeriDove(Test test)
{
    QStringList numeri;
    for (int n = 1; n <= 20; ++n)
        if (test(n))
            numeri.append(QString::number(n));
    return numeri;
}

} // namespace

QString rigaConteggi(int giocati, int fissi)
{
    // Only exactly 1 takes the singular, so an empty forecast reads "0 Numeri - 0 Fisse".
    const QString numeri =
        giocati == 1 ? QStringLiteral("1 Numero - ") : QStringLiteral("%1 Numeri - ").arg(giocati);
    const QString fisse = fissi == 1 ? QStringLiteral("1 Fissa") : QStringLiteral("%1 Fisse").arg(fissi);
    return numeri + fisse;
}

float costoMatrice(int32_t colonne, int tipoGiocata, bool doppia)
{
    // 100 columns of 12 numbers become 100 * 66 = 6600 single columns before the price is applied.
    // Plays of 10 or fewer numbers, or above 20, keep the plain count. A float holds whole numbers
    // exactly up to 16,777,216 and rounds beyond that, so changing the type or the order of the
    // products can change the last digits.
    float costo = float(colonne);
    if (tipoGiocata > 10 && tipoGiocata <= 20)
        costo *= float(gColonneIntegrali[std::size_t(tipoGiocata)]);
    costo *= gCostoColonna;
    return doppia ? costo * 2 : costo;
}

QString testoPrezzo(double prezzo)
{
    // The default QLocale sets the decimal mark and the digit grouping; the number of decimals
    // comes from the currency, not from the locale.
    return QLocale().toString(prezzo, 'f', gValutaDecimali) + QLatin1Char(' ') + gValutaAbbreviata;
}

QString cellaGaranzia(const clsMatrici &m, int32_t i)
{
    // Both counts include the fixed numbers: a matrix that guarantees 7 out of 8 reads "1 Nove con
    // 10 Numeri" when 2 numbers are fixed.
    return QStringLiteral("%1 %2 con %3 Numeri")
        .arg(m.MatriciGaranziaNumero(i))
        .arg(NumeroInLettere(m.MatriciGaranzia(i)))
        .arg(m.MatriciEstratti(i));
}

QString cellaCondizionati(const clsMatrici &m, int32_t i)
{
    return m.MatriciNumeriCondizionati(i) == 0 ? QString() : QString::number(m.MatriciNumeriCondizionati(i));
}

QString cellaSviluppo(const clsMatrici &m, int32_t i)
{
    return NomeSorte(m.MatriciTipoGiocata(i), true);
}

QString riepilogoNumeri(const clsMatrici &m, int32_t riga)
{
    // Only the kind comes from the row. The numbers and the fixed count are those of the last
    // SettaNumeri request, the same for all rows.
    QString testo = m.MatriciDescrizioneTipo(riga) + QStringLiteral(" di %1 numeri ").arg(m.MatriciNumeri());
    if (m.MatriciFisse() == 1)
        testo += QStringLiteral(" con 1 FISSA");
    else if (m.MatriciFisse() > 1)
        testo += QStringLiteral(" con %1 FISSE").arg(m.MatriciFisse());
    return testo;
}

QString riepilogoCondizione(const clsSistemaRid &s, const clsMatrici &m)
{
    // The matrix row decides whether there is a condition; the numbers listed come from the
    // document's own marks.
    if (m.MatriciNumeriCondizionati(s.TempRiga()) == 0)
        return {};
    const QStringList numeri = numeriDove([&s](int n) { return s.Condizionati(n) != 0; });
    return QStringLiteral("CONDIZIONE: ") + m.MatriciCondizione(s.TempRiga()) +
           QStringLiteral(" punti sui numeri ") + numeri.join(QLatin1Char(' '));
}

QString riepilogoGaranzia(const clsMatrici &m, int32_t riga)
{
    return QStringLiteral("GARANZIA %1 %2 con %3 numeri esatti")
        .arg(m.MatriciGaranziaNumero(riga))
        .arg(NumeroInLettere(m.MatriciGaranzia(riga)))
        .arg(m.MatriciEstratti(riga));
}

QString riepilogoSviluppo(const clsMatrici &m, int32_t riga)
{
    return QStringLiteral("SVILUPPO in ") + NomeSorte(m.MatriciTipoGiocata(riga), true);
}

QString riepilogoSchedine(const clsMatrici &m, int32_t riga, int32_t colonnePerSchedina)
{
    // The division works on the matrix's columns, not on the single columns they stand for, and
    // the result is shown without decimals.
    return QStringLiteral("SCHEDINE: ") +
           QLocale().toString(mkzDivisioneEccesso(m.MatriciColonne(riga), colonnePerSchedina), 'f', 0);
}

QString riepilogoCosto(const clsSistemaRid &s)
{
    return QStringLiteral("Costo sistema: ") + testoPrezzo(s.CostoSistema());
}

QString descrizioneSchedina(double prezzo, const QString &nomeSistema, int32_t schedina, int32_t schedine)
{
    // The cut can fall just after a word, so trailing blanks are removed: "Mio gioco di maggio" is
    // cut to "Mio gioco " and ends as "Mio gioco". A name made only of blanks becomes empty.
    QString nome = nomeSistema.left(10);
    while (nome.endsWith(u' '))
        nome.chop(1);
    // The name is joined outside the template that arg fills, so a "%1" typed in a name stays as
    // it is.
    return QStringLiteral("Ombracolino-") + QLocale().toString(prezzo, 'f', gValutaDecimali) +
           QLatin1Char('-') + nome + QStringLiteral("-%1di%2-").arg(schedina).arg(schedine) +
           gDatiPersonaliAbbreviati;
}

QString colonneNonScritte(const QString &nomeSistema)
{
    return nomeSistema.isEmpty()
               ? QStringLiteral("Impossibile scrivere le colonne del sistema.")
               : QStringLiteral("Impossibile scrivere le colonne del sistema <%1>.").arg(nomeSistema);
}

QString titoloCedola(const QString &nomeSistema)
{
    return QStringLiteral("SISTEMA: ") + nomeSistema;
}

QString testoCedola(const clsSistemaRid &s, const clsMatrici &m, int32_t volte)
{
    const int32_t r = s.TempRiga();
    CedolaSistema c;
    // The values are matched to the fields of MatriceCedola by position. Most are plain numbers,
    // so a swapped pair would still compile and print a wrong coupon; a new field there needs its
    // place here too.
    c.matrice = {m.MatriciDescrizioneTipo(r), m.MatriciNumeri(),
                 m.MatriciTipoGiocata(r),     m.MatriciFisse(),
                 m.MatriciGaranziaNumero(r),  m.MatriciGaranzia(r),
                 m.MatriciEstratti(r),        m.MatriciNumeriCondizionati(r),
                 m.MatriciCondizione(r)};
    // The document's states become bit sets: state 2 marks a fixed number, and a nonzero mark a
    // conditioned one.
    for (int n = 1; n <= 20; ++n) {
        if (s.Pronostico(n) == 2)
            c.fisse |= bitNumero(n);
        if (s.Condizionati(n) != 0)
            c.condizionati |= bitNumero(n);
    }
    c.volte = volte;
    c.quote = s.Quote();
    c.costoQuota = s.CostoQuota();
    // The leading :: names the global function that lays out the lines, not this one of the same
    // name.
    return ::testoCedola(c);
}

} // namespace TestiRidotto
