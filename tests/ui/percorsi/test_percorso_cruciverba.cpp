/*
 * Drives the crossword window from the menu through to its printouts and checks each output
 * against the numbers read off the screen. Handlers are queued on guardiano before the press that
 * opens their window, nested where one window opens from another, and they store what they see in
 * the locals at the top of the test. The comparisons follow once ricevitoria returns. The grid
 * read on screen, turned into records by linee, is the reference for the column file, the marks on
 * the slips and the rows of the report.
 */
#include "ColonneLette.h"
#include "Percorso.h"
#include "TestoIntero.h"

#include "support/TestoPdf.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <vector>

namespace {

// The grid's lines as the development takes them: rows, columns, then the main diagonal and the
// other one from the bottom-left cell up, each the set of its ten numbers.
std::vector<uint32_t> linee(const std::vector<std::vector<int>> &numeri)
{
    std::vector<uint32_t> uscita;
    // Takes a function from position 0..9 to the number there, so rows, columns and diagonals
    // share one way of building a record.
    const auto linea = [&](auto cella) {
        std::vector<int> dieci;
        for (int i = 0; i < 10; ++i)
            dieci.push_back(cella(i));
        // A record is a set of bits, so a number repeated in a line counts once; the test's check
        // for ten numbers relies on this.
        uscita.push_back(recordDi(dieci));
    };
    // The order is part of the result, which is compared with the file as a vector: rows are
    // entries 0 to 9, columns 10 to 19, the diagonals 20 and 21.
    for (int r = 0; r < 10; ++r)
        linea([&](int i) { return numeri[std::size_t(r)][std::size_t(i)]; });
    for (int c = 0; c < 10; ++c)
        linea([&](int i) { return numeri[std::size_t(i)][std::size_t(c)]; });
    linea([&](int i) { return numeri[std::size_t(i)][std::size_t(i)]; });
    // i = 0 reads row 9, column 0 and i = 9 reads row 0, column 9.
    linea([&](int i) { return numeri[std::size_t(9 - i)][std::size_t(i)]; });
    return uscita;
}

} // namespace

// Ricevitoria > Cruciverba & Figure: a 10 x 10 crossword with its two diagonals, "Completa",
// every number read whole in the grid, "Sviluppa", and from "Menu Stampa" the columns in one
// file, the slips to a PDF file and the system's report on paper.
TEST_F(Percorso, CruciverbaFromAGridWithDiagonalsToSlipsAndReport)
{
    const QString schedine = documenti().filePath(QStringLiteral("Schedine cruciverba.pdf"));
    const QString prospetto = documenti().filePath(QStringLiteral("Prospetto cruciverba.pdf"));
    const QString colonne = documenti().filePath(QStringLiteral("Cruciverba.Cvc"));
    QString sceltaTipo, sistemiOrizzontali, sistemiDiagonali, costo, titoloProspetto;
    // Sized in advance because the handler below assigns by index; a cell never reached stays 0.
    std::vector<std::vector<int>> numeri(10, std::vector<int>(10, 0));
    QStringList tagliati;
    guardiano.passante("QProgressDialog");

    guardiano.atteso("frmCruciverba", [&](QWidget &strumento) {
        guardiano.atteso("frmCruciverbaInserisci", [&](QWidget &tipo) {
            // The title and the five choices are joined before OK and nothing is changed, so one
            // comparison covers the state the dialog opens in.
            sceltaTipo = tipo.windowTitle();
            for (const char *lista : {"cboOriz", "cboVert", "cboSisOriz", "cboSisVert", "cboSisDiag"})
                sceltaTipo +=
                    QLatin1Char('|') + tipo.findChild<QComboBox *>(QLatin1String(lista))->currentText();
            premi(tipo, QStringLiteral("OK"));
        });
        auto *tipi = strumento.findChild<QComboBox *>(QStringLiteral("cboTipo"));
        ASSERT_NE(tipi, nullptr);
        // The type dialog's handler must already be queued here, and the labels read next describe
        // the system chosen through it.
        tasto(tipi, Qt::Key_C);
        sistemiOrizzontali = strumento.findChild<QLabel *>(QStringLiteral("lblOr1"))->text();
        sistemiDiagonali = strumento.findChild<QLabel *>(QStringLiteral("lblDi1"))->text();
        costo = strumento.findChild<QLabel *>(QStringLiteral("lblCosto"))->text();

        premi(strumento, QStringLiteral("Completa"));
        auto *griglia = strumento.findChild<QTableWidget *>(QStringLiteral("Matrici"));
        ASSERT_NE(griglia, nullptr);
        ASSERT_EQ(griglia->rowCount(), 10);
        ASSERT_EQ(griglia->columnCount(), 10);
        for (int r = 0; r < 10; ++r)
            for (int c = 0; c < 10; ++c) {
                const QTableWidgetItem *cella = griglia->item(r, c);
                // A failed ASSERT inside a handler returns from that lambda only; the test body
                // goes on.
                ASSERT_NE(cella, nullptr);
                numeri[std::size_t(r)][std::size_t(c)] = cella->text().toInt();
                // Cut texts are collected instead of asserted, so all the cells are still read and
                // one message reports them together.
                if (const TestoMisurato t = testoCella(*griglia, griglia->indexFromItem(cella)); !t.intero())
                    tagliati << QString::fromStdString(t.descrizione());
            }

        // Queued before "Sviluppa" is pressed, and inside it each window's handler comes before
        // its own button.
        guardiano.atteso("frmCruciverbaStampa", [&](QWidget &menu) {
            guardiano.atteso("QFileDialog", [&](QWidget &file) { scegliFile(file, colonne); });
            premi(menu, QStringLiteral("Salva Colonne file UNICO"));
            guardiano.atteso("frmStampaSchedine",
                             [&](QWidget &stampa) { schedineSuPdf(stampa, guardiano, schedine); });
            premi(menu, QStringLiteral("Stampa Schedine"));
            guardiano.atteso("frmAnteprima", [&](QWidget &anteprima) {
                titoloProspetto = anteprima.windowTitle();
                anteprimaSuPdf(anteprima, guardiano, prospetto);
            });
            premi(menu, QStringLiteral("Stampa Prospetto"));
            premi(menu, QStringLiteral("Esci"));
        });
        premi(strumento, QStringLiteral("Sviluppa"));
        premi(strumento, QStringLiteral("Esci"));
    });
    ricevitoria(QStringLiteral("Cruciverba & Figure"));

    EXPECT_EQ(sceltaTipo, "Selezione tipo CRUCIVERBA|10|10|INTEGRALI|INTEGRALI|INTEGRALI");
    EXPECT_EQ(sistemiOrizzontali, "10 Sistemi in ORIZZONTALE di 10 numeri.");
    EXPECT_EQ(sistemiDiagonali, "2 Sistemi in DIAGONALE di 10 numeri.");
    // 10 rows + 10 columns + 2 diagonals = 22 columns, the count that the file, the slips and the
    // cost share.
    EXPECT_EQ(costo, "COSTO SISTEMA: 22,00 Euro") << "22 columns at a unit each";
    EXPECT_TRUE(tagliati.isEmpty()) << tagliati.size() << " numbers cut short on screen: "
                                    << qPrintable(tagliati.mid(0, 3).join(QStringLiteral(" | ")));

    // The completed grid: ten different numbers of 1 to 20 in every row, column and diagonal.
    const std::vector<uint32_t> attese = linee(numeri);
    // With a number repeated, say 7 twice, the record gives back nine numbers and the line fails.
    for (std::size_t i = 0; i < attese.size(); ++i)
        EXPECT_EQ(numeriDi(attese[i]).size(), 10u) << "line " << i + 1 << " lacks a number";

    // The columns kept are those lines, in that order, one integral column each.
    const ColonneLette letto = leggiColonne(colonne);
    ASSERT_TRUE(letto.letto);
    // Vector equality checks the order and the number of columns as well as their content.
    EXPECT_EQ(letto.colonne, attese);
    EXPECT_EQ(letto.singole, 22);

    // A slip a line, then the summary coupon.
    EXPECT_EQ(paginePdf(schedine), 22 + 1);
    const QString testoSchedine = testoPdf(schedine);
    EXPECT_TRUE(testoSchedine.contains(QStringLiteral("Ombracolino-1,00-Cru1-22di22-")));
    EXPECT_TRUE(testoSchedine.contains(QStringLiteral("Numero schedine: 22")));
    // The first and last slips are checked against the first and last columns, the top row and the
    // rising diagonal, which ties slip order to file order.
    expectMarcheSchedina(schedine, 1, letto.colonne.front(), letto.coda());
    expectMarcheSchedina(schedine, 22, letto.colonne.back(), letto.coda());

    // The report: one page with the grid as the window showed it, row by row, and its systems.
    EXPECT_TRUE(titoloProspetto.startsWith(QStringLiteral("Cru1"))) << qPrintable(titoloProspetto);
    EXPECT_EQ(paginePdf(prospetto), 1);
    const QString report = testoPdf(prospetto);
    for (const std::vector<int> &riga : numeri) {
        QStringList celle;
        for (int n : riga)
            celle << QString::number(n);
        // Any run of white space may part the numbers, but the row must begin and end at white
        // space or at an end of the text, so a row starting with 1 is not found inside 11.
        EXPECT_TRUE(report.contains(QRegularExpression(
            QStringLiteral("(^|\\s)") + celle.join(QStringLiteral("\\s+")) + QStringLiteral("(\\s|$)"))))
            << qPrintable(celle.join(QLatin1Char(' '))) << "\n"
            << qPrintable(report);
    }
    // The euro sign takes several bytes in UTF-8, hence fromUtf8 rather than a Latin-1 conversion.
    for (const char *testo :
         {"Prospetto sistema: Cru1", "CRUCIVERBA 10 X 10 di 20 NUMERI",
          "2 sistemi DIAGONALI di 10 numeri INTEGRALI in decine", "COSTO SISTEMA 22,00 €"})
        EXPECT_TRUE(report.contains(QString::fromUtf8(testo))) << testo;

    esci();
}
