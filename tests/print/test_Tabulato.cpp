/*
 * Writes column files, prints them as numbered slips into a VPDocumento and reads back the texts,
 * lines and fonts of the pages. The columns come from colonnaProva, and the expected cells are
 * built from those same lists, so file and expectation cannot drift apart. A table is a row of
 * slip headings over a row of column cells: with a columns to a slip and b slips across, the texts
 * come in groups of b headings and a * b cells. Page texts are read once EndDoc has closed the
 * document.
 */
#include "FileColonneProva.h"

#include "core/PrompterScriptato.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/Tabulato.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The text expected in a printed cell: one number a line, then coda joined on as it is, so a coda
// must bring its own leading line break.
QString cella(const QList<int> &numeri, const QString &coda = {})
{
    QStringList t;
    for (int n : numeri)
        t.append(QString::number(n));
    return t.join(u'\n') + coda;
}

// One listing: its folder, its file and the document it prints into. The folder must be declared
// before the path, which is initialised from it; the folder and the file go away with the object.
struct Elenco
{
    QTemporaryDir cartella;
    QString percorso = cartella.filePath(QStringLiteral("Prova.Cvc"));
    VPDocumento vp;

    // The file is written before it is printed, with columns 1 to colonne in order. A slip takes a
    // columns and a table b slips; numerone 0 gives cells with no closing lines.
    void stampa(int colonne, int numerone, int a, int b, int stile = 0)
    {
        QList<QList<int>> c;
        for (int k = 1; k <= colonne; ++k)
            c.append(colonnaProva(k));
        scriviFileColonne(percorso, c, numerone);
        vp.StartDoc();
        StampaTabulato(percorso, vp, a, b, 6, stile, true);
        vp.EndDoc();
    }
};

} // namespace

TEST(Tabulato, TestoColonnaListsTheNumbersOneALine)
{
    EXPECT_EQ(TestoColonna(0, 0), QString());
    // Bit 0 is the lowest number of each half: bits 2, 6 and 9 of the first give 3, 7 and 10, bits
    // 0 and 9 of the second give 11 and 20.
    EXPECT_EQ(TestoColonna(0b1001000100, 0b1000000001), QStringLiteral("3\n7\n10\n11\n20"));
    EXPECT_EQ(TestoColonna(0xFFFF, 0),
              QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10")); // bits past 9 ignored
}

TEST(Tabulato, SlipsFillTablesLeftToRightAndTheLastTableStaysFullWidth)
{
    Elenco e;
    // Seven columns, two to a slip, make four slips; three slips fit across, so a second table
    // starts for slip 4 and is padded to six cells.
    e.stampa(7, 0, 2, 3);
    ASSERT_EQ(e.vp.PageCount(), 1);
    const QStringList testi = testiPagina(e.vp, 1);
    const QStringList attesi = {// first table: headings of slips 1 to 3, then columns 1 to 6
                                QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                cella(colonnaProva(1)), cella(colonnaProva(2)), cella(colonnaProva(3)),
                                cella(colonnaProva(4)), cella(colonnaProva(5)), cella(colonnaProva(6)),
                                // second table: slip 4 holds column 7 and a blank; slips 5 and 6 are blank
                                QStringLiteral("4"), QStringLiteral(" "), QStringLiteral(" "),
                                cella(colonnaProva(7)), QStringLiteral(" "), QStringLiteral(" "),
                                QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
    EXPECT_EQ(testi, attesi);
    // The heading of a slip spans its two columns: its box is two column widths wide.
    const double colonna = (e.vp.PageWidth() - e.vp.MarginLeft() - e.vp.MarginRight()) / 6;
    EXPECT_NEAR(e.vp.pagine()[0].elementi[0].w, 2 * colonna - 100, 1);
    EXPECT_NEAR(e.vp.pagine()[0].elementi[3].w, colonna - 100, 1);
    EXPECT_EQ(e.vp.TableBorder(), VP::BordoGriglia);
}

TEST(Tabulato, TheTrailerNumeroneClosesEveryColumnCellAndNoBlankOne)
{
    struct Caso
    {
        int numerone;
        QString coda;
    };
    const Caso casi[] = {
        {0, QString()}, {5, QStringLiteral("\n----\nN.5")}, {12, QStringLiteral("\n----\nN.12")}};
    for (const Caso &c : casi) {
        Elenco e;
        e.stampa(2, c.numerone, 1, 3);
        const QStringList testi = testiPagina(e.vp, 1);
        // Three headings and three cells: the cells start at index 3, and the third has no column
        // to show.
        ASSERT_EQ(testi.size(), 6) << c.numerone;
        EXPECT_EQ(testi[3], cella(colonnaProva(1), c.coda));
        EXPECT_EQ(testi[4], cella(colonnaProva(2), c.coda));
        EXPECT_EQ(testi[5], QStringLiteral(" "));
    }
}

TEST(Tabulato, CrosswordFilesHaveNoTrailerAndTakeTheGivenNumerone)
{
    Elenco e;
    scriviFileColonne(e.percorso, {colonnaProva(1), colonnaProva(2), colonnaProva(3)}, 0, false);
    e.vp.StartDoc();
    StampaTabulatoCruciverba(9, e.percorso, e.vp, 1, 3, 6, 0, true);
    e.vp.EndDoc();
    // Skips the three slip headings; the 9 in the cells comes from the call, as the file has none.
    EXPECT_EQ(testiPagina(e.vp, 1).mid(3),
              (QStringList{cella(colonnaProva(1), QStringLiteral("\n----\nN.9")),
                           cella(colonnaProva(2), QStringLiteral("\n----\nN.9")),
                           cella(colonnaProva(3), QStringLiteral("\n----\nN.9"))}));
}

TEST(Tabulato, StylesSetTheBorderAndTheSlipRules)
{
    struct Caso
    {
        int stile;
        int bordo;
        int lineeVerticali; // rules after slips in row 2, frame or grid lines included
        bool sottolineato;
    };
    // 15 slips of one column: style 2 puts a rule after columns 1 to 14 of row 2, not after 15.
    const Caso casi[] = {{0, VP::BordoGriglia, 16, false},
                         {1, VP::BordoCornice, 16, false},
                         {2, VP::BordoNessuno, 14, false},
                         {3, VP::BordoNessuno, 0, true}};
    for (const Caso &c : casi) {
        Elenco e;
        QList<QList<int>> colonne;
        for (int k = 1; k <= 15; ++k)
            colonne.append(colonnaProva(k));
        scriviFileColonne(e.percorso, colonne, 0);
        e.vp.StartDoc();
        // Set beforehand so that the grid border read after the call is known to come from the
        // call.
        e.vp.setTableBorder(99);
        StampaTabulato(e.percorso, e.vp, 1, 15, 6, c.stile, true);
        EXPECT_EQ(e.vp.TableBorder(), VP::BordoGriglia) << c.stile;
        e.vp.EndDoc();
        int verticali = 0, orizzontali = 0;
        for (const VPElemento &x : e.vp.pagine()[0].elementi)
            if (x.tipo == VPElemento::Linea)
                (x.w == 0 ? verticali : orizzontali)++;
        EXPECT_EQ(verticali, c.lineeVerticali) << c.stile;
        const bool regolaSopra = c.stile == 1 || c.stile == 2;
        // The table has two rows, so a grid has three horizontal lines. Style 1 also reaches
        // three, two from the frame and one added; style 2 has just the added one and style 3
        // none.
        EXPECT_EQ(orizzontali, c.bordo == VP::BordoGriglia   ? 3
                               : c.bordo == VP::BordoCornice ? 2 + regolaSopra
                                                             : int(regolaSopra))
            << c.stile;
        EXPECT_EQ(e.vp.fontRegistrato(e.vp.pagine()[0].elementi[0].risorsa).sottolineato, c.sottolineato);
    }
}

TEST(Tabulato, AFileWithNoColumnsPrintsNothing)
{
    Elenco e;
    e.vp.StartDoc();
    scriviFileColonne(e.percorso, {}, 4);
    // An unchanged vertical position shows that not even an empty table took up room.
    const double y = e.vp.CurrentY();
    StampaTabulato(e.percorso, e.vp, 1, 15, 6, 0, true);
    EXPECT_DOUBLE_EQ(e.vp.CurrentY(), y);
    e.vp.EndDoc();
    EXPECT_TRUE(e.vp.pagine()[0].elementi.empty());
}

TEST(Tabulato, AMissingFileShowsOneErrorAndTheDocumentGoesOn)
{
    PrompterScriptatoInstallato p;
    VPDocumento vp;
    vp.StartDoc();
    // A border other than the grid that a successful listing leaves, so a failed call that touched
    // it would show.
    vp.setTableBorder(VP::BordoCorniceRighe);
    StampaTabulato(QStringLiteral("/nessuna/cartella/Manca.Cvc"), vp, 1, 15, 6, 2, true);
    ASSERT_EQ(p.prompter.domande().size(), 1);
    EXPECT_EQ(p.prompter.domande()[0].testo, QStringLiteral("Impossibile trovare il file."));
    EXPECT_EQ(p.prompter.domande()[0].titolo, QStringLiteral("Errore!"));
    EXPECT_EQ(p.prompter.domande()[0].icona, Prompter::Critico);
    EXPECT_EQ(vp.TableBorder(), VP::BordoCorniceRighe);
    vp.Text(QStringLiteral("dopo"));
    vp.EndDoc();
    EXPECT_EQ(testiPagina(vp, 1), QStringList{QStringLiteral("dopo")});
}

TEST(Tabulato, TablesAreKeptWholeAcrossPages)
{
    Elenco e;
    // 600 columns, one to a slip and 15 slips across, make 40 tables, enough for more than two
    // pages.
    e.stampa(15 * 40, 0, 1, 15);
    ASSERT_GT(e.vp.PageCount(), 2);
    // Every page holds whole tables: a heading row for each cell row, 15 cells each.
    for (int p = 1; p <= e.vp.PageCount(); ++p)
        EXPECT_EQ(testiPagina(e.vp, p).size() % 30, 0) << p;
}
