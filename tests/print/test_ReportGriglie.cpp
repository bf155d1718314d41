/*
 * Checks two reports that print a ready-made grid of texts, type 2 for statistics tables and type
 * 12 for the list of matrices. Building an Anteprima already draws the document, so the grid and
 * settings must be complete by then and the tests only read the result. They read it as page texts
 * in drawing order, as recorded lines that carry alignment, weight and colour, or as one whole
 * recording.
 */
#include "ProfiliProva.h"

#include "core/Globali.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/GeneraDocumento.h"
#include "print/preview/mkzFunzioniVP.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

struct Anteprima
{
    DatiAnteprima a;

    Anteprima(int tipo, const GrigliaStampa &griglia)
    {
        profiloPredefinito(1);
        gAvvisoPiePagina = QStringLiteral("Il gioco è vietato ai minori");
        a.ProfiloStampa = 1;
        a.TipoStampa = tipo;
        a.Griglia = griglia;
        a.Impostazioni = gImpostazioniVP[1];
        // Changed in the report's own copy, before the settings are applied and the page drawn.
        // The bytes C0 FF C0 read the same from either end, so the recorded #c0ffc0 does not
        // depend on the order of red and blue.
        a.Impostazioni.udtColorA = 0x00C0FFC0;
        VPApplicaImpostazioni(a.vp, a.Impostazioni);
        GeneraDocumento(a);
    }

    // The recorded line that draws exactly this text.
    QString riga(const QString &testo) const
    {
        // The quote before the text makes the match exact: asking for 4 does not find 14. The
        // first match wins, and with none the empty result holds no mark, so an EXPECT_TRUE on it
        // fails.
        const QStringList righe = registrazionePagina(a.vp, 1).split(QLatin1Char('\n'));
        for (const QString &r : righe)
            if (r.startsWith(QLatin1String("testo")) &&
                r.endsWith(QLatin1Char('"') + testo + QLatin1Char('"')))
                return r;
        return {};
    }
};

GrigliaStampa griglia(const QString &tag, const QList<QStringList> &celle)
{
    GrigliaStampa g;
    g.Tag = tag;
    g.celle = celle;
    return g;
}

} // namespace

// Its pages are headed with its own name, the one its first page shows above it, not the archive's.
TEST(ReportGriglie, AGridPrintsItsTagThenItsHeadingRowBoldAndFilled)
{
    const Anteprima p(
        2, griglia(QStringLiteral("Ambi "), {{"N.", "AMBO", "FREQUENZA", "RITARDO", "RIT. MAX", "CICLO"},
                                             {"1", "1-2", "3   ", "0   ", "7   ", "1,50   "},
                                             {"45", "3-17", "0   ", "9   ", "9   ", "0,00   "}}));
    // The tag's trailing blank is dropped in the page header but kept in the text above the table,
    // so searching the texts for the tag with its blank finds the table and not the header. The
    // page number stays a %d, while the total is already filled in.
    EXPECT_EQ(p.a.vp.Header(), QStringLiteral("Ambi||Pagina %d di 1"));
    const QStringList testi = testiPagina(p.a.vp, 1);
    const qsizetype tag = testi.indexOf(QStringLiteral("Ambi "));
    ASSERT_GE(tag, 0);
    EXPECT_EQ(testi.mid(tag + 1, 6),
              (QStringList{"N.", "AMBO", "FREQUENZA", "RITARDO", "RIT. MAX", "CICLO"}));
    EXPECT_TRUE(p.riga(QStringLiteral("Ambi ")).contains(QLatin1String(" grassetto")));
    EXPECT_TRUE(p.riga(QStringLiteral("AMBO")).contains(QLatin1String(" a=7 ")));
    EXPECT_TRUE(p.riga(QStringLiteral("AMBO")).contains(QLatin1String(" grassetto")));
    // The pair numbers and the pair texts share the centred alignment, the rest is right-aligned.
    EXPECT_TRUE(p.riga(QStringLiteral("45")).contains(QLatin1String(" a=7 ")));
    EXPECT_TRUE(p.riga(QStringLiteral("3-17")).contains(QLatin1String(" a=7 ")));
    EXPECT_TRUE(p.riga(QStringLiteral("1,50   ")).contains(QLatin1String(" a=8 ")));
    EXPECT_FALSE(p.riga(QStringLiteral("1,50   ")).contains(QLatin1String("grassetto")));
    EXPECT_TRUE(registrazionePagina(p.a.vp, 1).contains(QLatin1String("#c0ffc0")));

    const Anteprima pari(
        2, griglia(QStringLiteral("Numeri PARI "), {{"PARI", "FREQUENZA", "RITARDO", "RIT. MAX", "CICLO"},
                                                    {"4", "12   ", "2   ", "8   ", "3,25   "}}));
    // Only the first column is centred here, since the second already holds figures; in the pairs
    // table the first two are.
    EXPECT_TRUE(pari.riga(QStringLiteral("4")).contains(QLatin1String(" a=7 ")));
    EXPECT_TRUE(pari.riga(QStringLiteral("12   ")).contains(QLatin1String(" a=8 ")));
    EXPECT_EQ(pari.a.vp.Header(), QStringLiteral("Numeri PARI||Pagina %d di 1"));
}

// The whole recorded page of a small pairs table, compared with the one checked by eye;
// CV_AGGIORNA_ATTESI=1 writes it anew after an intended change of layout.
TEST(ReportGriglie, SmallPairsTableMatchesItsRecordedPage)
{
    const Anteprima p(
        2, griglia(QStringLiteral("Ambi "), {{"N.", "AMBO", "FREQUENZA", "RITARDO", "RIT. MAX", "CICLO"},
                                             {"1", "1-2", "3   ", "0   ", "7   ", "1,50   "},
                                             {"45", "3-17", "0   ", "9   ", "9   ", "0,00   "}}));
    const QString ottenuto = registrazione(p.a.vp);
    const QString percorso = QStringLiteral(CV_PRINT_DATA "/griglia_ambi/expected.txt");
    // The f of this block closes at its end, so the freshly written file is complete when it is
    // opened again below.
    if (qEnvironmentVariableIsSet("CV_AGGIORNA_ATTESI")) {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ottenuto.toUtf8());
    }
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
    EXPECT_EQ(ottenuto.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

TEST(ReportGriglie, TheMatrixListHasAHeadingRowAndOneRowPerMatrix)
{
    // Unlike type 2, the grid brings no heading row: the report adds MATRICE and COLONNE itself,
    // and the first row of cells is already data.
    const Anteprima p(12, griglia(QStringLiteral("Elenco Matrici"), {{"Ridotto 12 numeri garanzia 9", "42"},
                                                                     {"Integrale 11", "11"},
                                                                     {"Ortogonale 14", "7"}}));
    EXPECT_EQ(p.a.vp.Header(), QStringLiteral("Elenco Matrici||Pagina %d di 1"));
    const QStringList testi = testiPagina(p.a.vp, 1);
    const qsizetype inizio = testi.indexOf(QStringLiteral("MATRICE"));
    ASSERT_GE(inizio, 0);
    EXPECT_EQ(testi.mid(inizio, 8), (QStringList{"MATRICE", "COLONNE", "Ridotto 12 numeri garanzia 9", "42",
                                                 "Integrale 11", "11", "Ortogonale 14", "7"}));
    EXPECT_TRUE(p.riga(QStringLiteral("COLONNE")).contains(QLatin1String(" a=7 ")));
    EXPECT_TRUE(p.riga(QStringLiteral("Integrale 11")).contains(QLatin1String(" a=6 ")));
    EXPECT_TRUE(p.riga(QStringLiteral("42")).contains(QLatin1String(" a=8 ")));

    // With no rows the heading still prints. The next text is the page header, since header and
    // footer come after the body in the list.
    const Anteprima vuota(12, griglia(QStringLiteral("Elenco Matrici"), {}));
    const QStringList soloIntestazione = testiPagina(vuota.a.vp, 1);
    EXPECT_EQ(soloIntestazione.mid(soloIntestazione.indexOf(QStringLiteral("MATRICE")), 3),
              (QStringList{"MATRICE", "COLONNE", "Elenco Matrici"}));
}
