#include "ColonneLette.h"
#include "Oracolo.h"
#include "Percorso.h"
#include "TestoIntero.h"

#include "support/TestoPdf.h"
#include "ui/main/frmMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

namespace {

// What the catalogue shows: the row the user set, and whatever does not read whole in it.
struct Catalogo
{
    QStringList riga;
    QStringList tagliate;
    bool intero = false;
};

// A double click on the catalogue row whose description starts so, as the user reads it; the
// row dialog that opens gets the systems and the shares typed in and "OK".
void impostaRiga(QWidget &strumento, Guardiano &guardiano, const QString &descrizione, const QString &sistemi,
                 const QString &quote, Catalogo &mostrato)
{
    auto *catalogo = strumento.findChild<QTableWidget *>(QStringLiteral("Matrici"));
    ASSERT_NE(catalogo, nullptr);
    QTableWidgetItem *riga = nullptr;
    for (int r = 0; r < catalogo->rowCount() && !riga; ++r)
        if (catalogo->item(r, 0) && catalogo->item(r, 0)->text().startsWith(descrizione))
            riga = catalogo->item(r, 0);
    ASSERT_NE(riga, nullptr) << "no catalogue row " << qPrintable(descrizione);
    guardiano.atteso("frmBancoInput", [&](QWidget &dialogo) {
        scrivi(dialogo.findChild<QLineEdit *>(QStringLiteral("txtQTA")), sistemi);
        scrivi(dialogo.findChild<QLineEdit *>(QStringLiteral("txtQuote")), quote);
        premi(dialogo, QStringLiteral("OK"));
    });
    doppioClicVoce(catalogo, catalogo->indexFromItem(riga));
    for (int c = 0; c < catalogo->columnCount(); ++c)
        mostrato.riga << catalogo->item(riga->row(), c)->text();
    mostrato.tagliate = celleTagliate(*catalogo);
    mostrato.intero = catalogo->horizontalScrollBar()->maximum() == 0;
}

// What the user asks of "Menu Stampa" after "Genera", and what the windows showed.
struct Generazione
{
    QString schedine;  // the PDF file of the slips
    QString colonne;   // the column file's name, one file a system beside it
    QString prospetto; // the PDF file of the report
    QString titoloMenu = {};
    QString titoloProspetto = {};
};

// "Genera" on the tool: in the print menu of that class, the slips to a PDF file, the columns one
// file per system, the report's preview printed to a PDF file from its own toolbar; then "Esci"
// from the menu and from the tool.
void generaEStampa(QWidget &strumento, Guardiano &guardiano, const char *classeMenu, Generazione &g)
{
    guardiano.atteso(classeMenu, [&](QWidget &menu) {
        g.titoloMenu = menu.windowTitle();
        guardiano.atteso("frmStampaSchedine",
                         [&](QWidget &stampa) { schedineSuPdf(stampa, guardiano, g.schedine); });
        premi(menu, QStringLiteral("Stampa Schedine"));
        guardiano.atteso("QFileDialog", [&](QWidget &file) { scegliFile(file, g.colonne); });
        premi(menu, QStringLiteral("Salva Colonne"));
        guardiano.atteso("frmAnteprima", [&](QWidget &anteprima) {
            g.titoloProspetto = anteprima.windowTitle();
            anteprimaSuPdf(anteprima, guardiano, g.prospetto);
        });
        premi(menu, QStringLiteral("Stampa Prospetto"));
        premi(menu, QStringLiteral("Esci"));
    });
    premi(strumento, QStringLiteral("Genera"));
    premi(strumento, QStringLiteral("Esci"));
}

// The catalogue row as set, and a catalogue that reads whole.
void expectCatalogo(const Catalogo &catalogo, const QStringList &quantita)
{
    EXPECT_EQ(catalogo.riga.mid(1), quantita);
    EXPECT_TRUE(catalogo.tagliate.isEmpty())
        << catalogo.tagliate.size()
        << " cells cut short in the catalogue: " << qPrintable(catalogo.tagliate.mid(0, 3).join(" | "));
    EXPECT_TRUE(catalogo.intero) << "the catalogue scrolls sideways";
}

// The generation report on paper: its pages numbered "Pagina 1 di N" for its N pages, and the
// catalogue row of the generated systems as the window showed it.
void expectProspetto(const QString &pdf, const QStringList &riga)
{
    const int pagine = paginePdf(pdf);
    EXPECT_GE(pagine, 1);
    const QString testo = testoPdf(pdf);
    EXPECT_TRUE(testo.contains(QStringLiteral("Pagina 1 di %1").arg(pagine))) << qPrintable(testo);
    QStringList parti;
    for (const QString &cella : riga)
        parti << QRegularExpression::escape(cella.trimmed());
    EXPECT_TRUE(testo.contains(QRegularExpression(parti.join(QStringLiteral("\\s+"))))) << qPrintable(testo);
}

} // namespace

// Ricevitoria > Ridotti Automatici: two systems of twelve numbers on the matrix of a nine with
// ten, in two shares each; "Genera", then from "Menu Stampa" the slips and coupons to a PDF
// file, the columns saved one file per system, and the generation's report.
TEST_F(Percorso, RidottiAutomaticiFromACatalogueRowToSlipsColumnsAndReport)
{
    Generazione g{documenti().filePath(QStringLiteral("Schedine automatici.pdf")),
                  documenti().filePath(QStringLiteral("Automatico.Cvc")),
                  documenti().filePath(QStringLiteral("Prospetto automatici.pdf"))};
    QString numeri;
    Catalogo catalogo;
    guardiano.passante("QProgressDialog");

    guardiano.atteso("frmRAuto", [&](QWidget &strumento) {
        numeri = strumento.findChild<QLabel *>(QStringLiteral("lblNumeri"))->text();
        impostaRiga(strumento, guardiano,
                    QStringLiteral("12 Numeri in Decine garanzia 1 Nove con 10 esatti Ridotto "),
                    QStringLiteral("2"), QStringLiteral("2"), catalogo);
        generaEStampa(strumento, guardiano, "frmRAutoStampa", g);
    });
    ricevitoria(QStringLiteral("Ridotti Automatici"));

    EXPECT_EQ(numeri, "20 Numeri");
    EXPECT_EQ(g.titoloMenu, "Menu Stampa");

    // Each system: twelve numbers of the forecast, developed on the matrix so that any ten of
    // them drawn give a nine.
    qsizetype colonne = 0;
    ColonneLette primo;
    for (int k = 1; k <= 2; ++k) {
        const QString percorso = documenti().filePath(QStringLiteral("Automatico_%1.Cvc").arg(k));
        const ColonneLette letto = leggiColonne(percorso);
        ASSERT_TRUE(letto.letto) << qPrintable(percorso);
        EXPECT_EQ(numeriDi(letto.pronostico).size(), 12u);
        EXPECT_EQ(letto.singole, int32_t(letto.colonne.size()));
        for (uint32_t c : letto.colonne)
            EXPECT_EQ(c & ~letto.pronostico, 0u) << "a number outside system " << k;
        for (uint32_t estratti : oracolo::sottoinsiemi(letto.pronostico, 10, 12))
            ASSERT_TRUE(oracolo::insiemeCoperto(estratti, letto.colonne, 9, 1)) << "system " << k;
        colonne += qsizetype(letto.colonne.size());
        if (k == 1)
            primo = letto;
    }
    EXPECT_FALSE(documenti().exists(QStringLiteral("Automatico_3.Cvc")));

    // A slip a column; a coupon for each of the two shares and the copy the shop displays.
    EXPECT_EQ(paginePdf(g.schedine), colonne + 2 * (2 + 1));
    const QString testoSchedine = testoPdf(g.schedine);
    EXPECT_TRUE(testoSchedine.contains(QStringLiteral("Ombracolino-1,00-SIS2-%1di%1-").arg(colonne / 2)));
    EXPECT_TRUE(testoSchedine.contains(QStringLiteral("SISTEMA N. 2")));
    EXPECT_TRUE(testoSchedine.contains(QStringLiteral("2 QUOTE da")));
    // The first system's slips come first, in the order of its columns.
    expectMarcheSchedina(g.schedine, 1, primo.colonne.front(), primo.coda());
    expectMarcheSchedina(g.schedine, int(primo.colonne.size()), primo.colonne.back(), primo.coda());

    // The row and the report price a system at a unit a column, and a share at half of that.
    const QString costo = QStringLiteral("%1,00 €").arg(colonne / 2);
    const QString quota =
        QLocale(QLocale::Italian, QLocale::Italy).toString(double(colonne / 2) / 2, 'f', 2) +
        QStringLiteral(" €");
    expectCatalogo(catalogo, (QStringList{costo, "2", "2", quota}));
    EXPECT_TRUE(g.titoloProspetto.startsWith(QStringLiteral("RAu1"))) << qPrintable(g.titoloProspetto);
    expectProspetto(g.prospetto, catalogo.riga);

    esci();
}

// Ricevitoria > Sistemi da Banco: three systems of one twelve-number play, in three shares each;
// "Genera", the slips and share slips to a PDF file, a column file per system, the report.
TEST_F(Percorso, SistemiDaBancoFromACatalogueRowToSlipsColumnsAndReport)
{
    Generazione g{documenti().filePath(QStringLiteral("Schedine banco.pdf")),
                  documenti().filePath(QStringLiteral("Banco.Cvc")),
                  documenti().filePath(QStringLiteral("Prospetto banco.pdf"))};
    Catalogo catalogo;
    guardiano.passante("QProgressDialog");

    guardiano.atteso("frmBanco", [&](QWidget &strumento) {
        impostaRiga(strumento, guardiano, QStringLiteral("Sistema TIPO : 12"), QStringLiteral("3"),
                    QStringLiteral("3"), catalogo);
        generaEStampa(strumento, guardiano, "frmBancoStampa", g);
    });
    ricevitoria(QStringLiteral("Sistemi da Banco"));

    // Each system is one play of twelve numbers, standing for 66 single columns.
    std::vector<ColonneLette> sistemi;
    for (int k = 1; k <= 3; ++k) {
        const QString percorso = documenti().filePath(QStringLiteral("Banco_%1.Cvc").arg(k));
        const ColonneLette letto = leggiColonne(percorso);
        ASSERT_TRUE(letto.letto) << qPrintable(percorso);
        ASSERT_EQ(letto.colonne.size(), 1u) << k;
        EXPECT_EQ(numeriDi(letto.colonne.front()).size(), 12u) << k;
        EXPECT_EQ(letto.pronostico, letto.colonne.front()) << k;
        EXPECT_EQ(letto.singole, 66) << k;
        EXPECT_EQ(letto.accorpato, 1) << k;
        sistemi.push_back(letto);
    }
    EXPECT_FALSE(documenti().exists(QStringLiteral("Banco_4.Cvc")));

    // Per system: its slip, a share slip for each of the three shares and the displayed copy.
    EXPECT_EQ(paginePdf(g.schedine), 3 * (1 + 3 + 1));
    const QString testoSchedine = testoPdf(g.schedine);
    EXPECT_TRUE(testoSchedine.contains(QStringLiteral("Ombracolino-66,00-SIS3-")));
    EXPECT_TRUE(testoSchedine.contains(QStringLiteral("3 QUOTE-SIS.3")));
    // Each system's slip opens its pages: its one play of twelve numbers on one slip.
    for (std::size_t k = 0; k < sistemi.size(); ++k)
        expectMarcheSchedina(g.schedine, int(1 + k * 5), sistemi[k].colonne.front(), sistemi[k].coda());

    expectCatalogo(catalogo, (QStringList{"66,00 €", "3", "3", "22,00 €"}));
    EXPECT_TRUE(g.titoloProspetto.startsWith(QStringLiteral("Ban1"))) << qPrintable(g.titoloProspetto);
    expectProspetto(g.prospetto, catalogo.riga);

    esci();
}
