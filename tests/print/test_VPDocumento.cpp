/*
 * Tests the report document, which records text, tables, shapes, headers and footers page by page
 * as elements measured in twips, 1440 to the inch. A test sets up paper, margins, header and
 * border, fills a document between StartDoc and EndDoc, then checks the outcome. It reads the
 * page's recorded lines, its elements, or an image drawn from them at 20 twips a pixel. Tables are
 * described cell by cell between StartTable and EndTable, and most of the arithmetic in the tests
 * concerns where their rows, lines and texts fall. The last tests cover printer settings and pages
 * sent to their destination as soon as they are finished.
 */
#include "print/document/VPDisegno.h"
#include "print/document/VPDocumento.h"
#include "print/document/VPRegistrazione.h"
#include "print/document/VPStampaProgressiva.h"
#include "print/document/VPStampanti.h"

#include <QBuffer>
#include <QFontInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The tests state expected heights in multiples of this measured line height, so they follow the
// font's metrics rather than a number fixed here.
double interlinea(const VPStileFont &f)
{
    return VPMisureFont(f).interlinea();
}

// The recorded lines of one page that match a pattern.
QStringList righe(const VPDocumento &d, int pagina, const QString &inizio)
{
    QStringList trovate;
    // The recording holds one element per line, so a prefix such as "testo" or "linea" selects one
    // kind of element. The lines keep their recorded order, and tests that index the result depend
    // on that.
    const QStringList tutte = registrazionePagina(d, pagina).split(u'\n');
    for (const QString &r : tutte)
        if (r.startsWith(inizio))
            trovate.append(r);
    return trovate;
}

// Spaces and line ends as one space: a text as a reader reads it across its lines.
QString comeSiLegge(const QString &testo)
{
    // Wrapping puts line ends where the source text had spaces, so both sides of a comparison go
    // through this before they can match. The expression is static and is compiled once.
    static const QRegularExpression spazi(QStringLiteral("\\s+"));
    return QString(testo).replace(spazi, QStringLiteral(" ")).trimmed();
}

} // namespace

TEST(VPDocumento, LiberationSansStandsForArialSoWidthsAreTheSameEverywhere)
{
    // The substitution has to hold first: the width below, and the tests that expect text to wrap,
    // shrink or break, rest on Arial's metrics.
    EXPECT_EQ(famigliaInstallata(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(fontInTwips(VPStileFont{})).family(), QStringLiteral("Liberation Sans"));
    // Liberation Sans is metric-compatible with Arial: "0" is 556/1000 of the em.
    VPStileFont f;
    f.dimensione = 10;
    // Ten digits of 0.556 em at 10 points, which is 200 twips, make 10 * 0.556 * 200 = 1112 twips.
    // The tolerance of 2 leaves room for rounding in the font engine.
    EXPECT_NEAR(VPMisureFont(f).larghezza(QStringLiteral("0000000000")), 10 * 0.556 * 200, 2);
}

TEST(VPDocumento, AutomaticRowHeightsAreReadableBeforeTheTableEnds)
{
    VPDocumento d;
    d.StartDoc();
    d.StartTable();
    d.setTableCell(VP::Colonne, 3);
    d.setTableCell(VP::Righe, 3);
    // Row 1 is as high as its tallest cell: three lines plus 40 twips, 20 above the text and 20
    // below.
    d.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("uno\ndue\ntre"));
    // A carriage return with its line feed is one line end, so this text counts two lines and not
    // three.
    d.setTableCell(VP::Testo, VP::cella(2, 2), QStringLiteral("a\r\nb"));
    // Measures may be strings with a unit. 0.9cm becomes 0.9 * 1440 / 2.54, about 510.24 twips,
    // and is read back as a plain number of twips.
    d.setTableCell(VP::AltezzaRiga, VP::riga(3), QStringLiteral("0.9cm"));
    const double riga = interlinea(d.font());
    // These reads come before EndTable, so the heights must be worked out from the cells as they
    // stand. A report can use them to decide what still fits on the page.
    EXPECT_NEAR(d.TableCell(VP::AltezzaRiga, VP::riga(1)).toDouble(), 3 * riga + 40, 0.01);
    EXPECT_NEAR(d.TableCell(VP::AltezzaRiga, VP::riga(2)).toDouble(), 2 * riga + 40, 0.01);
    EXPECT_NEAR(d.TableCell(VP::AltezzaRiga, VP::riga(3)).toDouble(), 0.9 * 1440 / 2.54, 0.01);
    EXPECT_EQ(d.TableCell(VP::Righe).toInt(), 3);
    EXPECT_EQ(d.TableCell(VP::Colonne).toInt(), 3);

    // A bigger font grows its row at once.
    d.setTableCell(VP::DimensioneFont, VP::cella(2, 2), 20);
    EXPECT_NEAR(d.TableCell(VP::AltezzaRiga, VP::riga(2)).toDouble(),
                2 * interlinea(VPStileFont{QStringLiteral("Arial"), 20}) + 40, 0.01);

    // Text too wide for its column breaks between words and the row grows with it.
    d.setTableCell(VP::LarghezzaColonna, VP::colonna(3), 700);
    d.setTableCell(VP::Testo, VP::cella(3, 3), QStringLiteral("parola parola parola"));
    // Height 0 gives the row back to automatic measuring. Without it the 0.9cm set earlier would
    // remain as the row's given height.
    d.setTableCell(VP::AltezzaRiga, VP::riga(3), 0);
    EXPECT_NEAR(d.TableCell(VP::AltezzaRiga, VP::riga(3)).toDouble(), 3 * riga + 40, 0.01);
    d.EndTable();
    d.EndDoc();
    // The recorded cell text carries the line ends that wrapping added, so the breaks are visible
    // here although the text was set with spaces.
    EXPECT_TRUE(testiPagina(d, 1).contains(QStringLiteral("parola\nparola\nparola")));
}

// Checks the exact coordinates of a 3 x 3 grid with one cell two columns wide and another two rows
// high.
TEST(VPDocumento, SpannedCellsTakeTheirColumnsAndRowsAndTheGridGoesAroundThem)
{
    VPDocumento d;
    d.setMarginLeft(1000);
    d.StartDoc();
    d.setCurrentY(2000);
    d.StartTable();
    d.setTableCell(VP::Colonne, 3);
    d.setTableCell(VP::Righe, 3);
    // A setting given without a cell, row or column applies to the whole table. Here the columns
    // are all 1000 wide and the rows below all 300 high, so the frame runs from 1000,2000 to
    // 4000,2900.
    d.setTableCell(VP::LarghezzaColonna, 1000);
    d.setTableCell(VP::AltezzaRiga, 300);
    d.setTableCell(VP::SpanColonne, VP::cella(1, 1), 2);
    d.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("largo"));
    d.setTableCell(VP::SpanRighe, VP::cella(2, 3), 2);
    d.setTableCell(VP::Testo, VP::cella(2, 3), QStringLiteral("alto"));
    d.EndTable();
    d.EndDoc();

    const QStringList testi = righe(d, 1, QStringLiteral("testo"));
    // Nine grid positions give two texts: cells without text record none.
    ASSERT_EQ(testi.size(), 2);
    // The wide cell covers 1000 to 3000 across and 2000 to 2300 down. Taking off 50 at each side
    // and 20 above and below gives 1050,2020 and 1900x260.
    EXPECT_TRUE(testi[0].startsWith(QStringLiteral("testo 1050,2020 1900x260 "))) << testi[0].toStdString();
    // The tall cell starts at row 2, y 2300, and is 600 high, so its text area is 3050,2320 and
    // 900x560.
    EXPECT_TRUE(testi[1].startsWith(QStringLiteral("testo 3050,2320 900x560 "))) << testi[1].toStdString();

    const QStringList linee = righe(d, 1, QStringLiteral("linea"));
    // The comparison is of the whole list, so order counts: row lines from top to bottom, then
    // column lines from left to right. The line at y 2600 ends at x 3000 because the tall cell
    // crosses it, and the one at x 2000 starts at y 2300 because the wide cell lies above.
    const QStringList attese = {
        // rows: the line under row 1 and the one under row 2 stop where the tall cell begins
        QStringLiteral("linea 1000,2000 -> 4000,2000 15 #000000"),
        QStringLiteral("linea 1000,2300 -> 4000,2300 15 #000000"),
        QStringLiteral("linea 1000,2600 -> 3000,2600 15 #000000"),
        QStringLiteral("linea 1000,2900 -> 4000,2900 15 #000000"),
        // columns: no line inside the wide cell of row 1
        QStringLiteral("linea 1000,2000 -> 1000,2900 15 #000000"),
        QStringLiteral("linea 2000,2300 -> 2000,2900 15 #000000"),
        QStringLiteral("linea 3000,2000 -> 3000,2900 15 #000000"),
        QStringLiteral("linea 4000,2000 -> 4000,2900 15 #000000"),
    };
    EXPECT_EQ(linee, attese);
    // The position ends directly under the table: 2000 + 3 * 300.
    EXPECT_DOUBLE_EQ(d.CurrentY(), 2900);

    // A table made smaller after its spans were set keeps them inside its edges.
    d.StartDoc();
    d.StartTable();
    d.setTableCell(VP::Colonne, 4);
    d.setTableCell(VP::Righe, 4);
    // In a table of four columns this span covers columns 2 to 4. Once the table has two, column 2
    // is the last and the span can only be 1. The span over rows below shrinks in the same way.
    d.setTableCell(VP::SpanColonne, VP::cella(1, 2), 3);
    d.setTableCell(VP::SpanRighe, VP::cella(2, 1), 3);
    d.setTableCell(VP::Colonne, 2);
    d.setTableCell(VP::Righe, 2);
    EXPECT_EQ(d.TableCell(VP::SpanColonne, VP::cella(1, 2)).toInt(), 1);
    EXPECT_EQ(d.TableCell(VP::SpanRighe, VP::cella(2, 1)).toInt(), 1);
    d.EndTable();
    d.EndDoc();
    // The second StartDoc began the pages afresh, so page 1 holds this table alone. A 2 x 2 grid
    // without spans has three row lines and three column lines.
    EXPECT_EQ(righe(d, 1, QStringLiteral("linea")).size(), 6);
}

// Reports grow long tables one row at a time: the rows already there keep what they hold,
// and a new row starts empty in the table's own font.
TEST(VPDocumento, ATableGrownRowByRowKeepsItsRows)
{
    VPDocumento d;
    d.StartDoc();
    d.StartTable();
    d.setTableCell(VP::Colonne, 3);
    d.setTableCell(VP::Righe, 1);
    d.setTableCell(VP::SpanColonne, VP::cella(1, 1), 2);
    // Set while the table has one row, so it reaches that row's cells only. Rows added later take
    // the document's font, which the check on row 51 confirms.
    d.setTableCell(VP::DimensioneFont, 30);
    d.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("titolo"));
    for (int r = 2; r <= 50; ++r) {
        // Each step changes the row count of a table that already has contents, so 49 growths in a
        // row must keep texts, spans, fonts, rules and given heights.
        d.setTableCell(VP::Righe, r);
        d.setTableCell(VP::Testo, VP::cella(r, 3), QString::number(r));
    }
    d.setTableCell(VP::RigaSopra, VP::cella(2, 1), 1);
    d.setTableCell(VP::AltezzaRiga, VP::riga(50), 700);
    // One more growth after the rule and the fixed height are set, so that those two settings are
    // put to the test as well.
    d.setTableCell(VP::Righe, 51);
    EXPECT_EQ(d.TableCell(VP::SpanColonne, VP::cella(1, 1)).toInt(), 2);
    EXPECT_EQ(d.TableCell(VP::Testo, VP::cella(1, 1)).toString(), QStringLiteral("titolo"));
    // Column 3 is read because the title's span takes in columns 1 and 2.
    EXPECT_FLOAT_EQ(d.TableCell(VP::DimensioneFont, VP::cella(1, 3)).toFloat(), 30);
    EXPECT_EQ(d.TableCell(VP::Testo, VP::cella(37, 3)).toString(), QStringLiteral("37"));
    EXPECT_TRUE(d.TableCell(VP::RigaSopra, VP::cella(2, 1)).toBool());
    EXPECT_DOUBLE_EQ(d.TableCell(VP::AltezzaRiga, VP::riga(50)).toDouble(), 700);
    EXPECT_EQ(d.TableCell(VP::Testo, VP::cella(51, 3)).toString(), QString());
    // The new cell has the document's font size, not the 30 points given to the first row.
    EXPECT_FLOAT_EQ(d.TableCell(VP::DimensioneFont, VP::cella(51, 3)).toFloat(), d.FontSize());
    EXPECT_FALSE(d.TableCell(VP::RigaSopra, VP::cella(51, 1)).toBool());
    d.EndTable();
    d.EndDoc();
}

TEST(VPDocumento, BorderCodesDrawTheirLines)
{
    struct Caso
    {
        int bordo;
        int orizzontali, verticali;
    };
    // A 3 x 3 table: frame = 2 + 2, row lines 2, column lines 2.
    const Caso casi[] = {{VP::BordoNessuno, 0, 0},
                         {VP::BordoCornice, 2, 2},
                         {VP::BordoGriglia, 4, 4},
                         {VP::BordoCorniceRighe, 4, 2},
                         {VP::BordoCorniceColonne, 2, 4}};
    for (const Caso &c : casi) {
        VPDocumento d;
        // The border is chosen before the table starts, and the table is left without texts or
        // fills so that the lines can be counted by direction.
        d.setTableBorder(c.bordo);
        d.StartDoc();
        d.StartTable();
        d.setTableCell(VP::Colonne, 3);
        d.setTableCell(VP::Righe, 3);
        d.EndTable();
        d.EndDoc();
        int o = 0, v = 0;
        // A line with no height is horizontal, any other is vertical. For the full grid that gives
        // 4 and 4: three rows have four edges, and so do three columns.
        for (const VPElemento &e : d.pagine()[0].elementi)
            if (e.tipo == VPElemento::Linea)
                (e.h == 0 ? o : v)++;
        EXPECT_EQ(o, c.orizzontali) << c.bordo;
        EXPECT_EQ(v, c.verticali) << c.bordo;
    }
}

TEST(VPDocumento, RulesAboveARowAndAfterACellAreDrawnWhereAsked)
{
    VPDocumento d;
    // With no border, the lines on the page are just the ones asked for cell by cell, so the whole
    // list can be compared.
    d.setTableBorder(VP::BordoNessuno);
    d.StartDoc();
    d.setCurrentY(1440);
    d.StartTable();
    d.setTableCell(VP::Colonne, 3);
    d.setTableCell(VP::Righe, 2);
    d.setTableCell(VP::LarghezzaColonna, 1000);
    d.setTableCell(VP::AltezzaRiga, 300);
    // Row 1 runs from 1440 to 1740, so the rule above row 2 lies at y 1740 and crosses all three
    // columns, from x 1440 to 4440.
    d.setTableCell(VP::RigaSopra, VP::riga(2), 1);
    // A rule after a column keeps to the height of its own row. After column 1 it stands at 1440 +
    // 1000 = 2440, from 1740 down to 2040, and row 1 gets none.
    d.setTableCell(VP::RigaDopoColonna, VP::cella(2, 1), 1);
    d.setTableCell(VP::RigaDopoColonna, VP::cella(2, 2), 1);
    d.EndTable();
    d.EndDoc();
    EXPECT_EQ(righe(d, 1, QStringLiteral("linea")),
              (QStringList{QStringLiteral("linea 1440,1740 -> 4440,1740 15 #000000"),
                           QStringLiteral("linea 2440,1740 -> 2440,2040 15 #000000"),
                           QStringLiteral("linea 3440,1740 -> 3440,2040 15 #000000")}));
}

// A table stands at the left margin unless it is indented or centred between the margins; its
// cells, lines and fills move with it, and what follows starts at the left margin again.
TEST(VPDocumento, ATableStandsAtTheLeftMarginIndentedOrCentred)
{
    struct Impostazione
    {
        int codice;
        QVariant valore;
    };
    struct Caso
    {
        const char *nome;
        std::vector<Impostazione> impostazioni;
        double larghezzaColonna; // 0 = an equal share of the printable width
        // A centred table of 3 * 1000 twips has (8900 - 3000) / 2 = 2950 free on each side and
        // begins at 1000 + 2950 = 3950. One of 3 * 4000 = 12000 is wider than the 8900 available
        // and falls back to the left margin.
        double sinistra;         // where the table's frame begins
    };
    // Paper 11900 twips wide, margins 1000 and 2000: 8900 twips between them.
    const Caso casi[] = {
        {"at the margin", {}, 1000, 1000},
        {"indented", {{VP::RientroTabella, 600}}, 1000, 1600},
        {"indented with a unit", {{VP::RientroTabella, QStringLiteral("1cm")}}, 1000, 1000 + 1440 / 2.54},
        {"centred", {{VP::TabellaCentrata, true}}, 1000, 3950},
        {"centred in place of the indent", {{VP::RientroTabella, 600}, {VP::TabellaCentrata, 1}}, 1000, 3950},
        {"centred, then not", {{VP::TabellaCentrata, true}, {VP::TabellaCentrata, false}}, 1000, 1000},
        {"centred but wider than the margins", {{VP::TabellaCentrata, true}}, 4000, 1000},
        {"centred across the margins", {{VP::TabellaCentrata, true}}, 0, 1000},
    };
    for (const Caso &k : casi) {
        VPDocumento d;
        // The expected positions are worked out from this width, so the test stops here if the
        // default paper differs.
        ASSERT_DOUBLE_EQ(d.PageWidth(), 11900);
        d.setMarginLeft(1000);
        d.setMarginRight(2000);
        d.StartDoc();
        d.setCurrentY(2000);
        // The current X is moved away from the margin on purpose: a table ignores it and starts
        // from the left margin, its indent or its centring.
        d.setCurrentX(5000);
        d.StartTable();
        d.setTableCell(VP::Colonne, 3);
        d.setTableCell(VP::Righe, 1);
        // Left unset, the columns share the printable width, 8900 / 3 each. The table then fills
        // the space between the margins and centring moves nothing.
        if (k.larghezzaColonna > 0)
            d.setTableCell(VP::LarghezzaColonna, k.larghezzaColonna);
        d.setTableCell(VP::AltezzaRiga, 300);
        d.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("a"));
        // A fill in the third column lets the test see that backgrounds move with the table. It
        // should start two column widths from the frame.
        d.setTableCell(VP::ColoreSfondo, VP::cella(1, 3), 0x0000FF);
        for (const Impostazione &i : k.impostazioni)
            EXPECT_TRUE(d.setTableCell(i.codice, i.valore)) << k.nome;
        // What is read back is the indent in force, not the last one set. A centred table answers
        // 2950 even where 600 had been given before.
        EXPECT_NEAR(d.TableCell(VP::RientroTabella).toDouble(), k.sinistra - 1000, 0.01) << k.nome;
        d.EndTable();
        // Ending the table brings X back to the left margin, not to the 5000 it had before, and
        // the text that follows starts there.
        EXPECT_DOUBLE_EQ(d.CurrentX(), 1000) << k.nome;
        d.Text(QStringLiteral("dopo"));
        d.EndDoc();

        const double colonna = k.larghezzaColonna > 0 ? k.larghezzaColonna : 8900.0 / 3;
        const double destra = k.sinistra + 3 * colonna;
        std::vector<double> verticali;
        const VPElemento *testo = nullptr, *sfondo = nullptr, *dopo = nullptr;
        // Sorts the page's elements by kind: upright lines are collected for their positions,
        // horizontal ones are checked at both ends, and the fill and the two texts are remembered.
        for (const VPElemento &e : d.pagine()[0].elementi) {
            if (e.tipo == VPElemento::Linea && e.w == 0)
                verticali.push_back(e.x);
            if (e.tipo == VPElemento::Linea && e.h == 0) {
                EXPECT_NEAR(e.x, k.sinistra, 0.01) << k.nome;
                EXPECT_NEAR(e.x + e.w, destra, 0.01) << k.nome;
            }
            if (e.tipo == VPElemento::Rettangolo)
                sfondo = &e;
            // Only two texts are on the page, the cell's "a" and the paragraph after the table, so
            // whatever is not "a" is the paragraph.
            if (e.tipo == VPElemento::Testo)
                (e.testo == u"a" ? testo : dopo) = &e;
        }
        // The loop below reads four entries, one for each edge of three columns, so the count must
        // be certain first.
        ASSERT_EQ(verticali.size(), 4u) << k.nome;
        for (size_t c = 0; c < 4; ++c)
            EXPECT_NEAR(verticali[c], k.sinistra + double(c) * colonna, 0.01) << k.nome << " line " << c;
        ASSERT_TRUE(testo && sfondo && dopo) << k.nome;
        EXPECT_NEAR(testo->x, k.sinistra + VPTabella::MargineOrizzontale, 0.01) << k.nome;
        EXPECT_NEAR(sfondo->x, k.sinistra + 2 * colonna, 0.01) << k.nome;
        EXPECT_DOUBLE_EQ(dopo->x, 1000) << k.nome;
    }
}

TEST(VPDocumento, ATableIndentThatIsNotAMeasureOrNegativeIsRefused)
{
    VPDocumento d;
    d.StartDoc();
    d.StartTable();
    d.setTableCell(VP::Colonne, 1);
    d.setTableCell(VP::Righe, 1);
    // A valid indent goes in first, so that a refused one can be seen to leave it alone rather
    // than reset it to 0.
    EXPECT_TRUE(d.setTableCell(VP::RientroTabella, 300));
    // The refused values are a negative number, a negative measure with a unit and a word that is
    // no measure.
    for (const QVariant &v :
         {QVariant(-1), QVariant(QStringLiteral("-2cm")), QVariant(QStringLiteral("molto"))})
        EXPECT_FALSE(d.setTableCell(VP::RientroTabella, v)) << v.toString().toStdString();
    EXPECT_DOUBLE_EQ(d.TableCell(VP::RientroTabella).toDouble(), 300);
    d.EndTable();
    // The next table starts at the margin again.
    d.StartTable();
    // Indent and centring belong to one table. StartTable sets both back, so they do not leak into
    // the next one.
    EXPECT_DOUBLE_EQ(d.TableCell(VP::RientroTabella).toDouble(), 0);
    EXPECT_FALSE(d.TableCell(VP::TabellaCentrata).toBool());
    d.EndTable();
    d.EndDoc();
}

TEST(VPDocumento, TablesBreakBetweenRowsAndKeepSpannedRowsTogether)
{
    VPDocumento d;
    d.StartDoc();
    const double fondo = d.PageHeight() - d.MarginBottom();
    // With 1000 twips left and rows of 400, row 1 fits. Rows 2 and 3 together would end at 1200,
    // so both move to page 2, although row 2 alone would have ended at 800.
    d.setCurrentY(fondo - 1000);
    d.StartTable();
    d.setTableCell(VP::Colonne, 2);
    d.setTableCell(VP::Righe, 4);
    d.setTableCell(VP::AltezzaRiga, 400);
    for (int r = 1; r <= 4; ++r)
        d.setTableCell(VP::Testo, VP::cella(r, 1), QString::number(r));
    d.setTableCell(VP::SpanRighe, VP::cella(2, 2), 2); // rows 2 and 3 travel together
    d.EndTable();
    d.EndDoc();
    ASSERT_EQ(d.PageCount(), 2);
    EXPECT_EQ(testiPagina(d, 1), QStringList{QStringLiteral("1")});
    EXPECT_EQ(testiPagina(d, 2),
              (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    // Rows 2, 3 and 4 stand on the second page: 3 * 400 = 1200 below the top margin.
    EXPECT_DOUBLE_EQ(d.CurrentY(), d.MarginTop() + 1200);
    // Each page's part of the table has its own frame.
    EXPECT_TRUE(righe(d, 2, QStringLiteral("linea"))
                    .contains(QStringLiteral("linea 1440,1440 -> 10460,1440 15 #000000")))
        << registrazionePagina(d, 2).toStdString();
}

// A table's heading rows stand again at the top of every page it goes on over, and go on with the first
// row under them rather than stand alone at the foot of a page.
TEST(VPDocumento, ATableGoingOnOverPagesHasItsHeadingRowsAtTheTopOfEachPage)
{
    struct Caso
    {
        const char *nome;
        // The headings take two rows, 800 twips. With 1300 left, one row more ends at 1200 and
        // fits, and a second would need 1600. With 1000 left not even the first row fits, so the
        // headings go to the next page with it.
        double sopraIlFondo; // where the table starts, above the body's end
        QStringList pagina1, pagina2;
    };
    const QStringList intestazione{QStringLiteral("N."), QStringLiteral("Ambi"), QStringLiteral("AMBO")};
    const Caso casi[] = {
        {"the headings and a row fit the first page", 1300, intestazione + QStringList{"1"},
         intestazione + QStringList{"2", "3", "4", "5"}},
        {"only the headings fit it", 1000, {}, intestazione + QStringList{"1", "2", "3", "4", "5"}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        VPDocumento d;
        d.StartDoc();
        // FondoCorpo is where the body ends, and measuring back from it fixes the room left for
        // the table whatever the paper.
        d.setCurrentY(d.FondoCorpo() - c.sopraIlFondo);
        d.StartTable();
        d.setTableCell(VP::Colonne, 2);
        d.setTableCell(VP::Righe, 7);
        d.setTableCell(VP::AltezzaRiga, 400);
        // A negative count is refused and the call reports it.
        EXPECT_FALSE(d.setTableCell(VP::RigheIntestazione, -1));
        // A cell of the first row spans the second, which the headings then take in.
        ASSERT_TRUE(d.setTableCell(VP::RigheIntestazione, 1));
        // The count reads back as given. The span that joins row 2 to the headings is set only
        // afterwards.
        EXPECT_EQ(d.TableCell(VP::RigheIntestazione).toInt(), 1);
        d.setTableCell(VP::SpanRighe, VP::cella(1, 1), 2);
        d.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("N."));
        d.setTableCell(VP::Testo, VP::cella(1, 2), QStringLiteral("Ambi"));
        d.setTableCell(VP::Testo, VP::cella(2, 2), QStringLiteral("AMBO"));
        for (int r = 1; r <= 5; ++r)
            d.setTableCell(VP::Testo, VP::cella(r + 2, 1), QString::number(r));
        d.EndTable();
        d.EndDoc();
        ASSERT_EQ(d.PageCount(), 2);
        EXPECT_EQ(testiPagina(d, 1), c.pagina1);
        EXPECT_EQ(testiPagina(d, 2), c.pagina2);
        // The three heading texts occupy two rows, so the rows on page 2 are one fewer than its
        // texts. In the first case 7 texts mean 6 rows, 2400 twips. In the second 8 texts mean 7
        // rows, 2800.
        EXPECT_DOUBLE_EQ(d.CurrentY(), d.MarginTop() + 400 * double(c.pagina2.size() - 1));
    }
}

// A word wider than its cell is drawn whole, in the largest type down to half the cell's own in which it
// fits; words that fit one by one wrap between them in the cell's own type; only a word too wide even at
// half the type is broken.
TEST(VPDocumento, AWordWiderThanItsCellShrinksRatherThanBreak)
{
    VPDocumento d;
    d.StartDoc();
    d.StartTable();
    d.setTableCell(VP::Colonne, 3);
    d.setTableCell(VP::Righe, 1);
    // 900 twips less 50 on each side leave 800 for the text of columns 1 and 3, and 1700 for that
    // of column 2.
    d.setTableCell(VP::LarghezzaColonna, VP::colonna(1), 900);
    d.setTableCell(VP::LarghezzaColonna, VP::colonna(2), 1800);
    d.setTableCell(VP::LarghezzaColonna, VP::colonna(3), 900);
    d.setTableCell(VP::DimensioneFont, 12);
    d.setTableCell(VP::Grassetto, true);
    d.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("FREQUENZA"));
    d.setTableCell(VP::Testo, VP::cella(1, 2), QStringLiteral("RITARDO MASSIMO"));
    d.setTableCell(VP::Testo, VP::cella(1, 3), QStringLiteral("SUPERCALIFRAGILISTICHESPIRALIDOSO"));
    d.EndTable();
    d.EndDoc();
    struct Disegnato
    {
        QString testo;
        float punti;
    };
    std::vector<Disegnato> testi;
    // A text element does not hold its type size. Its risorsa leads to the registered font, and
    // that is where a shrunk size shows.
    for (const VPElemento &e : d.pagine()[0].elementi)
        if (e.tipo == VPElemento::Testo)
            testi.push_back({e.testo, d.fontRegistrato(e.risorsa).dimensione});
    ASSERT_EQ(testi.size(), 3u);
    EXPECT_EQ(testi[0].testo, QStringLiteral("FREQUENZA"));
    // Shrunk from 12 points but not below 6, half the size of the cell's own type.
    EXPECT_LT(testi[0].punti, 12.0f);
    EXPECT_GE(testi[0].punti, 6.0f);
    // Measured in bold like the cell, since a regular font would give a different width and the
    // check would prove nothing.
    VPStileFont ridotto{QStringLiteral("Arial"), testi[0].punti, true};
    EXPECT_LE(VPMisureFont(ridotto).larghezza(QStringLiteral("FREQUENZA")),
              900 - 2 * VPTabella::MargineOrizzontale);
    // Half a point more must no longer fit, so the size chosen is within half a point of the
    // largest possible one.
    ridotto.dimensione += 0.5f;
    EXPECT_GT(VPMisureFont(ridotto).larghezza(QStringLiteral("FREQUENZA")),
              900 - 2 * VPTabella::MargineOrizzontale)
        << "not the largest type it fits in";
    // Each word fits the 1700 twips alone, so the cell breaks at the space and keeps its 12
    // points.
    EXPECT_EQ(testi[1].testo, QStringLiteral("RITARDO\nMASSIMO"));
    EXPECT_EQ(testi[1].punti, 12.0f);
    // Even at 6 points this word exceeds 800 twips, so it is broken, and at the full 12 points
    // rather than the reduced size.
    EXPECT_GT(testi[2].testo.count(QLatin1Char('\n')), 0);
    EXPECT_EQ(testi[2].punti, 12.0f);
}

TEST(VPDocumento, TextRunsAcrossPagesAndLeavesThePositionBelowIt)
{
    VPDocumento d;
    d.StartDoc();
    const double riga = interlinea(d.font());
    // The cast drops the fraction, since a line that does not fit whole belongs to the next page.
    const int perPagina = int((d.PageHeight() - d.MarginTop() - d.MarginBottom()) / riga);
    QStringList testo;
    // Three lines more than a page holds, so the second page must contain exactly those three.
    for (int i = 1; i <= perPagina + 3; ++i)
        testo.append(QStringLiteral("riga %1").arg(i));
    d.Text(testo.join(u'\n'));
    d.EndDoc();
    ASSERT_EQ(d.PageCount(), 2);
    // Running text records each line as an element of its own, unlike a table cell, whose lines
    // share one element. The number of texts is therefore the number of lines.
    EXPECT_EQ(testiPagina(d, 1).size(), perPagina);
    EXPECT_EQ(testiPagina(d, 2).first(), QStringLiteral("riga %1").arg(perPagina + 1));
    EXPECT_NEAR(d.CurrentY(), d.MarginTop() + 3 * riga, 0.01);
    EXPECT_DOUBLE_EQ(d.CurrentX(), d.MarginLeft());
}

TEST(VPDocumento, HeaderAndFooterHaveThreePartsPageNumbersAndSecondLines)
{
    VPDocumento d;
    // Bars separate the left, centre and right parts, and %d becomes the page number. The empty
    // centre part records no element.
    d.setHeader(QStringLiteral("Titolo||Pagina %d"));
    d.setFooter(QStringLiteral("|Avviso\nsito.example|"));
    d.StartDoc();
    d.Text(QStringLiteral("corpo"));
    // Page 2 gets no body text, so its three texts are the two header parts and the footer.
    d.NewPage();
    d.EndDoc();
    ASSERT_EQ(d.PageCount(), 2);
    const QStringList testi = righe(d, 2, QStringLiteral("testo"));
    ASSERT_EQ(testi.size(), 3);
    // The a= figure in the recording is the alignment of the part: 6 for the left one, 8 for the
    // right one and 1 for the centre.
    EXPECT_TRUE(testi[0].contains(QStringLiteral(" a=6 ")) &&
                testi[0].endsWith(QStringLiteral("\"Titolo\"")));
    EXPECT_TRUE(testi[1].contains(QStringLiteral(" a=8 ")) &&
                testi[1].endsWith(QStringLiteral("\"Pagina 2\"")));
    // A line end inside a text is recorded as a backslash and an n. That keeps every element on
    // one line, as the splitting in righe requires.
    EXPECT_TRUE(testi[2].contains(QStringLiteral(" a=1 ")) &&
                testi[2].endsWith(QStringLiteral("\"Avviso\\nsito.example\"")));
    // The header sits above the top margin, the footer below the bottom one, in the header font.
    const VPElemento &titolo = d.pagine()[1].elementi[0];
    // The header parts are recorded before the page's other elements and the footer last, so index
    // 0 is the title and index 2 the notice.
    EXPECT_LE(titolo.y + titolo.h, d.MarginTop());
    EXPECT_EQ(d.fontRegistrato(titolo.risorsa).dimensione, d.HdrFontSize());
    EXPECT_GE(d.pagine()[1].elementi[2].y, d.PageHeight() - d.MarginBottom());
}

// A footer taller than the bottom margin leaves (a small margin, a long notice on a narrow page):
// it wraps whole, stays on the paper, and text, tables and the page rule end above it on every page.
TEST(VPDocumento, AFooterTallerThanTheMarginRaisesTheBodysEnd)
{
    VPDocumento d;
    ASSERT_TRUE(d.setPaperSize(QPageSize::A5));
    // 300 twips cannot hold a notice of three lines or more, so the body's end has to rise above
    // the bottom margin.
    ASSERT_TRUE(d.setMarginBottom(300));
    const QString avviso = QStringLiteral("Questo avviso deve essere letto per intero su ogni pagina "
                                          "anche quando la pagina è stretta e il margine basso è piccolo");
    d.setFooter(QStringLiteral("|") + avviso + QStringLiteral("\r\nPagina %d|"));
    d.setStilePagina(VP::PaginaConRighe);
    d.StartDoc();
    QStringList testo;
    for (int i = 1; i <= 60; ++i)
        testo.append(QStringLiteral("riga %1").arg(i));
    d.Text(testo.join(u'\n'));
    d.StartTable();
    d.setTableCell(VP::Colonne, 1);
    d.setTableCell(VP::Righe, 40);
    // 40 rows of 300 make 12000 twips, more than the height of an A5 sheet, so the table must
    // break across pages too.
    d.setTableCell(VP::AltezzaRiga, 300);
    d.EndTable();
    d.EndDoc();
    ASSERT_GE(d.PageCount(), 3);
    // The footer is set in the header's font, so its height is counted in lines of that font and
    // not of the body's.
    const double riga = interlinea(d.fontIntestazione());
    for (int n = 1; n <= d.PageCount(); ++n) {
        const std::vector<VPElemento> &elementi = d.pagine()[size_t(n) - 1].elementi;
        const auto piede = std::find_if(elementi.begin(), elementi.end(), [](const VPElemento &e) {
            return e.tipo == VPElemento::Testo && e.testo.startsWith(QStringLiteral("Questo"));
        });
        // The search may find nothing, and every check below dereferences the result, so the test
        // stops here in that case.
        ASSERT_NE(piede, elementi.end()) << "page " << n;
        const QStringList righePiede = piede->testo.split(u'\n');
        EXPECT_GE(righePiede.size(), 3) << piede->testo.toStdString();
        // Joining the lines with spaces must give back the notice and the page number: wrapping
        // may turn a space into a line end but must not lose a word.
        EXPECT_EQ(righePiede.join(u' '), avviso + QStringLiteral(" Pagina %1").arg(n));
        EXPECT_NEAR(piede->h, righePiede.size() * riga, 0.5);
        EXPECT_GT(piede->h, d.MarginBottom()) << "the case needs a footer taller than the margin";
        EXPECT_LE(piede->y + piede->h, d.PageHeight());
        bool corpo = false;
        for (const VPElemento &e : elementi) {
            // The footer is told apart by address, because comparing it with its own top would
            // fail.
            if (&e == &*piede)
                continue;
            // A line of text, or a table's upright rule.
            corpo = corpo || e.tipo == VPElemento::Testo || (e.tipo == VPElemento::Linea && e.w == 0);
            // The larger of the two ends is the lower one, even for an element recorded with a
            // negative height.
            EXPECT_LE(std::max(e.y, e.y + e.h), piede->y)
                << "page " << n << ": " << e.testo.toStdString() << " at " << e.y << " reaches the footer";
        }
        EXPECT_TRUE(corpo) << "page " << n;
        // The text's last line on the first page stands close above the footer: the room is
        // used, not cut short.
        if (n == 1) {
            double basso = 0;
            for (const VPElemento &e : elementi)
                if (e.tipo == VPElemento::Testo && e.testo.startsWith(QStringLiteral("riga")))
                    basso = std::max(basso, double(e.y + e.h));
            // The gap between the last text line and the footer must be less than one body line
            // plus 200 twips. A larger gap would mean that another line could have stood there.
            EXPECT_GT(basso, piede->y - 200 - interlinea(d.font()));
        }
    }
}

// A row given a height (a report sharing out the rest of its page among its rows) is that high
// where what it holds fits, and grows to its text where the text would not: on a small page the rows
// take the room their text needs and the table goes on over the next page, never a row's text on
// the next one's. A picture shrinks to the row instead.
TEST(VPDocumento, ARowGivenAHeightTooSmallForItsTextGrowsToIt)
{
    // Height of a line in 20-point type. The cell's row needs this plus the usual 40 twips.
    const double grande = interlinea(VPStileFont{QStringLiteral("Arial"), 20});
    const double riga = interlinea(VPStileFont{});
    struct Caso
    {
        const char *nome;
        double altezza; // given to every row
        std::function<void(VPDocumento &)> celle;
        std::vector<double> attese; // the rows' heights read back
    };
    // In the last case the text spans both rows and needs three lines plus 40. Row 1 keeps its 100
    // and the last row of the span takes the rest. If a line were 230 twips, the need would be 730
    // and the rows would read 100 and 630.
    const Caso casi[] = {
        {"a text in a row high enough",
         1000,
         [](VPDocumento &d) { d.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("uno")); },
         {1000, 1000}},
        {"a large text in a low row",
         100,
         [](VPDocumento &d) {
             d.setTableCell(VP::DimensioneFont, VP::cella(1, 1), 20);
             d.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("uno"));
         },
         {grande + 40, 100}},
        {"a picture in a low row",
         100,
         [](VPDocumento &d) {
             // Far larger than a row of 100 twips, yet the row must stay at 100, since a picture
             // can be scaled down and text cannot.
             QImage immagine(400, 400, QImage::Format_RGB32);
             immagine.fill(Qt::red);
             d.setTableCell(VP::Immagine, VP::cella(2, 1), immagine);
         },
         {100, 100}},
        {"three lines over two low rows",
         100,
         [](VPDocumento &d) {
             d.setTableCell(VP::SpanRighe, VP::cella(1, 2), 2);
             d.setTableCell(VP::Testo, VP::cella(1, 2), QStringLiteral("a\nb\nc"));
         },
         {100, 3 * riga + 40 - 100}},
    };
    for (const Caso &c : casi) {
        VPDocumento d;
        d.StartDoc();
        d.StartTable();
        d.setTableCell(VP::Colonne, 2);
        d.setTableCell(VP::Righe, 2);
        // The height is given to all rows before the cells are filled, so it is the later contents
        // that make a row grow.
        d.setTableCell(VP::AltezzaRiga, c.altezza);
        c.celle(d);
        for (int r = 1; r <= 2; ++r)
            EXPECT_NEAR(d.TableCell(VP::AltezzaRiga, VP::riga(r)).toDouble(), c.attese[size_t(r) - 1], 0.01)
                << c.nome << ", row " << r;
        d.EndTable();
        d.EndDoc();
    }

    // The archive's report of 21 rows on the rest of an A5 landscape page: each row a share of the
    // room too small for its 18-point numbers.
    VPDocumento d;
    ASSERT_TRUE(d.setPaperSize(QPageSize::A5));
    ASSERT_TRUE(d.setOrientation(VP::Orizzontale));
    d.StartDoc();
    d.setCurrentY(3500);
    // Shares out what is left of the body, less 100 twips, among 21 rows. With a bottom margin of
    // 1440 on a sheet about 8390 high, each gets some 160 twips, while 18-point type alone is 360.
    const double quota = (d.FondoCorpo() - d.CurrentY() - 100) / 21;
    d.StartTable();
    d.setTableCell(VP::Colonne, 2);
    d.setTableCell(VP::Righe, 21);
    d.setTableCell(VP::AltezzaRiga, quota);
    d.setTableCell(VP::DimensioneFont, 18);
    for (int r = 1; r <= 21; ++r)
        d.setTableCell(VP::Testo, VP::cella(r, 1), QString::number(r));
    d.EndTable();
    d.EndDoc();
    // Confirms the premise: if the share were high enough for a line, the checks below would pass
    // without any row having grown.
    ASSERT_LT(quota, interlinea(VPStileFont{QStringLiteral("Arial"), 18}));
    ASSERT_GE(d.PageCount(), 2);
    QStringList righeLette;
    for (int n = 1; n <= d.PageCount(); ++n) {
        // Lower edge of the previous text on the page. It starts from 0 on each page, and each
        // text must begin at or below it, so no number overlaps the one above.
        double sotto = 0;
        for (const VPElemento &e : d.pagine()[size_t(n) - 1].elementi) {
            if (e.tipo != VPElemento::Testo)
                continue;
            righeLette.append(e.testo);
            // The text area must be at least one line of its own font. The 0.01 absorbs rounding.
            EXPECT_GE(e.h, interlinea(d.fontRegistrato(e.risorsa)) - 0.01) << e.testo.toStdString();
            EXPECT_GE(e.y, sotto) << e.testo.toStdString() << " runs into the row above";
            EXPECT_LE(e.y + e.h, d.FondoCorpo() + 0.01) << e.testo.toStdString();
            sotto = e.y + e.h;
        }
    }
    QStringList attese;
    for (int r = 1; r <= 21; ++r)
        attese.append(QString::number(r));
    // Comparing the full sequence shows that no row was lost, repeated or put out of order where
    // the table passed to another page.
    EXPECT_EQ(righeLette, attese);
}

// Laid out for a printer that cannot print near the paper's edges, a page keeps every part within
// what it prints: the body within margins at least the printer's, the header and the footer between
// the body and the printer's edge, the body giving them room where the margins do not, and the page's
// rules, with no header or footer too. Laid out for a PDF file, the same page keeps to the paper, and
// passes what a printer with wide edges prints.
TEST(VPDocumento, APageLaidOutForAPrinterKeepsWithinWhatItPrints)
{
    const QString avviso =
        QStringLiteral("( 18 + ) Il gioco è vietato ai minori di 18 anni e può causare "
                       "dipendenza patologica: non esagerare ( 18 + )\nConsulta il sito "
                       "www.adm.gov.it per le probabilità di vincita ed ulteriori "
                       "informazioni.\nOmbracolino Corvalindo 2.0\nhttps://www.ombracolino.it/");
    struct Caso
    {
        const char *nome;
        QPageSize::PageSizeId carta;
        double margine;      // every margin of the page set-up
        // QMarginsF takes left, top, right and bottom, so {360, 720, 360, 720} means 360 at the
        // sides and 720 above and below.
        QMarginsF stampante; // where the printer does not print
        bool comeSuFile;     // the page is the same as for a PDF file
        bool bordi = true;   // a header and a footer
    };
    // The third printer's edges of 100 lie outside everything on the page, so its layout equals
    // the PDF's. In the others the footer, the margins or the page's rules have to move inwards.
    const Caso casi[] = {
        {"A5, the footer's notice on six lines", QPageSize::A5, 1440, {360, 720, 360, 720}, false},
        {"A4, margins narrower than the printer's", QPageSize::A4, 200, {360, 720, 360, 720}, false},
        {"A4, a printer that prints near the edges", QPageSize::A4, 1440, {100, 100, 100, 100}, true},
        {"A4, no header or footer, the printer's edges at the margins",
         QPageSize::A4,
         1440,
         {1440, 1440, 1440, 1440},
         false,
         false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Builds the same content for a printer's edges or, with empty ones, for a file. The
        // lambda returns nothing because the ASSERT macros leave through a plain return, and that
        // ends the lambda only, not the test.
        const auto costruisci = [&c, &avviso](VPDocumento &d, const QMarginsF &stampante) {
            ASSERT_TRUE(d.setPaperSize(c.carta));
            // Goes through pointers to the four margin setters, so each side gets the same value.
            for (auto imposta : {&VPDocumento::setMarginLeft, &VPDocumento::setMarginRight,
                                 &VPDocumento::setMarginTop, &VPDocumento::setMarginBottom})
                ASSERT_TRUE((d.*imposta)(c.margine));
            d.setMarginiStampante(stampante);
            if (c.bordi) {
                d.setHeader(QStringLiteral("Prospetto sistema: Prova||Pagina %d di 2"));
                d.setFooter(QStringLiteral("|") + avviso + QStringLiteral("|"));
            }
            d.setStilePagina(VP::PaginaConRighe);
            d.StartDoc();
            QStringList testo;
            for (int i = 1; i <= 90; ++i)
                testo.append(QStringLiteral("riga %1").arg(i));
            d.Text(testo.join(u'\n'));
            d.EndDoc();
        };
        VPDocumento d;
        costruisci(d, c.stampante);
        // The margin in force is the larger of the two: with a set-up of 200 and edges of 360 and
        // 720, the left margin becomes 360 and the bottom one 720.
        EXPECT_DOUBLE_EQ(d.MarginLeft(), std::max(c.margine, c.stampante.left()));
        EXPECT_DOUBLE_EQ(d.MarginBottom(), std::max(c.margine, c.stampante.bottom()));
        ASSERT_GE(d.PageCount(), 2);
        // The paper less the edges the printer leaves blank. Everything recorded on the page must
        // lie in this rectangle.
        const QRectF stampabile = QRectF(0, 0, d.PageWidth(), d.PageHeight()).marginsRemoved(c.stampante);
        for (int n = 1; n <= d.PageCount(); ++n) {
            const VPElemento *intestazione = nullptr, *piede = nullptr;
            // Start from the opposite ends of the page, so that the first body line found replaces
            // both.
            double altoCorpo = d.PageHeight(), bassoCorpo = 0;
            for (const VPElemento &e : d.pagine()[size_t(n) - 1].elementi) {
                const QRectF r = QRectF(e.x, e.y, e.w, e.h).normalized();
                // The two corners are tested instead of the rectangle because QRectF::contains
                // refuses one without width or height, and that is the shape of a ruled line.
                EXPECT_TRUE(stampabile.contains(r.topLeft()) && stampabile.contains(r.bottomRight()))
                    << "page " << n << ": " << e.x << "," << e.y << " " << e.w << "x" << e.h << " "
                    << e.testo.toStdString();
                if (e.tipo != VPElemento::Testo)
                    continue;
                if (e.testo.startsWith(QStringLiteral("Prospetto")))
                    intestazione = &e;
                else if (e.testo.startsWith(QStringLiteral("( 18")))
                    piede = &e;
                else if (e.testo.startsWith(QStringLiteral("riga"))) {
                    altoCorpo = std::min(altoCorpo, double(e.y));
                    bassoCorpo = std::max(bassoCorpo, double(e.y + e.h));
                    EXPECT_GE(e.x, c.stampante.left());
                }
            }
            // Without header and footer there is nothing to place around the body, and the check
            // against the printable area has already been made.
            if (!c.bordi)
                continue;
            ASSERT_TRUE(intestazione && piede) << "page " << n;
            EXPECT_LE(intestazione->y + intestazione->h, altoCorpo) << "page " << n;
            EXPECT_LE(bassoCorpo, piede->y) << "page " << n;
            // The notice wraps differently on each paper, so the texts are compared with line ends
            // and spaces made equal.
            EXPECT_EQ(comeSiLegge(piede->testo), comeSiLegge(avviso)) << "page " << n;
        }
        EXPECT_TRUE(d.entroMargini(c.stampante));
        VPDocumento pdf;
        costruisci(pdf, {});
        // With no edges to respect, the limit is the paper itself.
        EXPECT_TRUE(pdf.entroMargini({}));
        // The page made for a file fits a printer's area only where that printer's edges would not
        // have changed the layout. The comparison of the two recordings below must give the same
        // answer.
        EXPECT_EQ(pdf.entroMargini(c.stampante), c.comeSuFile);
        EXPECT_EQ(registrazione(pdf) == registrazione(d), c.comeSuFile);
    }
}

// Builds the same body twice, as a report does, with the page count after the first pass.
TEST(VPDocumento, TwoPassesGiveTheSamePagesAndPaginaNDiN)
{
    VPDocumento d;
    auto costruisci = [&d] {
        d.StartDoc();
        // Forty small tables, each with a row of five lines and a gap of 50 after it, place page
        // breaks at many different points, where a difference between passes would show.
        for (int t = 0; t < 40; ++t) {
            d.StartTable();
            d.setTableCell(VP::Colonne, 4);
            d.setTableCell(VP::Righe, 3);
            d.setTableCell(VP::Testo, VP::cella(2, 2), QStringLiteral("1\n2\n3\n4\n5"));
            d.EndTable();
            d.setCurrentY(d.CurrentY() + 50);
        }
        d.EndDoc();
    };
    d.setHeader(QStringLiteral("Prova||Pagina %d"));
    costruisci();
    const int n = d.PageCount();
    // With several pages the comparison covers breaks in the middle of the body and not just a
    // first and last page.
    ASSERT_GT(n, 2);
    std::vector<size_t> primi;
    for (const VPPagina &p : d.pagine())
        primi.push_back(p.elementi.size());
    // The document replaces %d on each page, while the total is plain text known only after the
    // first pass.
    d.setHeader(QStringLiteral("Prova||Pagina %d di ") + QString::number(n));
    costruisci();
    ASSERT_EQ(d.PageCount(), n);
    for (int p = 1; p <= n; ++p) {
        // Equal counts on every page show that the longer header did not shift the body. Otherwise
        // the total printed in it could be wrong.
        EXPECT_EQ(d.pagine()[size_t(p) - 1].elementi.size(), primi[size_t(p) - 1]);
        EXPECT_TRUE(testiPagina(d, p).contains(QStringLiteral("Pagina %1 di %2").arg(p).arg(n)));
    }
}

TEST(VPDocumento, RefusedSettingsKeepTheirValueAndTheRestGoesOn)
{
    VPDocumento d;
    // Each setter reports a refusal by returning false. The orientation and left margin read back
    // below still have their earlier values.
    EXPECT_FALSE(d.setDevice(QStringLiteral("Stampante che non esiste")));
    EXPECT_FALSE(d.setPaperSize(-3));
    EXPECT_FALSE(d.setOrientation(7));
    EXPECT_FALSE(d.setMarginLeft(-1));
    EXPECT_FALSE(d.setFontSize(0));
    EXPECT_EQ(d.Orientation(), VP::Verticale);
    EXPECT_DOUBLE_EQ(d.MarginLeft(), 1440);
    EXPECT_TRUE(d.setOrientation(VP::Orizzontale));
    // Turning the sheet exchanges the reported width and height, so later layout works with the
    // turned page.
    EXPECT_GT(d.PageWidth(), d.PageHeight());
    EXPECT_TRUE(d.setMarginLeft(720));
    EXPECT_DOUBLE_EQ(d.MarginLeft(), 720);
}

TEST(VPDocumento, PagesAreDrawnOnAnImage)
{
    VPDocumento d;
    d.setBrushColor(0x0000FF); // red in the low byte
    // Pen width 0 leaves the shapes without an outline, so their recorded lines end with the fill.
    d.setPenWidth(0);
    d.StartDoc();
    // The arguments are two opposite corners, not a corner and a size: 1440 to 2880 is recorded as
    // 1440x1440. The circle takes a centre and a radius, so 5000 and 500 are recorded as a box
    // from 4500, 1000 wide.
    d.DrawRectangle(1440, 1440, 2880, 2880);
    d.DrawCircle(5000, 5000, 500);
    // A null picture must not disturb the drawing of the other shapes, which is checked on the
    // image below.
    d.DrawPicture(QImage(), 0, 0, 10, 10);
    d.EndDoc();
    EXPECT_EQ(righe(d, 1, QStringLiteral("rettangolo")),
              QStringList{QStringLiteral("rettangolo 1440,1440 1440x1440 pieno #ff0000")});
    EXPECT_EQ(righe(d, 1, QStringLiteral("ellisse")),
              QStringList{QStringLiteral("ellisse 4500,4500 1000x1000 pieno #ff0000")});
    VPDisegno disegno(d);
    // At 72 dots per inch a pixel is 1440 / 72 = 20 twips.
    const QImage img = disegno.immagine(1, 72);
    EXPECT_EQ(img.size(), QSize(int(d.PageWidth() / 20), int(d.PageHeight() / 20)));
    // Pixel 108 is 2160 twips, the middle of the square. Pixel 250 is 5000, the centre of the
    // circle, and pixel 30 is 600, where nothing is drawn.
    EXPECT_EQ(QColor(img.pixel(108, 108)), QColor(Qt::red));
    EXPECT_EQ(QColor(img.pixel(250, 250)), QColor(Qt::red));
    EXPECT_EQ(QColor(img.pixel(30, 30)), QColor(Qt::white));
    EXPECT_TRUE(disegno.immagine(2, 72).pixel(1, 1) == QColor(Qt::white).rgb()); // no such page: blank
}

// A centred table is drawn where it was recorded, as the printer and the PDF draw it.
TEST(VPDocumento, ACentredTableIsDrawnWhereItWasRecorded)
{
    VPDocumento d;
    d.setTableBorder(VP::BordoNessuno);
    d.StartDoc();
    d.setCurrentY(2000);
    d.StartTable();
    d.setTableCell(VP::Colonne, 1);
    d.setTableCell(VP::Righe, 1);
    d.setTableCell(VP::LarghezzaColonna, 1400);
    d.setTableCell(VP::AltezzaRiga, 1400);
    d.setTableCell(VP::ColoreSfondo, 0x0000FF);
    d.setTableCell(VP::TabellaCentrata, true);
    d.EndTable();
    d.EndDoc();
    const QImage img = VPDisegno(d).immagine(1, 72); // 20 twips a pixel
    // Half the page width in pixels: PageWidth / 2 / 20. The left and right margins are equal by
    // default, so the middle between them is also the middle of the sheet.
    const int centro = int(d.PageWidth() / 40);
    // The cell is 1400 twips, 70 pixels, each way. It reaches 35 pixels to each side of the centre
    // and from pixel 100 to 170 down, so 135 is its middle row and 45 pixels sideways is just
    // outside.
    EXPECT_EQ(QColor(img.pixel(centro, 135)), QColor(Qt::red));
    EXPECT_EQ(QColor(img.pixel(centro - 45, 135)), QColor(Qt::white));
    EXPECT_EQ(QColor(img.pixel(centro + 45, 135)), QColor(Qt::white));
    EXPECT_EQ(QColor(img.pixel(75, 135)), QColor(Qt::white)); // the left margin stays empty
}

TEST(VPDocumento, SlipPrintingTurnsTextAndMovesThePageOrigin)
{
    VPDocumento d;
    d.setBrushColor(0x0000FF);
    d.setPenWidth(0);
    // Moves the whole page up and left by 1000 twips when it is drawn. The recorded coordinates
    // stay as given, and the shift is recorded on an origin line of its own.
    d.setSpostamentoOrigine(-1000, -1000);
    d.StartDoc();
    d.setCurrentX(2000);
    d.setCurrentY(3000);
    d.setTextAngle(900); // tenths of a degree
    const QString lungo = QStringLiteral("una descrizione che passerebbe il margine destro del foglio");
    d.Text(lungo);
    // Turned text moves the position down by one line, however long it is.
    EXPECT_NEAR(d.CurrentY(), 3000 + interlinea(d.font()), 0.01);
    // Recorded from 2440 to 3880, drawn from 1440 to 2880, that is pixels 72 to 144. Pixel 108 is
    // inside it. Pixel 150 is 3000 twips and would be red if the origin had not moved.
    d.DrawRectangle(2440, 2440, 3880, 3880);
    d.EndDoc();
    const QStringList testi = righe(d, 1, QStringLiteral("testo"));
    ASSERT_EQ(testi.size(), 1);
    EXPECT_TRUE(testi[0].startsWith(QStringLiteral("testo 2000,3000 ")));
    EXPECT_TRUE(testi[0].contains(QStringLiteral(" angolo=90 ")));
    EXPECT_TRUE(testi[0].endsWith(QLatin1Char('"') + lungo + QLatin1Char('"'))); // not broken
    EXPECT_TRUE(registrazione(d).contains(QStringLiteral("\norigine -1000,-1000\n")));
    const QImage img = VPDisegno(d).immagine(1, 72);
    EXPECT_EQ(QColor(img.pixel(108, 108)), QColor(Qt::red)); // drawn 1000 twips up and left
    EXPECT_EQ(QColor(img.pixel(150, 150)), QColor(Qt::white));
}

TEST(VPDocumento, FinishedPagesGoToTheirDestinationAndLeaveTheDocument)
{
    VPDocumento d;
    QList<int> consegnate;
    QList<qsizetype> elementi;
    // Called with a page number that starts from 1. During the call the page's elements are still
    // in the document, so this is the moment to read them.
    d.setDestinazionePagine([&](int p) {
        consegnate << p;
        elementi << qsizetype(d.pagine()[size_t(p) - 1].elementi.size());
    });
    d.setFooter(QStringLiteral("|Pagina %d|"));
    d.StartDoc();
    d.Text(QStringLiteral("uno"));
    d.NewPage();
    // Page 1 is delivered when the next page begins. The last page has no successor and is
    // delivered by EndDoc.
    EXPECT_EQ(consegnate, QList<int>{1});
    d.Text(QStringLiteral("due"));
    d.DrawCircle(2000, 2000, 100);
    d.EndDoc();
    EXPECT_EQ(consegnate, (QList<int>{1, 2}));
    // Page 1 holds a text and its footer, page 2 a text, a circle and its footer. The footer must
    // therefore be recorded before the page is handed over.
    EXPECT_EQ(elementi, (QList<qsizetype>{2, 3})) << "each page whole, its footer included";
    // Delivered pages still count, although their elements are gone.
    EXPECT_EQ(d.PageCount(), 2);
    // Capacity is checked rather than size because clearing a vector keeps its memory, and a long
    // print job would go on growing.
    for (const VPPagina &p : d.pagine())
        EXPECT_EQ(p.elementi.capacity(), 0u) << "nothing of a printed page stays in memory";
}

TEST(VPDocumento, ABoxOfNoHeightFitsItsLines)
{
    VPDocumento d;
    d.StartDoc();
    // The 0 is the box's height, which is then taken from the text: three lines, three times
    // TextHeight of one. The last argument asks for the frame, recorded before the text.
    d.TextBox(QStringLiteral("uno\ndue\ntre"), 1000, 1000, 4000, 0, true);
    d.EndDoc();
    const auto &el = d.pagine()[0].elementi;
    ASSERT_EQ(el.size(), 2u);
    EXPECT_EQ(el[0].tipo, VPElemento::Rettangolo);
    EXPECT_NEAR(el[0].h, 3 * d.TextHeight(QStringLiteral("x")), 0.01);
    EXPECT_FLOAT_EQ(el[1].h, el[0].h);
}

TEST(VPDocumento, AMarginIsRefusedOnlyWhenItLeavesNoRoomBesideTheOtherOne)
{
    VPDocumento d;
    ASSERT_TRUE(d.setPaperSize(QPageSize::A4));
    d.setMarginRight(1440);
    // The sheet is about 11900 twips wide, so 10000 on the left and 1440 on the right still leave
    // some 460 for printing.
    EXPECT_TRUE(d.setMarginLeft(10000)) << "a slip printer's margin passes the middle of the sheet";
    // This margin would meet the right one exactly and leave a width of zero, which is already too
    // little.
    EXPECT_FALSE(d.setMarginLeft(d.PageWidth() - 1440));
    EXPECT_DOUBLE_EQ(d.MarginLeft(), 10000);
    // The rule holds from either side: 2000 on the right with 10000 on the left makes 12000, more
    // than the sheet's width.
    EXPECT_FALSE(d.setMarginRight(2000));
    EXPECT_TRUE(d.setMarginTop(15000));
    EXPECT_FALSE(d.setMarginBottom(d.PageHeight() - 15000));
}

TEST(VPDocumento, ThePdfPrinterIsOneMorePrinterAndBinsMapToPaperSources)
{
    // The PDF printer comes last in the list of printers, and setDevice accepts it by name like an
    // installed one.
    EXPECT_EQ(VPStampantiConPdf().last(), stampantePdf());
    VPDocumento d;
    EXPECT_TRUE(d.setDevice(stampantePdf()));
    // Pairs bin numbers with Qt's paper sources. An empty sorgente marks a number that has no
    // counterpart.
    const struct
    {
        int cassetto;
        std::optional<QPrinter::PaperSource> sorgente;
    } casi[] = {{1, QPrinter::OnlyOne}, {2, QPrinter::Lower},     {4, QPrinter::Manual},
                {7, QPrinter::Auto},    {14, QPrinter::Cassette}, {15, QPrinter::FormSource},
                {0, std::nullopt},      {12, std::nullopt},       {260, std::nullopt}};
    for (const auto &c : casi) {
        EXPECT_EQ(VPSorgenteCarta(c.cassetto), c.sorgente) << c.cassetto;
        // The way back is checked only where a source exists. There the two functions must undo
        // each other.
        if (c.sorgente) {
            EXPECT_EQ(VPCassettoDaSorgente(*c.sorgente), c.cassetto) << c.cassetto;
        }
    }
    d.setPaperBin(4);
    d.setOrientation(VP::Orizzontale);
    QPrinter stampante;
    // Carries the document's device, paper and orientation over to the QPrinter. The PDF device
    // has to turn into Qt's PDF output format.
    VPDisegno::preparaStampante(stampante, d);
    EXPECT_EQ(stampante.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(stampante.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST(VPStampaProgressiva, PrintsEachPageAsItIsFinishedAndKeepsTheFirstFailure)
{
    QBuffer buffer;
    // The buffer is declared outside the inner block because it must outlive the writer that fills
    // it.
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    {
        VPDocumento d;
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(VPDisegno::layoutPagina(d));
        // Attached before StartDoc, so that page 1 already passes through it. Being declared last
        // it is also destroyed first, while the document and the writer it refers to still exist.
        VPStampaProgressiva stampa(d, pdf);
        d.StartDoc();
        for (int p = 1; p <= 3; ++p) {
            if (p > 1)
                d.NewPage();
            d.Text(QStringLiteral("Pagina %1").arg(p));
            // While page p is being written, the p - 1 before it have already been printed. The
            // last one follows at EndDoc, which brings the count to 3.
            EXPECT_EQ(stampa.pagineStampate(), p - 1);
        }
        d.EndDoc();
        EXPECT_TRUE(stampa.fine());
        EXPECT_EQ(stampa.pagineStampate(), 3);
    }
    // Read after the block, when the writer has been destroyed and the PDF is complete.
    EXPECT_TRUE(buffer.data().startsWith("%PDF"));

    VPDocumento d;
    // The folder does not exist, so the writer cannot start. The document is still built to its
    // end, and the failure comes out through fine() and errore().
    QPdfWriter pdf(QStringLiteral("/cartella-che-non-esiste/schedine.pdf"));
    VPStampaProgressiva stampa(d, pdf);
    d.StartDoc();
    d.Text(QStringLiteral("Pagina"));
    d.EndDoc();
    EXPECT_FALSE(stampa.fine());
    EXPECT_EQ(stampa.errore(), QStringLiteral("La stampante non accetta la stampa."));
}
