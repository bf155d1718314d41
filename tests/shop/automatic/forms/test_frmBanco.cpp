/*
 * Drives the bank window through its real widgets with synthetic keys and clicks, and compares
 * what its grids show with the documents behind them. RunMe blocks while the window is open, so
 * the steps are handed beforehand to an AzioneModale, which carries them out on the open dialog;
 * esegui wraps this and ends with Esc. The fixture puts a recording lambda in place of the print
 * menu, because the generated systems sit in a temporary file that is gone once the menu returns.
 * The tests cover the catalogue, the forecast board, saved files, generation and the layout on a
 * small screen.
 */
#include "FinestraBancoProva.h"
#include "SchermoPiccolo.h"
#include "TestoIntero.h"

#include "shop/automatic/FileBanco.h"
#include "shop/automatic/TestiBanco.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/forms/frmBanco.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <limits>

namespace {

// gtest builds a new fixture for each test, so window, folder and counters start fresh. The fields
// ending in AlMenu are a snapshot taken inside the menu lambda. They keep their last values when a
// generation is refused, so menuAperti is what tells whether the menu ran again.
class Banco : public FinestraBancoProva
{
protected:
    Banco()
    {
        // QTemporaryDir returns its path without a final separator, so one is added for the
        // global.
        gPathDefault = sistemi.path() + QLatin1Char('/');
        // The lambda runs inside the click on cmdEsegui. It copies values instead of keeping
        // references, since the temporary file no longer exists when the click returns.
        finestra.setMenuStampa([this](clsBancoBase &base, clsBancoSistemi &, clsBancoGenerati &generati,
                                      const clsBancoTipo1 &catalogo, QTableWidget &griglia) {
            ++menuAperti;
            nomeAlMenu = base.NomeSistema();
            numeroneAlMenu = base.Numerone();
            sistemiAlMenu = generati.MaxSistemi();
            tipoAlMenu = catalogo.TipoBanco();
            temporaneo = generati.TempFile();
            // The file holds one 4-byte record per system, so its size divided by 4 counts the
            // systems: 20 bytes give 5. The size must be read here, while the file exists.
            recordAlMenu = QFileInfo(temporaneo).size() / 4;
            righeGrigliaAlMenu = griglia.rowCount();
        });
    }

    // Runs the window for the bank type while the action drives it, then closes it with Esc.
    void esegui(int32_t tipo, const QString &percorso, const std::function<void(QDialog &)> &azione)
    {
        // The action has to be armed before RunMe, which returns only after the window closes. An
        // ASSERT that fails inside azione leaves only that lambda, so Esc is still sent and the
        // test does not hang.
        AzioneModale modale([&](QDialog &d) {
            azione(d);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        finestra.RunMe(tipo, percorso);
    }

    // Declared before finestra, so the folder is created first and removed after the window is
    // destroyed.
    QTemporaryDir sistemi;
    frmBanco finestra;
    int menuAperti = 0;
    QString nomeAlMenu, temporaneo;
    // Starts below the valid numbers, so a menu that never ran cannot pass for a drawn Numerone.
    int numeroneAlMenu = -1;
    int sistemiAlMenu = 0, tipoAlMenu = 0, righeGrigliaAlMenu = 0;
    qint64 recordAlMenu = 0;
};

} // namespace

TEST_F(Banco, OpensOnTheCatalogueWithItsRowsCostsAndEveryNumberInPlay)
{
    esegui(1, {}, [&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Sistemi da banco");
        EXPECT_EQ(figlio<QTabWidget>(d, "SSTab1")->currentIndex(), 1);
        EXPECT_TRUE(figlio<QCheckBox>(d, "chkRandomize")->isChecked());
        EXPECT_EQ(numeri(d), "20 Numeri");
        // No row has a quantity yet, so there is nothing to generate.
        EXPECT_FALSE(pulsante(d, "cmdEsegui")->isEnabled());
        QTableWidget *t = matrici(d);
        // One headings row and five catalogue rows. As the headings take row 0, a grid row has the
        // same index as its catalogue row.
        ASSERT_EQ(t->rowCount(), 6);
        EXPECT_EQ(riga(t, 0), QStringList({"Descrizione", "Costo Sistema", "Numero Sistemi", "Numero Quote",
                                           "Costo Quota"}));
        EXPECT_EQ(riga(t, 1), QStringList({"Sistema TIPO : 10  ", "1,00 €", "", "", ""}));
        // Row 5 plays 14 numbers, which contain 1001 combinations of ten at 1,00 € each; row 1
        // plays ten numbers and so costs a single one.
        EXPECT_EQ(riga(t, 5), QStringList({"Sistema TIPO : 14  ", "1.001,00 €", "", "", ""}));
        EXPECT_EQ(figlio<QRadioButton>(d, "optTipoGiocata0")->text(),
                  "1,00 € - Vinci con 10, 9, 8 e 7 punti");
        // Item 2 is number 3 here, whereas item 7 of cboNumerone is number 7: that list has an
        // entry ahead of number 1, so its index equals the Numerone.
        EXPECT_EQ(figlio<QComboBox>(d, "cboPicchetto")->itemText(2), "3 - " + gDati.PicchettoDescrizione(3));
        EXPECT_EQ(figlio<QComboBox>(d, "cboNumerone")->itemText(7), "NUMERONE:   >>>>    7    <<<<");
        EXPECT_EQ(figlio<QComboBox>(d, "cboAbbonamenti")->count(), 8);
    });
}

TEST_F(Banco, TheForecastGridFollowsKeysDragsAndFunctionButtons)
{
    // Reads the numbers from the forecast itself and not from the label, so that the two can be
    // checked against each other.
    const auto inGioco = [&] {
        std::vector<int> n;
        for (int i = 1; i <= 20; ++i)
            if (finestra.pronostico().stato(i) != 0)
                n.push_back(i);
        return n;
    };
    esegui(1, {}, [&](QDialog &d) {
        GrigliaPronostico *g = griglia(d);
        clic(d, "cmdFunzioni3");
        EXPECT_EQ(numeri(d), "0 Numeri");
        // The steps are one sequence, not independent cases: each starts from the numbers, the
        // cursor and any half-typed digit left by the one before. Inserting or moving a step
        // changes the expected sets that follow.
        const struct
        {
            const char *passo;
            std::function<void()> azione;
            std::vector<int> attesi;
        } passi[] = {
            {"07",
             [&] {
                 QTest::keyClicks(g, "07");
                 // The board has five columns, so 7 lies at row (7 - 1) / 5 = 1 and column (7 - 1)
                 // % 5 = 1, both counted from 0.
                 EXPECT_EQ(finestra.pronostico().rigaCursore(), 1);
                 EXPECT_EQ(finestra.pronostico().colonnaCursore(), 1);
             },
             {7}},
            {"25 is no number", [&] { QTest::keyClicks(g, "25"); }, {7}},
            {"7 then Enter acts on the current cell",
             [&] {
                 // Cell 0,0 is number 1. The single 7 is still half typed when Enter arrives, so
                 // Enter discards it and acts on number 1.
                 g->portaCursore(0, 0);
                 QTest::keyClick(g, Qt::Key_7);
                 QTest::keyClick(g, Qt::Key_Return);
             },
             {1, 7}},
            {"the 7 was dropped: 03 is 3", [&] { QTest::keyClicks(g, "03"); }, {1, 3, 7}},
            {". takes the current number out", [&] { QTest::keyClicks(g, "."); }, {1, 7}},
            {"Backspace too",
             [&] {
                 // 7 is already in play. Whether a repeated entry toggles it or leaves it alone,
                 // two entries end with 7 in play and the cursor on it, so Backspace has a number
                 // to take out.
                 QTest::keyClicks(g, "07");
                 QTest::keyClicks(g, "07");
                 QTest::keyClick(g, Qt::Key_Backspace);
             },
             {1}},
            {"Delete too",
             [&] {
                 QTest::keyClicks(g, "01");
                 QTest::keyClicks(g, "01");
                 QTest::keyClick(g, Qt::Key_Delete);
             },
             {}},
            {"a click toggles", [&] { QTest::mouseClick(g, Qt::LeftButton, {}, g->centroCella(7)); }, {7}},
            {"a drag puts the rectangle in play, never out",
             [&] { trascina(g, 1, 13); },
             {1, 2, 3, 6, 7, 8, 11, 12, 13}},
        };
        // In the last step the drag from 1 to 13 spans three rows and three columns, hence nine
        // numbers. The 7 left in play by the click before it stays in, where a toggling drag would
        // have removed it.
        for (const auto &passo : passi) {
            passo.azione();
            EXPECT_EQ(inGioco(), passo.attesi) << passo.passo;
            EXPECT_EQ(numeri(d), TestiBanco::numeriInGioco(int(passo.attesi.size()))) << passo.passo;
        }

        clic(d, "cmdFunzioni2");
        EXPECT_EQ(numeri(d), "20 Numeri");
        clic(d, "cmdFunzioni0"); // nothing is out
        EXPECT_EQ(numeri(d), "20 Numeri");
        // Takes 5 out, so the button that had nothing to do before now has a number to bring back.
        QTest::mouseClick(g, Qt::LeftButton, {}, g->centroCella(5));
        EXPECT_EQ(numeri(d), "19 Numeri");
        clic(d, "cmdFunzioni0");
        EXPECT_EQ(inGioco().size(), 20u);
        {
            // Passing &d marks the window that is already open, so Esc reaches the dialog opened
            // by the button. Leaving that dialog this way must not change the forecast.
            AzioneModale generatore([](QDialog &dialogo) { QTest::keyClick(&dialogo, Qt::Key_Escape); }, &d);
            clic(d, "cmdFunzioni1");
        }
        EXPECT_EQ(numeri(d), "20 Numeri");
        EXPECT_FALSE(pulsante(d, "cmdFunzioni4")->isEnabled());
        // One row under the grid, in the order the screen has always shown them; the row may
        // start left of the window while its page scrolls sideways.
        int prima = std::numeric_limits<int>::min();
        // Positions are mapped to the window, since y values relative to different parents could
        // not be compared.
        const int riga = pulsante(d, "cmdFunzioni3")->mapTo(&d, QPoint()).y();
        for (const char *nome :
             {"cmdFunzioni3", "cmdFunzioni0", "cmdFunzioni2", "cmdFunzioni1", "cmdFunzioni4"}) {
            const QPoint punto = pulsante(d, nome)->mapTo(&d, QPoint());
            EXPECT_GT(punto.x(), prima) << nome;
            EXPECT_EQ(punto.y(), riga) << nome;
            EXPECT_GT(punto.y(), g->mapTo(&d, QPoint(0, g->height())).y()) << nome;
            prima = punto.x();
        }
    });
}

TEST_F(Banco, CatalogueKeysSetAndClearRowsAndGeneraFollowsTheQuantities)
{
    esegui(1, {}, [&](QDialog &d) {
        QTableWidget *t = matrici(d);
        // Three systems of row 2, which has 11 numbers and so 11 combinations. With one share the
        // share price is the full 11,00 €.
        impostaRiga(d, 2, "3");
        EXPECT_EQ(riga(t, 2), QStringList({"Sistema TIPO : 11  ", "11,00 €", "3", "1", "11,00 €"}));
        EXPECT_TRUE(pulsante(d, "cmdEsegui")->isEnabled());
        EXPECT_FLOAT_EQ(finestra.sistemi().CostoSistema(2), 11);

        impostaRiga(d, 2, "5", false); // Annulla keeps the row
        EXPECT_EQ(finestra.sistemi().QTA(2), 3);

        t->setCurrentCell(2, 0);
        // The period empties the row just as Delete does below. It held the only quantity, so the
        // generate button goes off with it.
        QTest::keyClick(t, Qt::Key_Period);
        EXPECT_EQ(riga(t, 2), QStringList({"Sistema TIPO : 11  ", "11,00 €", "", "", ""}));
        EXPECT_FALSE(pulsante(d, "cmdEsegui")->isEnabled());

        impostaRiga(d, 4, "2");
        t->setCurrentCell(4, 0);
        QTest::keyClick(t, Qt::Key_Delete);
        EXPECT_EQ(finestra.sistemi().QTA(4), 0);
        EXPECT_FALSE(pulsante(d, "cmdEsegui")->isEnabled());

        // A bank row confirmed with no systems keeps its price and shares.
        impostaRiga(d, 1, "0");
        EXPECT_FLOAT_EQ(finestra.sistemi().CostoSistema(1), 1);
        EXPECT_EQ(finestra.sistemi().Quote(1), 1);
        EXPECT_EQ(riga(t, 1)[2], "");

        // A double click opens the row dialog too; the headings row opens nothing.
        {
            AzioneModale azione(
                [](QDialog &riga) {
                    QTest::keyClicks(figlio<QLineEdit>(riga, "txtQTA"), "4");
                    QTest::mouseClick(figlio<QPushButton>(riga, "cmdOK"), Qt::LeftButton);
                },
                &d);
            // visualItemRect gives viewport coordinates, so the mouse events must go to the
            // viewport and not to the table.
            const QRect cella = t->visualItemRect(t->item(5, 0));
            // Qt's item views take a double click as such only on the cell that received the last
            // press, so a plain click comes first.
            QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cella.center());
            QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, cella.center());
        }
        EXPECT_EQ(finestra.sistemi().QTA(5), 4);
        // No action is armed at this point: if Enter on the headings opened a dialog, nothing
        // would close it.
        t->setCurrentCell(0, 0);
        QTest::keyClick(t, Qt::Key_Return);
        EXPECT_TRUE(pulsante(d, "cmdEsegui")->isEnabled());

        // Another play type empties every quantity and doubles the costs.
        QTest::mouseClick(figlio<QRadioButton>(d, "optTipoGiocata1"), Qt::LeftButton);
        // The 1001 combinations of row 5 now cost 2,00 € each.
        EXPECT_EQ(riga(t, 5), QStringList({"Sistema TIPO : 14  ", "2.002,00 €", "", "", ""}));
        EXPECT_FALSE(finestra.sistemi().AlmenoUno());
        EXPECT_FALSE(pulsante(d, "cmdEsegui")->isEnabled());
        for (const Qt::Key tasto : {Qt::Key_A, Qt::Key_F5, Qt::Key_Space, Qt::Key_Home})
            QTest::keyClick(t, tasto);
        EXPECT_TRUE(d.isVisible());
    });
}

TEST_F(Banco, NewOpenAndRenameWorkOnTheDocumentsAndTheFileSetsThePlayType)
{
    clsBancoBase base;
    base.setPronostico(4, 0);
    base.setGiocataImporto(2);
    base.setNumerone(9);
    clsBancoSistemi righe;
    righe.Init(5);
    righe.setQTA(3, 7);
    righe.setQuote(3, 2);
    righe.setCostoQuota(3, 33);
    // The stored cost of 66 is two shares of 33. After loading, the grid shows 132,00 €, which is
    // the 66 combinations of row 3 at 2,00 €, so that column follows the catalogue and the play
    // type, not this value.
    righe.setCostoSistema(3, 66);
    clsBancoTipo1 catalogo;
    catalogo.Init(1);
    const QString file = sistemi.filePath("Salvato.Cvb");
    ASSERT_TRUE(SalvaSistemaBanco(file, true, base, righe, catalogo));

    esegui(1, {}, [&](QDialog &d) {
        p.prompter.rispondiFile({}); // cancelled: nothing changes
        clic(d, "cmdApri");
        EXPECT_EQ(numeri(d), "20 Numeri");
        p.prompter.rispondiFile(file);
        clic(d, "cmdApri");
        EXPECT_EQ(p.prompter.domande().last().titolo, "Selezionare il file sistema...");
        EXPECT_TRUE(p.prompter.domande().last().filtro.startsWith("File banco Corvalindo (*.Cvb"));
        EXPECT_EQ(numeri(d), "19 Numeri");
        EXPECT_TRUE(figlio<QRadioButton>(d, "optTipoGiocata1")->isChecked());
        EXPECT_EQ(figlio<QComboBox>(d, "cboNumerone")->currentIndex(), 9);
        EXPECT_EQ(riga(matrici(d), 3), QStringList({"Sistema TIPO : 12  ", "132,00 €", "7", "2", "33,00 €"}));
        EXPECT_TRUE(pulsante(d, "cmdEsegui")->isEnabled());
        // The system takes its name from the file, without folder and extension.
        EXPECT_EQ(finestra.base().NomeSistema(), "Salvato");

        // The typed name is trimmed at both ends before it is stored.
        for (const auto &[risposta, nome] : {std::pair{"  Mio banco ", "Mio banco"}, std::pair{"", ""}}) {
            p.prompter.rispondiTesto(QString::fromUtf8(risposta));
            clic(d, "cmdCambia");
            EXPECT_EQ(finestra.base().NomeSistema(), nome);
        }
        EXPECT_EQ(p.prompter.domande().last().testo, "Inserire il nuovo nome del sistema:");

        // A new document must drop what the file brought in: the number 4 taken out, the double
        // play and the quantity in row 3.
        clic(d, "cmdNuovo");
        EXPECT_EQ(numeri(d), "20 Numeri");
        EXPECT_TRUE(figlio<QRadioButton>(d, "optTipoGiocata0")->isChecked());
        EXPECT_EQ(riga(matrici(d), 3)[2], "");
        EXPECT_FALSE(pulsante(d, "cmdEsegui")->isEnabled());
    });
    // A type the catalogue does not know opens as type 1; a file of another type is refused.
    esegui(7, {}, [&](QDialog &) { EXPECT_EQ(finestra.catalogo().TipoBanco(), 1); });
    // The file was saved with the type 1 catalogue, so a window opened for type 2 reports it and
    // keeps the full forecast of 20 numbers.
    frmBanco altra;
    AzioneModale modale([&](QDialog &d) {
        EXPECT_EQ(numeri(d), "20 Numeri");
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    altra.RunMe(2, file);
    EXPECT_TRUE(p.prompter.testiMessaggi().last().startsWith("Versione incompatibile!"))
        << p.prompter.testiMessaggi().last().toStdString();
}

TEST_F(Banco, GeneraNamesTheSystemOnceHandsTheSystemsToTheMenuAndDropsTheTemporaryFile)
{
    esegui(1, {}, [&](QDialog &d) {
        figlio<QCheckBox>(d, "chkRandomize")->setChecked(false);
        impostaRiga(d, 1, "3");
        impostaRiga(d, 5, "2");
        clic(d, "cmdEsegui");
        EXPECT_EQ(menuAperti, 1);
        EXPECT_TRUE(nomeAlMenu.startsWith("Ban"));
        EXPECT_EQ(sistemiAlMenu, 5);
        EXPECT_EQ(recordAlMenu, 5);
        EXPECT_EQ(tipoAlMenu, 1);
        EXPECT_EQ(righeGrigliaAlMenu, 6);
        // The path copied inside the menu lambda still names the file after the click, which is
        // how its deletion can be seen.
        EXPECT_FALSE(QFile::exists(temporaneo));
        // The Numerone list has not been touched here, so the window draws a number of its own.
        const int drawn = numeroneAlMenu;
        EXPECT_GE(drawn, 1);

        // The list's Numerone goes into the system; the name stays.
        figlio<QComboBox>(d, "cboNumerone")->setCurrentIndex(7);
        clic(d, "cmdEsegui");
        EXPECT_EQ(numeroneAlMenu, 7);
        EXPECT_EQ(finestra.base().NomeSistema(), nomeAlMenu);

        // Too few usable numbers: the message, no menu, the documents as they were.
        clic(d, "cmdFunzioni3");
        // Types 01 to 13 on an empty board. Row 5 needs 14 numbers, one more than there are, so
        // the generation is refused.
        QTest::keyClicks(griglia(d), "01020304050607080910111213");
        clic(d, "cmdEsegui");
        EXPECT_EQ(menuAperti, 2);
        EXPECT_EQ(p.prompter.testiMessaggi().last(),
                  "Numeri in pronostico insufficienti oppure\npicchetto con troppi valori a '0'");
        // Number 20 is out on the board yet still in play in the document: a refused generation
        // does not copy the screen into it.
        EXPECT_EQ(finestra.base().Pronostico(20), 1);
    });
}

// Every bank type's catalogue reads whole at the window's own size, headings included, with no
// sideways scrolling where its screen has room for its window (TestoIntero.h); also with the
// larger type of a desktop, the window and all its controls within the smallest screen
// (SchermoPiccolo.h).
TEST_F(Banco, EveryCatalogueShowsEveryColumnWholeOnTheSmallestScreen)
{
    for (const double punti : {QApplication::font().pointSizeF(), 12.0}) {
        // The font has to be in place before the window is built and must outlive it, hence its
        // scope around the inner loop.
        const CarattereApplicazione carattere(punti);
        for (int32_t tipo : {1, 2, 3, 4}) {
            frmBanco propria;
            AzioneModale modale([&](QDialog &d) {
                // Cells are measured only after the window is shown and active, when its layout
                // has its real size.
                QApplication::setActiveWindow(&d);
                EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
                QTableWidget *t = matrici(d);
                // A five-digit quantity also fills the share columns, so the check does not pass
                // merely because cells are blank.
                impostaRiga(d, 1, "12345");
                const QStringList tagliate = celleTagliate(*t);
                EXPECT_TRUE(tagliate.isEmpty()) << punti << ' ' << tipo << '\n'
                                                << tagliate.join(u'\n').toStdString();
                EXPECT_EQ(scorrimentoLaterale(*t), QString()) << punti << ' ' << tipo;
                const QStringList fuori = fuoriPortata(d);
                EXPECT_TRUE(fuori.isEmpty()) << punti << ' ' << tipo << '\n'
                                             << fuori.join(u'\n').toStdString();
                QTest::keyClick(&d, Qt::Key_Escape);
            });
            propria.RunMe(tipo, {});
        }
    }
}
