/*
 * Checks three reports on results: type 8 prints one draw, type 9 the check of one file and type
 * 11 the check of many. Report fills in the settings only; a test adds the data its type needs and
 * then calls GeneraDocumento, in places twice on the same object to see what new margins or empty
 * data give. Whole pages are compared with recorded ones, while single texts, cell sizes and font
 * sizes are read from the document.
 */
#include "ProfiliProva.h"
#include "RegistrazioneAttesa.h"

#include "core/Globali.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/GeneraDocumento.h"
#include "print/preview/mkzFunzioniVP.h"

#include <QPageSize>
#include <gtest/gtest.h>

namespace {

// A report of profile 1 as a fresh installation prints it.
struct Report
{
    DatiAnteprima a;

    explicit Report(int tipo)
    {
        profiloPredefinito(1);
        gAvvisoPiePagina = QStringLiteral("Il gioco è vietato ai minori");
        a.ProfiloStampa = 1;
        a.TipoStampa = tipo;
        a.Impostazioni = gImpostazioniVP[1];
        a.Impostazioni.udtColorA = 0xC0FFC0;
        VPApplicaImpostazioni(a.vp, a.Impostazioni);
    }
};

void confronta(const VPDocumento &vp, const char *caso)
{
    confrontaConAttesa(registrazione(vp), QStringLiteral(CV_PRINT_DATA "/") + QLatin1String(caso) +
                                              QStringLiteral("/expected.txt"));
}

} // namespace

TEST(ReportSpoglio, OneDrawPrintsItsCaptionSquareNumbersAndNumerone)
{
    Report r(8);
    r.a.Testo = QStringLiteral("Estrazione N. 1234 di lunedì 21 gennaio 2013");
    r.a.Tabella.dimensiona(1, 11);
    const int numeri[] = {3, 4, 5, 8, 9, 13, 15, 16, 17, 20, 0};
    // The numbers go in row 0 from column 1: ten drawn numbers, then the Numerone in column 11.
    // Its 0 is a value to print, not a missing one.
    for (int k = 1; k <= 11; ++k)
        r.a.Tabella(0, k) = numeri[k - 1];
    GeneraDocumento(r.a);
    confronta(r.a.vp, "estrazione");
    // Text 0, the title, is skipped; the 13 are the caption, ten numbers, the Numerone's label and
    // its value.
    EXPECT_EQ(testiPagina(r.a.vp, 1).mid(1, 13),
              (QStringList{"Estrazione N. 1234 di lunedì 21 gennaio 2013", "3", "4", "5", "8", "9", "13",
                           "15", "16", "17", "20", "Numerone : ", "0"}));

    // Wider margins narrow and lower the numbers' cells together.
    const auto cella = [](const VPDocumento &vp) {
        for (const VPElemento &e : vp.pagine().front().elementi)
            if (e.tipo == VPElemento::Testo && e.testo == QStringLiteral("3"))
                return QSizeF(e.w, e.h);
        return QSizeF();
    };
    const QSizeF prima = cella(r.a.vp);
    // Set on the document itself, the margin holds for the next GeneraDocumento, which does not
    // bring back the one from the settings.
    r.a.vp.setMarginLeft(r.a.vp.MarginLeft() + 1100);
    GeneraDocumento(r.a);
    const QSizeF dopo = cella(r.a.vp);
    EXPECT_LT(dopo.width(), prima.width());
    EXPECT_LT(dopo.height(), prima.height());
}

// On A5, and on A5 for a printer that cannot print within 90 points of the paper's sides, the cells of the
// numbers are too narrow for two digits at the report's size: every number, the Numerone's too, is
// printed at the one size at which two digits fit, which stays larger than the report's text.
TEST(ReportSpoglio, OneDrawOnA5PrintsEveryNumberAtOneSize)
{
    for (const double lati : {0.0, 90 * VP::TwipsPerPunto}) {
        SCOPED_TRACE(lati > 0 ? "A5, wide edges" : "A5");
        Report r(8);
        r.a.vp.setPaperSize(QPageSize::A5);
        r.a.vp.setMarginiStampante(QMarginsF(lati, 0, lati, 0));
        r.a.Testo = QStringLiteral("Estrazione N. 1234");
        r.a.Tabella.dimensiona(1, 11);
        const int numeri[] = {3, 4, 5, 8, 9, 13, 15, 16, 17, 20, 7};
        for (int k = 1; k <= 11; ++k)
            r.a.Tabella(0, k) = numeri[k - 1];
        GeneraDocumento(r.a);
        QStringList letti;
        QList<float> dimensioni;
        for (const VPElemento &e : r.a.vp.pagine().front().elementi) {
            // Only a text that is wholly a number counts: toInt refuses the caption, although it
            // ends in 1234.
            bool numero = false;
            e.testo.toInt(&numero);
            if (e.tipo != VPElemento::Testo || !numero)
                continue;
            letti.append(e.testo);
            dimensioni.append(r.a.vp.fontRegistrato(e.risorsa).dimensione);
        }
        // Fatal, because the checks below read dimensioni[0] and compare the rest with it, which
        // needs the eleven numbers to be there.
        ASSERT_EQ(letti, (QStringList{"3", "4", "5", "8", "9", "13", "15", "16", "17", "20", "7"}));
        for (qsizetype i = 1; i < dimensioni.size(); ++i)
            EXPECT_EQ(dimensioni[i], dimensioni[0])
                << letti[i].toStdString() << " is printed at another size";
        // The full size is the report's text size plus 10, so the common size must lie strictly
        // between the two.
        EXPECT_LT(dimensioni[0], r.a.vp.FontSize() + 10) << "two digits do not fit the cell at the full size";
        EXPECT_GT(dimensioni[0], r.a.vp.FontSize());
    }
}

TEST(ReportSpoglio, CheckOfOneFilePrintsTheListUnderItsHeadings)
{
    Report r(9);
    r.a.NomeSistema = QStringLiteral("Prova");
    r.a.Lista.intestazioni = QStringList{"Schedina", "C", "10+", "9+", "8+", "7+"};
    r.a.Lista.voci = {{"1", "1", "0", "1", "0", "0"}, {"1.234", "2", "1", "40", "270", "480"}};
    GeneraDocumento(r.a);
    confronta(r.a.vp, "spoglio");

    // Without rows the six headings still print, and the page header with the system's name
    // follows them at once.
    r.a.Lista.voci.clear();
    GeneraDocumento(r.a);
    EXPECT_EQ(testiPagina(r.a.vp, 1).mid(1, 7),
              (QStringList{"Schedina", "C", "10+", "9+", "8+", "7+", "Spoglio sistema: Prova"}));
}

TEST(ReportSpoglio, CheckOfManyFilesPrintsOneRowPerText)
{
    Report r(11);
    // Each string is one row, whatever line breaks it holds: two rows here, of two and three
    // lines.
    r.a.DatiSpoglio =
        QStringList{"1 Nove   2 Sette   \nIl sistema PROVA è vincente",
                    "La Schedina 1 indovina 0 numeri nella colonna 1\n1 Zero   \nIl sistema B è vincente"};
    GeneraDocumento(r.a);
    confronta(r.a.vp, "spoglio_globale");

    r.a.DatiSpoglio.clear();
    GeneraDocumento(r.a);
    EXPECT_EQ(r.a.vp.PageCount(), 1);
    // The title, then the page header and footer.
    EXPECT_EQ(testiPagina(r.a.vp, 1).mid(0, 2), (QStringList{"Ombracolino Corvalindo", "Spoglio"}));
}
