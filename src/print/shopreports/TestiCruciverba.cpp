/*
 * Builds the texts of crossword and figure reports and coupons from the document view and the
 * global settings, without drawing anything. Larger texts are assembled from shared pieces:
 * RigheSottosistemi serves both the grid report and the grid coupon, differing only in its
 * separator, and AssociazioneCruciverba filters the association for both. No state is kept here,
 * so a changed setting or contest shows in the next text requested.
 */
#include "print/shopreports/TestiCruciverba.h"
#include "print/shopreports/TestiNegozio.h"

#include "core/Globali.h"
#include "core/NomiNumeri.h"
#include "core/mkzFunzioniGeneriche.h"
#include "model/clsDati.h"
#include "print/preview/DataReport.h"
#include "print/shopreports/VistaCruciverba.h"

#include <QLocale>

namespace {

const QLatin1Char LF('\n');

QString n(int64_t valore)
{
    return QString::number(valore);
}

// The share is always written as one part of the total, such as "Quota 1/4 - " and its price, so
// it reads the same on every coupon; the coupon's own number comes from NomeCedola.
QString quotaCedola(const VistaCruciverba &c)
{
    return QStringLiteral("Quota 1/") + n(c.Quote()) + QStringLiteral(" - ") +
           ImportoCruciverba(c.CostoQuota());
}

QString zodiaco(int32_t segno)
{
    return QStringLiteral("Sistema ZODIACO: ") + mkzNomeSegnoZodiacale(segno).toUpper();
}

QString umore(int32_t umore)
{
    return QStringLiteral("Sistema UMORE: ") + mkzNomeUmore(umore).toUpper();
}

} // namespace

QString ImportoCruciverba(double valore)
{
    // The default QLocale decides the separators: with two decimals, 12.5 under an Italian locale
    // reads 12,50 before the symbol.
    return QLocale().toString(valore, 'f', gValutaDecimali) + QLatin1Char(' ') + gValutaAbbreviata;
}

QString AbbonamentoCruciverba(int32_t giocataVolte)
{
    return RigaAbbonamento(Abbonamento(giocataVolte));
}

QString ConcorsoCedola()
{
    return QStringLiteral("Concorso ") + gDati.ConcorsoNumero() + QStringLiteral(" di ") +
           DataConcorsoLunga(gDati.ConcorsoData());
}

AssociazioneReport AssociazioneCruciverba(const VistaCruciverba &c)
{
    // The raw values pass through the range filter here, so callers only need to test each field
    // for being above 0.
    return AssociazioneEntroGamme(
        {c.Zodiaco(), c.ZodiacoImmagineLeft(), c.ZodiacoImmagineRight(), c.Umore(), c.Mercante()});
}

QString NomeFigura(int32_t figura)
{
    if (figura == 2)
        return QStringLiteral("EURO MAGICO");
    // Kinds 3 and 4 share one name, so the title alone does not tell them apart.
    if (figura == 3 || figura == 4)
        return QStringLiteral("PALLOTTOLIERE MAGICO");
    return {};
}

// k is 1 for rows, 2 for columns and 3 for diagonals, as RigheSottosistemi passes it.
QString GiocoDirezione(const VistaCruciverba &c, int k)
{
    QString gioco = QStringLiteral("INTEGRALI");
    // An ID below 1 means that no reduction matrix is attached, so the direction is played in full
    // and the guarantee fields are not read.
    if (c.MatriceID(k) >= 1)
        gioco = QStringLiteral("garanzia ") + n(c.MatriceGaranziaNumero(k)) + QLatin1Char(' ') +
                NumeroInLettere(c.MatriceGaranzia(k)).toLower() + QStringLiteral(" con ") +
                n(c.MatriceEstratti(k)) + QStringLiteral(" esatti");
    return gioco + QStringLiteral(" in ") + NomeSorte(c.MatriceTipoGiocata(k), true).toLower();
}

QString RigheSottosistemi(const VistaCruciverba &c, const QString &separatore)
{
    const QString no = n(c.NumeriOrizzontale());
    const QString nv = n(c.NumeriVerticale());
    // The counts cross over: the number of rows is the length of a column. A grid with 4 numbers
    // across and 5 down gives 5 horizontal systems of 4 numbers and 4 vertical systems of 5.
    QString t = nv + QStringLiteral(" sistemi ORIZZONTALI di ") + no + QStringLiteral(" numeri ") +
                GiocoDirezione(c, 1) + separatore + no + QStringLiteral(" sistemi VERTICALI di ") + nv +
                QStringLiteral(" numeri ") + GiocoDirezione(c, 2);
    // Only a square grid goes on to the fixed number or the diagonals.
    if (c.NumeriOrizzontale() != c.NumeriVerticale())
        return t;
    // The fixed number wins over the diagonals: when both are set, only its line is added. It is
    // read from cell (1, 1).
    if (c.Fissa() != 0)
        t += separatore + QStringLiteral("IN TUTTI I SISTEMI E' NECESSARIA L'USCITO DEL NUMERO FISSO: ") +
             n(c.Numeri(1, 1));
    else if (c.Diagonali() != 0)
        t += separatore + QStringLiteral("2 sistemi DIAGONALI di ") + no + QStringLiteral(" numeri ") +
             GiocoDirezione(c, 3);
    return t;
}

QString TitoloProspettoCruciverba(const VistaCruciverba &c)
{
    return QStringLiteral("CRUCIVERBA ") + n(c.NumeriOrizzontale()) + QStringLiteral(" X ") +
           n(c.NumeriVerticale()) + QStringLiteral(" di ") + n(c.NumeriInFigura()) +
           QStringLiteral(" NUMERI") + LF + LineaVincite(c.GiocataImporto()) +
           AbbonamentoCruciverba(c.GiocataVolte());
}

QString TitoloProspettoFigura(const VistaCruciverba &c)
{
    return NomeFigura(c.Figura()) + QStringLiteral(" di ") + n(c.NumeriInFigura()) +
           QStringLiteral(" NUMERI") + LF + LineaVincite(c.GiocataImporto()) +
           AbbonamentoCruciverba(c.GiocataVolte());
}

// righe is the number of box rows, each played as one system. primoNumero matters only when the
// document has a fixed number, so the caller may pass 0 otherwise.
QString RigheProspettoFigura(const VistaCruciverba &c, int righe, int32_t primoNumero)
{
    QString t = n(righe) + QStringLiteral(" SISTEMI INTEGRALI IN ORIZZONTALE");
    if (c.Fissa() != 0)
        t += LF + QStringLiteral("NUMERO FISSO : ") + n(primoNumero);
    return t + LF + QStringLiteral("NUMERONE : ") + n(c.Numerone());
}

QString SottosistemiProspetto(const VistaCruciverba &c)
{
    return RigheSottosistemi(c, QString(LF)) + QStringLiteral("\r\nNUMERONE : ") + n(c.Numerone());
}

QString CostoSistemaProspetto(const VistaCruciverba &c)
{
    return QStringLiteral("COSTO SISTEMA ") + ImportoCruciverba(c.CostoSistema());
}

QString QuoteProspetto(const VistaCruciverba &c)
{
    // Anything below 2 takes the singular, so 0 shares reads "0 QUOTA da" just as 1 reads "1 QUOTA
    // da".
    return n(c.Quote()) + (c.Quote() < 2 ? QStringLiteral(" QUOTA da ") : QStringLiteral(" QUOTE da ")) +
           ImportoCruciverba(c.CostoQuota());
}

QString TitoloCedolaCruciverba(const VistaCruciverba &c)
{
    return QStringLiteral("CRUCIVERBA Corvalindo ") + n(c.NumeriOrizzontale()) + QStringLiteral(" X ") +
           n(c.NumeriVerticale()) + QStringLiteral(" di ") + n(c.NumeriInFigura()) +
           QStringLiteral(" NUMERI") + LF + LineaVincite(c.GiocataImporto()) +
           AbbonamentoCruciverba(c.GiocataVolte());
}

QString TitoloCedolaFigura(const VistaCruciverba &c)
{
    return NomeFigura(c.Figura()) + QStringLiteral(" Corvalindo di ") + n(c.NumeriInFigura()) +
           QStringLiteral(" NUMERI") + LF + LineaVincite(c.GiocataImporto()) +
           AbbonamentoCruciverba(c.GiocataVolte());
}

// All parts go into one cell with a blank line between them, which is why the sub-system lines are
// asked for with a double line feed here and a single one in the report.
QString TestoCedolaCruciverba(const VistaCruciverba &c, int32_t cedola)
{
    const QString due = QStringLiteral("\n\n");
    QString t = ConcorsoCedola() + due + RigheSottosistemi(c, due) + due + NomeCedola(c, cedola) + due +
                QStringLiteral("COSTO SISTEMA: ") + ImportoCruciverba(c.CostoSistema()) + due +
                quotaCedola(c) + due;
    const AssociazioneReport a = AssociazioneCruciverba(c);
    // The association is printed only when the document has it switched on; within it, a sign,
    // mood or image left at 0 by the range filter is skipped.
    if (c.Associazione() > 0) {
        if (a.zodiaco > 0)
            t += zodiaco(a.zodiaco) + LF + mkzZodiacoDataInizio(a.zodiaco) + QStringLiteral(" - ") +
                 mkzZodiacoDataFine(a.zodiaco);
        if (a.umore > 0)
            t += umore(a.umore) + LF;
        if (a.mercante > 0)
            t += QStringLiteral("Sistema IMMAGINI della FORTUNA: ") + mkzNomeMercante(a.mercante).toUpper() +
                 LF;
    }
    return t + LF + QStringLiteral("NUMERONE : ") + n(c.Numerone());
}

// Unlike the report's version, the fixed number stays on the same line and the Numerone is left to
// QuotaCedolaFigura.
QString RigheCedolaFigura(const VistaCruciverba &c, int righe, int32_t primoNumero)
{
    QString t = n(righe) + QStringLiteral(" Sistemi INTEGRALI in ORIZZONTALE");
    if (c.Fissa() != 0)
        t += QStringLiteral(" - Numero Fisso:") + n(primoNumero);
    return t;
}

QString NomeCedola(const VistaCruciverba &c, int32_t cedola)
{
    return QStringLiteral("Nome Sistema: ") + c.NomeSistema() + QStringLiteral(" - Cedola ") + n(cedola) +
           QStringLiteral(" di ") + n(c.Quote());
}

// The Numerone comes before the association here, whereas the grid coupon ends with it. Each
// association line carries its own blank line after it.
QString QuotaCedolaFigura(const VistaCruciverba &c)
{
    QString t = quotaCedola(c) + LF + QStringLiteral("NUMERONE : ") + n(c.Numerone()) + LF;
    const QString due = QStringLiteral("\n\n");
    // Without an association the text still ends with a blank line.
    if (c.Associazione() < 1)
        return t + due;
    const AssociazioneReport a = AssociazioneCruciverba(c);
    if (a.zodiaco > 0)
        t += zodiaco(a.zodiaco) + due;
    if (a.umore > 0)
        t += umore(a.umore) + due;
    if (a.mercante > 0)
        t += QStringLiteral("Immagini della FORTUNA: ") + mkzNomeMercante(a.mercante).toUpper() + due;
    return t;
}
