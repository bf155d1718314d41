/*
 * Builds the texts of the shop reports and coupons: titles, costs, plays, number lists and
 * conditions. Numbers arrive in two forms, either an array of states indexed 1 to 20 or a pair of
 * words with ten numbers each; presente reads the words and StatiDaParole converts them to the
 * array form. Subscription texts depend on the AbbonamentoScelto that Abbonamento returns, so
 * callers resolve the choice once and pass the result on.
 */
#include "print/shopreports/TestiNegozio.h"

#include "core/Globali.h"
#include "core/NomiNumeri.h"
#include "core/Tabelle.h"
#include "core/mkzFunzioniGeneriche.h"
#include "model/clsDati.h"
#include "print/preview/DataReport.h"
#include "print/preview/NumeroReport.h"

namespace {

const QChar Lf = QLatin1Char('\n');
const QString CrLf = QStringLiteral("\r\n");

QString cifre(int64_t n)
{
    return QString::number(n);
}

// Numbers 1 to 10 are looked up in the first word and 11 to 20 in the second, each through entry
// (numero - 1) % 10 of the mask table: 10 uses entry 9 of the first word, 11 entry 0 of the
// second. numero must be at least 1, or the index would turn negative.
bool presente(int parola1, int parola2, int numero)
{
    const int parola = numero <= 10 ? parola1 : parola2;
    return (parola & gPotenzaDue[size_t((numero - 1) % 10)]) != 0;
}

QString rigaNumerone(QString testo, int numerone)
{
    // Without a Numerone the text is returned as it came, including trailing blanks; otherwise it
    // is trimmed before the new line is added.
    if (numerone <= 0)
        return testo;
    return senzaBlanchiEsterni(testo) + CrLf + QStringLiteral("NUMERONE : ") + cifre(numerone);
}

} // namespace

// volte is an index into the subscription tables, not a number of draws. Choice 0 and anything out
// of range return the default value without touching the tables.
AbbonamentoScelto Abbonamento(int32_t volte)
{
    AbbonamentoScelto a;
    if (volte < 1 || volte >= int32_t(gAbbonamentoEstrazioni.size()))
        return a;
    a.moltiplicatore = gAbbonamentoEstrazioni[size_t(volte)];
    a.frase = gAbbonamentoDescrizione[size_t(volte)].toLower();
    return a;
}

QString RigaAbbonamento(const AbbonamentoScelto &a)
{
    // A single draw gets no line. The text brings its own leading line feed, so callers append it
    // without a separator.
    if (a.moltiplicatore <= 1)
        return {};
    return Lf + QStringLiteral("Abbonamento per le ") + a.frase;
}

QString LineaVincite(int32_t giocataImporto)
{
    // Only the value 2 selects the longer line with the low scores; any other value gets the
    // standard one.
    if (giocataImporto == 2)
        return QStringLiteral(
            "Vinci con 10+, 10, 9+, 9, 8+, 7+, 8, 7 e anche con 0+, 0, 1+, 1, 2+, 3+, 2 e 3");
    return QStringLiteral("Vinci con 10+, 10, 9+, 9, 8+, 7+, 8 e 7 punti");
}

QString TestoCostoSistema(float costoSistema, int32_t quote)
{
    return QStringLiteral("Costo sistema: ") + NumeroProspetto(costoSistema, gValutaDecimali) +
           QLatin1Char(' ') + gValutaAbbreviata + Lf + QStringLiteral("Numero quote: ") +
           NumeroProspetto(quote, 0);
}

QString TestoCostoQuota(float costoQuota, const AbbonamentoScelto &a)
{
    QString t = gValutaAbbreviata + QLatin1Char(' ') + NumeroProspetto(costoQuota, gValutaDecimali);
    // The multiplier is shown beside the price and not multiplied into it: a share of 5 over 3
    // draws reads as the price followed by " X 3".
    if (a.moltiplicatore > 1)
        t += QStringLiteral(" X ") + cifre(a.moltiplicatore);
    return t;
}

QString RigheGiocata(const RigaMatrice &m)
{
    return m.tipo.toUpper() + QStringLiteral(" di ") + cifre(m.numeri) + QStringLiteral(" numeri") + Lf +
           QStringLiteral("Giocata: in ") + NomeSorte(m.tipoGiocata, true).toUpper() + Lf +
           QStringLiteral("Garanzia: ") + cifre(m.garanziaNumero) + QLatin1Char(' ') +
           NumeroInLettere(m.garanzia).toUpper() + QStringLiteral(" con ") + cifre(m.estratti) +
           QStringLiteral(" numeri esatti") + Lf + QStringLiteral("Colonne sistema: ") +
           NumeroProspetto(m.colonne, 0);
}

QString TestoInfo(const QString &corpo, const AbbonamentoScelto &abbonamento)
{
    const QString concorso = LineaConcorso();
    // The line feed goes with the contest line, so without a contest the text does not open with
    // an empty line.
    return (concorso.isEmpty() ? QString() : concorso + Lf) + corpo + RigaAbbonamento(abbonamento);
}

// State 1 is a plain number and 2 a fixed one, which appears starred in the list and again in the
// closing line: 3 plain and 7 fixed give "3 7* " and then "*Numeri fissi: 7 ". The Numerone line
// is added whatever its value, unlike in the functions that go through rigaNumerone.
QString NumeriRidotto(const StatiNumeri &pronostico, int numerone)
{
    QString numeri, fissi;
    for (int n = 1; n <= 20; ++n) {
        if (pronostico[size_t(n)] == 1) {
            numeri += cifre(n) + QLatin1Char(' ');
        } else if (pronostico[size_t(n)] == 2) {
            numeri += cifre(n) + QStringLiteral("* ");
            fissi += cifre(n) + QLatin1Char(' ');
        }
    }
    if (!fissi.isEmpty())
        numeri += CrLf + QStringLiteral("*Numeri fissi: ") + fissi;
    return numeri + CrLf + QStringLiteral("NUMERONE: ") + cifre(numerone);
}

QString NumeriBanco(const StatiNumeri &pronostico, int numerone)
{
    QString numeri;
    for (int n = 1; n <= 20; ++n) {
        if (pronostico[size_t(n)] == 1)
            numeri += cifre(n) + QStringLiteral("  ");
    }
    return rigaNumerone(numeri, numerone);
}

QString NumeriRAuto(int pronostico1, int pronostico2, int fisse1, int fisse2, int numerone)
{
    QString numeri, fissi;
    for (int n = 1; n <= 20; ++n) {
        // Fixed numbers are tested first, so a number present in both pairs of words is listed
        // once, with its star, and a fixed number missing from the forecast is listed too. The
        // star takes the place of one of the two blanks.
        if (presente(fisse1, fisse2, n)) {
            numeri += cifre(n) + QStringLiteral("* ");
            fissi += cifre(n) + QLatin1Char(' ');
        } else if (presente(pronostico1, pronostico2, n)) {
            numeri += cifre(n) + QStringLiteral("  ");
        }
    }
    if (!fissi.isEmpty())
        numeri += CrLf + QStringLiteral("*Numeri fissi: ") + fissi;
    return rigaNumerone(numeri, numerone);
}

QString NumeriGiocata(int parola1, int parola2, int numerone)
{
    QString numeri;
    for (int n = 1; n <= 20; ++n) {
        if (presente(parola1, parola2, n))
            numeri += cifre(n) + QLatin1Char(' ');
    }
    // Trimmed here as well, because rigaNumerone leaves the text alone when there is no Numerone.
    return rigaNumerone(senzaBlanchiEsterni(numeri), numerone);
}

StatiNumeri StatiDaParole(int parola1, int parola2)
{
    StatiNumeri stati{};
    for (int n = 1; n <= 20; ++n)
        stati[size_t(n)] = presente(parola1, parola2, n) ? 1 : 0;
    return stati;
}

QString LineaCondizione(const QString &condizione, const StatiNumeri &condizionati)
{
    QString t = QStringLiteral("CONDIZIONE: ") + condizione + QStringLiteral(" punti sui numeri ");
    for (int n = 1; n <= 20; ++n) {
        if (condizionati[size_t(n)] != 0)
            t += cifre(n) + QLatin1Char(' ');
    }
    // Drops the trailing blank: the one after the last number or, if no number is marked, the one
    // that ends the opening phrase.
    t.chop(1);
    return t;
}

QString TitoloGenerazione(int32_t giocataImporto, const AbbonamentoScelto &abbonamento)
{
    QString t = QStringLiteral("GENERAZIONE SISTEMI DA BANCO") + Lf + LineaVincite(giocataImporto) +
                RigaAbbonamento(abbonamento);
    // The contest comes last here, while TestoInfo puts it first.
    const QString concorso = LineaConcorso();
    if (!concorso.isEmpty())
        t += Lf + concorso;
    return t;
}

QString TitoloPicchetto(int32_t picchetto)
{
    return QStringLiteral("PICCHETTO ") + cifre(picchetto) + QStringLiteral(": ") +
           gDati.PicchettoDescrizione(picchetto);
}

// Lists each chosen number with its weight as "number:weight", taking every non-zero state.
QString PesiPicchetto(const StatiNumeri &pronostico, int32_t picchetto)
{
    QString t;
    for (int n = 1; n <= 20; ++n) {
        if (pronostico[size_t(n)] != 0)
            t += cifre(n) + QLatin1Char(':') + cifre(gDati.PicchettoValore(picchetto, n)) +
                 QStringLiteral("  ");
    }
    return senzaBlanchiEsterni(t);
}

QString IntestazioneCedola(int32_t sistema, int32_t copia, int32_t quote)
{
    QString t = QStringLiteral("SISTEMA N. ") + cifre(sistema);
    // Copy 0 is the one for display. System 3 gives "SISTEMA N. 3 - Quota 2 di 4" for copy 2 of 4,
    // and just "SISTEMA N. 3" when there is a single share.
    if (copia == 0)
        t += QStringLiteral(" - COPIA DA ESPORRE");
    else if (quote > 1)
        t += QStringLiteral(" - Quota ") + cifre(copia) + QStringLiteral(" di ") + cifre(quote);
    return t;
}

QString TipoSistemaBanco(const std::vector<int> &dimensioni)
{
    QString t = QStringLiteral("TIPO SISTEMA : ");
    for (const int d : dimensioni) {
        // Sizes below 10 are left out, matching the columns that the coupon's table of plays
        // fills.
        if (d >= 10)
            t += cifre(d) + QLatin1Char(' ');
    }
    return t;
}
