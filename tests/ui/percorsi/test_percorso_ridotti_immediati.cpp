#include "ColonneLette.h"
#include "Oracolo.h"
#include "Percorso.h"
#include "TestoIntero.h"

#include "engine/forms/GrigliaPronostico.h"
#include "support/TestoPdf.h"
#include "ui/main/frmMain.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

namespace {

// A save dialog that proposes the system's name: the name typed bare, as proposed, and Enter; the
// folder it saves into is noted.
Guardiano::Azione salvaComeProposto(QString &proposto, QString &cartella)
{
    return [&proposto, &cartella](QWidget &d) {
        auto *file = qobject_cast<QFileDialog *>(&d);
        ASSERT_NE(file, nullptr);
        proposto = d.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        cartella = file->directory().path();
        scegliFile(d, QStringLiteral("Rid1"));
    };
}

// Twelve numbers typed on the grid of the Ridotti Immediati window, and the shipped matrix that
// guarantees a nine with ten right chosen by a click on its row.
void dodiciNumeriEUnaMatrice(QWidget &ridotti)
{
    auto *griglia = ridotti.findChild<GrigliaPronostico *>(QStringLiteral("Griglia"));
    ASSERT_NE(griglia, nullptr);
    for (int n = 1; n <= 12; ++n)
        digita(griglia, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    auto *lista = ridotti.findChild<QTableWidget *>(QStringLiteral("grdMatrici"));
    ASSERT_NE(lista, nullptr);
    const QList<QTableWidgetItem *> righe =
        lista->findItems(QStringLiteral("1 Nove con 10 Numeri"), Qt::MatchExactly);
    ASSERT_FALSE(righe.isEmpty()) << "the shipped library offers no nine with ten for 12 numbers";
    scegliIndice(lista, lista->indexFromItem(righe.first()));
}

} // namespace

// Ricevitoria > Ridotti Immediati: twelve numbers typed on the grid, the shipped matrix that
// guarantees a nine with ten right, "Esegui Ridotto", its slips and coupon printed to a PDF file
// and the system and its columns saved under the name the menu proposes, typed bare; both are
// found again by the dialogs that open such files.
TEST_F(Percorso, RidottiImmediatiFromTwelveNumbersToSlipsAndColumns)
{
    const QString pdf = documenti().filePath(QStringLiteral("Schedine ridotto.pdf"));
    QString propostoSistema, cartellaSistema, propostoColonne, cartellaColonne;
    QString conteggi, dettaglio, titoloMenu, garanzia, schedine, costo;
    QStringList tagliate;
    bool listaIntera = false;
    // The job's progress shows while the slips are printed.
    guardiano.passante("QProgressDialog");

    guardiano.atteso("frmRidotti", [&](QWidget &ridotti) {
        auto *griglia = ridotti.findChild<GrigliaPronostico *>(QStringLiteral("Griglia"));
        ASSERT_NE(griglia, nullptr);
        for (int n = 1; n <= 12; ++n)
            digita(griglia, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        conteggi = ridotti.findChild<QLabel *>(QStringLiteral("lblConteggi"))->text();

        // The matrix is chosen by a click on its row, as it reads in the list.
        auto *lista = ridotti.findChild<QTableWidget *>(QStringLiteral("grdMatrici"));
        ASSERT_NE(lista, nullptr);
        const QList<QTableWidgetItem *> righe =
            lista->findItems(QStringLiteral("1 Nove con 10 Numeri"), Qt::MatchExactly);
        ASSERT_FALSE(righe.isEmpty()) << "the shipped library offers no nine with ten for 12 numbers";
        scegliIndice(lista, lista->indexFromItem(righe.first()));
        dettaglio = ridotti.findChild<QLabel *>(QStringLiteral("lblDettaglio"))->text();
        tagliate = celleTagliate(*lista);
        listaIntera = lista->horizontalScrollBar()->maximum() == 0;

        guardiano.atteso("frmRidottiStampa", [&](QWidget &menu) {
            titoloMenu = menu.findChild<QGroupBox *>(QStringLiteral("fraRiepilogo"))->title();
            garanzia = menu.findChild<QLabel *>(QStringLiteral("lblGaranzia"))->text();
            schedine = menu.findChild<QLabel *>(QStringLiteral("lblSchedine"))->text();
            costo = menu.findChild<QLabel *>(QStringLiteral("lblCosto"))->text();

            guardiano.atteso("frmStampaSchedine",
                             [&](QWidget &stampa) { schedineSuPdf(stampa, guardiano, pdf); });
            premi(menu, QStringLiteral("Schedine"));

            guardiano.atteso("QFileDialog", salvaComeProposto(propostoSistema, cartellaSistema));
            premi(menu, QStringLiteral("Salva sistema"));
            guardiano.atteso("QFileDialog", salvaComeProposto(propostoColonne, cartellaColonne));
            premi(menu, QStringLiteral("Salva colonne"));
            premi(menu, QStringLiteral("Esci"));
        });
        premi(ridotti, QStringLiteral("Esegui Ridotto"));
        // The system saved is among the reduced systems the window opens.
        guardiano.atteso("QFileDialog", [&](QWidget &file) {
            scegliFileElencato(file, cartellaSistema, QStringLiteral("Rid1.Cvr"));
        });
        premi(ridotti, QStringLiteral("Apri sistema"));
        premi(ridotti, QStringLiteral("Esci"));
    });
    ricevitoria(QStringLiteral("Ridotti Immediati"));
    EXPECT_EQ(propostoSistema, "Rid1");
    EXPECT_EQ(propostoColonne, "Rid1");

    // The columns saved are among the column files Strumenti > Spoglio globale > Files selezionati
    // picks from.
    const QString colonne = QDir(cartellaColonne).filePath(QStringLiteral("Rid1.Cvc"));
    guardiano.atteso("QFileDialog", [&](QWidget &file) {
        scegliFileElencato(file, cartellaColonne, QStringLiteral("Rid1.Cvc"));
    });
    guardiano.atteso("frmSpoglioGlobale", [](QWidget &d) { premi(d, QStringLiteral("Chiudi")); });
    menu(finestra(), {QStringLiteral("Strumenti"), QStringLiteral("Spoglio globale"),
                      QStringLiteral("Files selezionati")});
    guardiano.attendi();

    EXPECT_EQ(conteggi, "12 Numeri - 0 Fisse");
    EXPECT_EQ(dettaglio, "RIDOTTO ASSOLUTO");
    EXPECT_TRUE(tagliate.isEmpty()) << "cut short in the matrix list: " << qPrintable(tagliate.join(" | "));
    EXPECT_TRUE(listaIntera) << "the matrix list scrolls sideways";
    EXPECT_EQ(titoloMenu, "Sistema: Rid1") << "the first reduced system of a new user";
    EXPECT_EQ(garanzia, "GARANZIA 1 Nove con 10 numeri esatti");

    // The columns kept: ten of the twelve numbers each, one slip each, and together they give a
    // nine whatever ten of the twelve are drawn.
    const ColonneLette letto = leggiColonne(colonne);
    ASSERT_TRUE(letto.letto) << qPrintable(colonne);
    const uint32_t dodici = recordDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    for (uint32_t c : letto.colonne) {
        EXPECT_EQ(numeriDi(c).size(), 10u);
        EXPECT_EQ(c & ~dodici, 0u) << "a number outside the forecast";
    }
    EXPECT_EQ(letto.pronostico, dodici);
    EXPECT_EQ(letto.singole, int32_t(letto.colonne.size()));
    for (uint32_t estratti : oracolo::sottoinsiemi(dodici, 10, 12))
        ASSERT_TRUE(oracolo::insiemeCoperto(estratti, letto.colonne, 9, 1)) << "ten right without a nine";
    EXPECT_EQ(schedine, QStringLiteral("SCHEDINE: %1").arg(letto.colonne.size()));
    EXPECT_EQ(costo, QStringLiteral("Costo sistema: %1,00 €").arg(letto.colonne.size())) << "a unit a column";

    // One page a slip, then the customer's coupon.
    EXPECT_EQ(paginePdf(pdf), int(letto.colonne.size()) + 1);
    const QString testo = testoPdf(pdf);
    EXPECT_TRUE(testo.contains(QStringLiteral("Ombracolino-1,00-Rid1-%1di%1-").arg(letto.colonne.size())));
    EXPECT_TRUE(testo.contains(QStringLiteral("SISTEMA: Rid1")));
    expectMarcheSchedina(pdf, 1, letto.colonne.front(), letto.coda());
    expectMarcheSchedina(pdf, int(letto.colonne.size()), letto.colonne.back(), letto.coda());

    esci();
}

// Ricevitoria > Ridotti Immediati: the system developed is saved with Salva sistema under a name of the
// user's own, typed bare; the menu shows that name, and Salva & Stampa then saves that system's file
// again, the one file of it in its folder, its columns beside it, and prints its slips under that name.
TEST_F(Percorso, RidottiImmediatiSavedUnderANewNameShowsItAndKeepsOneFile)
{
    const QString pdf = documenti().filePath(QStringLiteral("Schedine mioRid.pdf"));
    QString cartella, titolo;
    guardiano.passante("QProgressDialog");
    guardiano.atteso("frmRidotti", [&](QWidget &ridotti) {
        dodiciNumeriEUnaMatrice(ridotti);
        guardiano.atteso("frmRidottiStampa", [&](QWidget &menu) {
            guardiano.atteso("QFileDialog", [&](QWidget &d) {
                auto *file = qobject_cast<QFileDialog *>(&d);
                ASSERT_NE(file, nullptr);
                cartella = file->directory().path();
                scegliFile(d, QStringLiteral("mioRid"));
            });
            premi(menu, QStringLiteral("Salva sistema"));
            titolo = menu.findChild<QGroupBox *>(QStringLiteral("fraRiepilogo"))->title();
            // No printing system here: the slips go to a PDF file, the user told why first.
            guardiano.atteso("QMessageBox", [](QWidget &avviso) {
                EXPECT_EQ(static_cast<QMessageBox &>(avviso).text(),
                          QStringLiteral("Nessun sistema di stampa è in funzione su questo computer: le "
                                         "schedine vanno su file PDF."));
                premi(avviso, QStringLiteral("OK"));
            });
            guardiano.atteso("QFileDialog", [&](QWidget &d) { scegliFile(d, pdf); });
            premi(menu, QStringLiteral("Salva & Stampa"));
            premi(menu, QStringLiteral("Esci"));
        });
        premi(ridotti, QStringLiteral("Esegui Ridotto"));
        premi(ridotti, QStringLiteral("Esci"));
    });
    ricevitoria(QStringLiteral("Ridotti Immediati"));

    EXPECT_EQ(titolo, "Sistema: mioRid");
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files, QDir::Name), (QStringList{"mioRid.CVC", "mioRid.Cvr"}));
    const QString testo = testoPdf(pdf);
    EXPECT_TRUE(testo.contains(QStringLiteral("SISTEMA: mioRid"))) << qPrintable(testo);
    EXPECT_TRUE(testo.contains(QStringLiteral("-mioRid-1di"))) << qPrintable(testo);

    esci();
}

// Ricevitoria > Ridotti Immediati beside a system of the same name, whose columns are in the systems'
// folder the ridotto saves to: the ridotto saved with Salva sistema under that name, Salva & Stampa asks
// before it writes over the system's columns, saying they are another system's, with No the default:
// Enter leaves them byte for byte, with nothing printed.
TEST_F(Percorso, RidottiImmediatiBesideASystemOfTheSameNameAsksBeforeWritingOverItsColumns)
{
    const QString colonne = dati().filePath(QStringLiteral("Sistemi/prova.Cvc"));
    const QByteArray delSistema(32044, '\x5a');
    {
        QFile file(colonne);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(delSistema), delSistema.size());
    }
    QString domanda, predefinito;
    guardiano.passante("QProgressDialog");
    guardiano.atteso("frmRidotti", [&](QWidget &ridotti) {
        dodiciNumeriEUnaMatrice(ridotti);
        guardiano.atteso("frmRidottiStampa", [&](QWidget &menu) {
            guardiano.atteso("QFileDialog", [](QWidget &d) { scegliFile(d, QStringLiteral("prova")); });
            premi(menu, QStringLiteral("Salva sistema"));
            guardiano.atteso("QMessageBox", [&](QWidget &sostituire) {
                auto &box = static_cast<QMessageBox &>(sostituire);
                domanda = box.text();
                if (box.defaultButton())
                    predefinito = box.defaultButton()->text().remove(u'&');
                // Any other box, such as the slips' printer's, goes at once: the journey fails on it.
                if (box.buttons().size() > 1)
                    tasto(&box, Qt::Key_Return);
                else
                    premi(box, QStringLiteral("OK"));
            });
            premi(menu, QStringLiteral("Salva & Stampa"));
            premi(menu, QStringLiteral("Esci"));
        });
        premi(ridotti, QStringLiteral("Esegui Ridotto"));
        premi(ridotti, QStringLiteral("Esci"));
    });
    ricevitoria(QStringLiteral("Ridotti Immediati"));

    EXPECT_EQ(domanda, QStringLiteral("Il file <%1> appartiene a un altro sistema, non a questo.\r\n\r\nSì: "
                                      "sostituirlo con quello di questo sistema.\r\nNo: lasciarlo com'è; non "
                                      "viene salvato né stampato nulla.")
                           .arg(colonne));
    EXPECT_EQ(predefinito, QStringLiteral("No"));
    QFile file(colonne);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == delSistema) << "the system's columns were written over";
    EXPECT_EQ(QDir(dati().filePath(QStringLiteral("Sistemi"))).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("prova.Cvc"), QStringLiteral("prova.Cvr")}));
    EXPECT_TRUE(documenti().isEmpty()) << "nothing printed";

    esci();
}
