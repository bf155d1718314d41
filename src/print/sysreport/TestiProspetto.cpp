/*
 * Composes the report's texts from the system's current settings. Small formatters for levels,
 * ranges, scores and number lists serve the tables, while longer functions build whole cells line
 * by line. `Abbonamento` feeds both the share cost and the description, so the two agree on when a
 * subscription is mentioned. Nothing is cached, and the functions only read the system.
 */
#include "print/sysreport/TestiProspetto.h"

#include "core/Globali.h"
#include "core/NomiNumeri.h"
#include "core/Tabelle.h"
#include "core/mkzFunzioniFile.h"
#include "core/mkzFunzioniGeneriche.h"
#include "model/clsSistema.h"
#include "print/preview/DataReport.h"

#include <QLocale>

#include <algorithm>

namespace {

// Parts the lines of the cost and description cells; `NumeriInGioco` uses the carriage return form
// below instead.
const QChar AcapoLinea = QLatin1Char('\n');
const QString AcapoTesto = QStringLiteral("\r\n");

// Plain digits without grouping, for labels and indices; amounts go through `NumeroProspetto`.
QString cifre(int64_t n)
{
    return QString::number(n);
}

// The text without the blanks at its end.
QString senzaBlanchiFinali(QString testo)
{
    while (testo.endsWith(QLatin1Char(' ')))
        testo.chop(1);
    return testo;
}

// The sources are tried in order: generator, file, then the count of numbers. `ridotto` is only
// ever set to true here, so the caller must start it at false.
QString testoPronostico(const clsSistema &s, bool &ridotto)
{
    QString t = QStringLiteral("Pronostico: ");
    if (s.GeneratoreColonne() != 0) {
        t += QStringLiteral("da Generatore");
        if (s.GeneratoreScarto() > 0) {
            t += QStringLiteral(" scarto ") + NumeroProspetto(s.GeneratoreScarto(), 0);
            ridotto = true;
        }
    } else if (!s.FiltroDaDisco().isEmpty()) {
        t += QStringLiteral("da file <") + mkzFileNomeVisibile(s.FiltroDaDisco()) + QLatin1Char('>');
    } else {
        t += NumeroProspetto(s.NumeroPronostici(), 0) + QStringLiteral(" NUMERI");
    }
    return t;
}

// Type 2 is described by its scarto, any other type by the guarantee's figures.
// `DescrizioneSistema` calls this only for a type other than 0.
QString testoGaranzia(const clsSistema &s)
{
    if (s.CfgTipoSviluppo() == 2)
        return QStringLiteral("Garanzia: RIDOTTO M.R. scarto ") + NumeroProspetto(s.CfgScartoTraColonne(), 0);
    return QStringLiteral("Garanzia: ") + NumeroProspetto(s.CfgVinciteGarantite(), 0) + QLatin1Char(' ') +
           NumeroInLettere(s.CfgGaranzia()).toUpper() + QStringLiteral(" con ") +
           NumeroProspetto(s.CfgGaranziaSu(), 0) + QStringLiteral(" numeri esatti");
}

} // namespace

QString LetteraLivello(int32_t livello)
{
    // Checked first, since adding an outside level to 'A' would give a character that is no level
    // letter; level 2 gives "C".
    if (livello < 0 || livello > clsSistema::LivelloMassimo)
        return {};
    return QString(QChar(char16_t(u'A' + livello)));
}

QString TestoIntervallo(int32_t minimo, int32_t massimo)
{
    return cifre(minimo) + QLatin1Char('-') + cifre(massimo);
}

QString TestoPunteggio(int32_t punti, int32_t recuperi, int32_t livello)
{
    QString t;
    // Each part depends on its own mask: with both at 0 the cell is empty, and with recoveries
    // alone the text begins with a blank.
    if (punti != 0)
        t = mkzBitInLista(punti);
    if (recuperi != 0)
        t += QStringLiteral(" (") + mkzBitInLista(recuperi) + QStringLiteral(") ") + LetteraLivello(livello);
    return t;
}

// Each word holds ten numbers, and `numero` runs on across both: bit 1 of the first word is number
// 2, bit 1 of the second is 12. Higher bits are ignored.
QString TestoNumeriFiltro(int parola1, int parola2)
{
    QString t;
    int numero = 0;
    for (const int parola : {parola1, parola2}) {
        for (int bit = 0; bit < 10; ++bit) {
            ++numero;
            if (parola & gPotenzaDue[size_t(bit)])
                t += cifre(numero) + QStringLiteral("  ");
        }
    }
    return senzaBlanchiFinali(t);
}

AbbonamentoProspetto Abbonamento(const clsSistema &s)
{
    AbbonamentoProspetto a;
    const int32_t volte = s.GiocataVolte();
    // Outside the table the defaults stand, a multiplier of 1 with empty texts. Only the first
    // table's size is checked, so `gAbbonamentoDescrizione` must have at least as many entries.
    if (volte <= 0 || volte >= int32_t(gAbbonamentoEstrazioni.size()))
        return a;
    a.moltiplicatore = gAbbonamentoEstrazioni[size_t(volte)];
    a.fattore = QStringLiteral("X ") + cifre(gAbbonamentoEstrazioni[size_t(volte)]);
    a.frase = gAbbonamentoDescrizione[size_t(volte)].toLower();
    return a;
}

QString LineaVincite(const clsSistema &s)
{
    if (s.GiocataImporto() == 2)
        return QStringLiteral(
            "Vinci con 10+, 10, 9+, 9, 8+, 7+, 8, 7 e anche con 0+, 0, 1+, 1, 2+, 3+, 2 e 3");
    return QStringLiteral("Vinci con 10+, 10, 9+, 9, 8+, 7+, 8 e 7 punti");
}

QString TestoCostoSistema(const clsSistema &s)
{
    return QStringLiteral("Costo sistema: ") + NumeroProspetto(s.CostoSistema(), gValutaDecimali) +
           QLatin1Char(' ') + gValutaAbbreviata + AcapoLinea + QStringLiteral("Numero quote: ") +
           NumeroProspetto(s.Quote(), 0);
}

// The cost is that of one share, not multiplied by the subscription; the factor is only written
// after it, and left out when it is 1.
QString TestoCostoQuota(const clsSistema &s)
{
    QString t =
        gValutaAbbreviata + QLatin1Char(' ') + NumeroProspetto(s.CostoQuotaSistema(), gValutaDecimali);
    const AbbonamentoProspetto a = Abbonamento(s);
    if (a.moltiplicatore > 1)
        t += QLatin1Char(' ') + a.fattore;
    return t;
}

QString DescrizioneSistema(const clsSistema &s)
{
    QString t;
    // Without a contest number the whole line is dropped, date included.
    if (!s.DatiConcorsoNumero().isEmpty())
        t += QStringLiteral("Concorso ") + s.DatiConcorsoNumero() + QStringLiteral(" di ") +
             DataConcorsoLunga(s.DatiConcorsoData()) + AcapoLinea;
    bool ridotto = false;
    t += testoPronostico(s, ridotto) + AcapoLinea;
    t += QStringLiteral("Giocata: in ") + NomeSorte(s.Giocata(), true).toUpper() + AcapoLinea;
    // A generator rules out the guarantee line even when a development type is set.
    if (s.GeneratoreColonne() == 0 && s.CfgTipoSviluppo() != 0) {
        ridotto = true;
        t += testoGaranzia(s) + AcapoLinea;
    }
    t += QStringLiteral("Colonne integrali: ") + NumeroProspetto(s.ProspettoColonneIntegrali(), 0) +
         AcapoLinea + QStringLiteral("Colonne condizionate: ") +
         NumeroProspetto(s.ProspettoColonneCondizionate(), 0);
    // True after a generator with a scarto above 0 or after a guarantee line; otherwise there is
    // no reduced count to show.
    if (ridotto)
        t += AcapoLinea + QStringLiteral("Colonne ridotte: ") +
             NumeroProspetto(s.ProspettoColonneRidotte(), 0);
    // Shown only when merging lowered the count; equal counts add no line.
    if (s.ProspettoColonneAccorpate() < s.ProspettoColonneNonAccorpate())
        t += AcapoLinea + QStringLiteral("Colonne accorpate: ") +
             NumeroProspetto(s.ProspettoColonneAccorpate(), 0);
    const AbbonamentoProspetto a = Abbonamento(s);
    if (a.moltiplicatore > 1)
        t += AcapoLinea + QStringLiteral("Abbonamento per le ") + a.frase;
    return t;
}

// With 3 in play and 7 fixed, the first line is "3 7* ", the next "*Numeri fissi: 7 ", and the
// Numerone comes last. Without fixed numbers the middle line is absent.
QString NumeriInGioco(const clsSistema &s)
{
    QString numeri, fissi;
    for (int n = 1; n <= 20; ++n) {
        if (s.Pronostico(n) == 1) {
            numeri += cifre(n) + QLatin1Char(' ');
        } else if (s.Pronostico(n) == 2) {
            numeri += cifre(n) + QStringLiteral("* ");
            fissi += cifre(n) + QLatin1Char(' ');
        }
    }
    if (!fissi.isEmpty())
        numeri += AcapoTesto + QStringLiteral("*Numeri fissi: ") + fissi;
    return numeri + AcapoTesto + QStringLiteral("NUMERONE: ") + cifre(s.Numerone());
}

QString RigaPesiPicchetto(const clsSistema &s, int picchetto)
{
    QString t;
    for (int n = 1; n <= 20; ++n) {
        // The forecast decides which numbers appear, so a weight of 0 is still printed.
        if (s.Pronostico(n) != 0)
            t += cifre(n) + QLatin1Char(':') + cifre(s.DatiPicchettoValore(picchetto, n)) +
                 QStringLiteral("  ");
    }
    return senzaBlanchiFinali(t);
}

QString TitoloVortice(bool diretto, int32_t campoMin, int32_t campoMax, int32_t segni)
{
    static const QString segniTesto[] = {QString(), QStringLiteral("(Pos.PARI)"),
                                         QStringLiteral("(Pos.DISPARI)"), QString()};
    const QString inizio =
        diretto ? QStringLiteral("VORTICE DIRETTO (Caselle:") : QStringLiteral("VORTICE INVERSO (Caselle:");
    // Values 0 and 3 have no position text, and values outside 0 to 3 are treated alike; the title
    // then ends in ") ".
    const QString tipo = segni >= 0 && segni <= 3 ? segniTesto[segni] : QString();
    return inizio + TestoIntervallo(campoMin, campoMax) + QStringLiteral(") ") + tipo;
}

QString TitoloFiltroArchivio(int32_t estrazioni)
{
    const QString inizio = estrazioni == 30000 ? QStringLiteral("Filtro Archivio sulle ultime ")
                                               : QStringLiteral("Filtro Archivio su ");
    // Upper case is applied to the finished text, so both openings can be written in mixed case.
    return (inizio + NumeroProspetto(estrazioni, 0) + QStringLiteral(" estrazioni")).toUpper();
}

// The wins come first in the text although they are the second argument: 9 and 1 give "1 Nove".
// Only 10 wins take the plus sign.
QString EtichettaVincita(int punti, int vincite)
{
    return (vincite == 10 ? QStringLiteral("10+") : cifre(vincite)) + QLatin1Char(' ') +
           NumeroInLettere(punti);
}
