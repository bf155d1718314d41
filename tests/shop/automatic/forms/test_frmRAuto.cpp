/*
 * Drives the window of automatic systems as a user would, against a matrix library kept in a
 * temporary folder. A test that needs catalogue rows writes or installs the library first and only
 * then constructs the window. RunMe does not return while the dialog is open, so the clicks and
 * the checks on the open dialog run in a callback that closes it at the end. What the dialog shows
 * is compared with the catalogue and systems behind it, and with the files that generating and
 * printing leave on disk.
 */
#include "FinestraBancoProva.h"
#include "LibreriaProva.h"
#include "SchedineProva.h"
#include "SchermoPiccolo.h"
#include "TestoIntero.h"

#include "model/LettoreFileColonne.h"
#include "print/document/VPStampanti.h"
#include "shop/automatic/FileBanco.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/forms/frmRAuto.h"
#include "shop/matrices/InstallazioneMatrici.h"

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// A library with a plain matrix of 12 numbers (4 columns) and one of 10 stored numbers with 3
// conditioned positions, offered with 2 fixed numbers and with 3.
class RAuto : public FinestraBancoProva
{
protected:
    // These settings are global to the program, so they are set again for each test, GoogleTest
    // building a new fixture every time. The folder already exists here, because members are
    // constructed before this body runs.
    RAuto()
    {
        gMatriciMinimoNonFissi = 3;
        gMatriciPath = libreria.path() + QLatin1Char('/');
        gPathDefault = libreria.path() + QLatin1Char('/');
    }

    // Index and matrix files must agree: the last argument of each index record is the number of
    // columns written for that matrix, 4 for matrix 2 and 3 for matrix 1. In the catalogue, matrix
    // 2 becomes row 1, and matrix 1 becomes rows 2 and 3, with 2 and 3 fixed numbers.
    void scriviLibreria()
    {
        scriviIndiceProva(
            libreria.path(), MatriceDistribuita,
            {recordProva(2, 10, 10, 9, 1, 12, 0, {}, 4), recordProva(1, 8, 7, 6, 1, 10, 3, "1", 3)});
        scriviMatriceProva(libreria.path(), MatriceDistribuita, 2,
                           {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                            {3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                            {1, 2, 3, 4, 5, 6, 7, 10, 11, 12},
                            {1, 2, 5, 6, 7, 8, 9, 10, 11, 12}});
        scriviMatriceProva(libreria.path(), MatriceDistribuita, 1,
                           {{1, 2, 3, 4, 5, 6, 7, 8}, {2, 3, 4, 5, 6, 7, 8, 9}, {1, 4, 5, 6, 7, 8, 9, 10}});
    }

    // Runs the window with one action on its open dialog. An ASSERT that fails inside the action
    // returns from the action alone, so Escape is still sent and RunMe can return.
    void esegui(frmRAuto &finestra, const std::function<void(QDialog &)> &azione)
    {
        // Must exist before RunMe, which blocks until the dialog closes and leaves no later point
        // at which to act on it.
        AzioneModale modale([&](QDialog &d) {
            azione(d);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        finestra.RunMe({});
    }

    QTemporaryDir libreria;
};

} // namespace

TEST_F(RAuto, AnEmptyMatrixStoreNeverOpensTheWindow)
{
    frmRAuto finestra;
    // Called directly and not through esegui, since no dialog is expected to appear that an action
    // could close.
    finestra.RunMe({});
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_EQ(p.prompter.testiMessaggi(), QStringList{"Nessuna matrice disponibile!"});
}

TEST_F(RAuto, RowsShowTheirMatrixAndCostAndAZeroConfirmationClearsTheRow)
{
    scriviLibreria();
    frmRAuto finestra;
    esegui(finestra, [&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Ridotti Automatici");
        QTableWidget *t = matrici(d);
        ASSERT_EQ(t->rowCount(), 4);
        const clsBancoTipo2 &c = finestra.catalogo();
        // Row 3 is matrix 1 with 3 fixed numbers: its 8-number columns grow to 11 numbers, each
        // worth 11 single columns of 10, and 3 columns x 11 make the 33,00 € shown.
        EXPECT_EQ(riga(t, 3), QStringList({c.MatriciDescrizione1(3) + " " + c.MatriciDescrizione2(3) + " " +
                                               c.MatriciDescrizione3(3),
                                           "33,00 €", "", "", ""}));
        // Entering only a quantity fills the rest of the row: one share, priced at the whole cost
        // of the system.
        impostaRiga(d, 3, "2");
        EXPECT_EQ(riga(t, 3).mid(1), QStringList({"33,00 €", "2", "1", "33,00 €"}));
        EXPECT_FLOAT_EQ(finestra.sistemi().CostoSistema(3), 33);
        // Zero empties quantity, shares and share price in the table and resets the stored cost
        // and shares. With no other row filled in, there is nothing left to generate and the
        // button goes off.
        impostaRiga(d, 3, "0");
        EXPECT_EQ(finestra.sistemi().CostoSistema(3), 0);
        EXPECT_EQ(finestra.sistemi().Quote(3), 0);
        EXPECT_EQ(riga(t, 3).mid(2), QStringList({"", "", ""}));
        EXPECT_FALSE(pulsante(d, "cmdEsegui")->isEnabled());
    });
}

TEST_F(RAuto, GeneraDevelopsEverySystemOrStopsOnABadMatrixWithoutTheMenu)
{
    scriviLibreria();
    frmRAuto finestra;
    int menu = 0;
    qint64 record = 0;
    QString nome;
    // Takes the place of the print menu, so no second dialog opens. The temporary file is measured
    // inside the callback, while the generation is being handed over; a column takes 4 bytes.
    finestra.setMenuStampa([&](clsBancoBase &base, clsBancoSistemi &, clsBancoGenerati &generati,
                               const clsBancoTipo2 &, QTableWidget &) {
        ++menu;
        nome = base.NomeSistema();
        record = QFileInfo(generati.TempFile()).size() / 4;
    });
    esegui(finestra, [&](QDialog &d) {
        impostaRiga(d, 1, "3");
        impostaRiga(d, 2, "2");
        clic(d, "cmdEsegui");
        EXPECT_EQ(menu, 1);
        // Three systems of 4 columns and two of 3 make 18 records.
        EXPECT_EQ(record, 3 * 4 + 2 * 3);
        EXPECT_TRUE(nome.startsWith("RAu"));

        // Spoils the matrix of row 2 while the window is open. The next press fails, so a matrix
        // is read again at each generation, and one bad matrix stops the whole run although row 1
        // still has a good one.
        scriviFileProva(QDir(libreria.path()).filePath(nomeFileMatrice(MatriceDistribuita, 1)),
                        QByteArray(2 * 15, '\1'));
        const QString nomePrima = finestra.base().NomeSistema();
        // Cleared so that an empty name after the failed run proves that the run set none; the
        // name left by the first run would hide it.
        finestra.base().setNomeSistema({});
        clic(d, "cmdEsegui");
        EXPECT_EQ(menu, 1);
        EXPECT_EQ(p.prompter.testiMessaggi().last(), "Matrici errate!");
        EXPECT_TRUE(finestra.base().NomeSistema().isEmpty()) << "a failure names nothing";
        EXPECT_FALSE(nomePrima.isEmpty());
    });
}

// A system saved before the library replaced the matrix of its row by a smaller one for the same
// request, standing right after it: "Apri" shows the saved row on the new matrix, and no message.
TEST_F(RAuto, ASystemSavedBeforeItsMatrixWasReplacedOpensOnTheReplacement)
{
    scriviLibreria();
    const QString file = QDir(libreria.path()).filePath("Prima.Cva");
    {
        // Built while the first library is on disk, and confined to this block so that the old
        // catalogue is gone before the library is rewritten.
        const clsBancoTipo2 primaEdizione;
        ASSERT_EQ(primaEdizione.ID(1), 2);
        clsBancoBase base;
        clsBancoSistemi righe;
        righe.Init(primaEdizione.Righe());
        righe.setQTA(1, 5);
        righe.setQuote(1, 2);
        righe.setCostoSistema(1, 4);
        // Deliberately not the cost divided by the shares (4 / 2 = 2), so that 2,50 € in the
        // reopened row can only come from the file.
        righe.setCostoQuota(1, 2.5f);
        ASSERT_TRUE(SalvaSistemaRAuto(file, true, base, righe, primaEdizione));
    }
    // The replacement has the old ID plus 1000 and the same request with 3 columns instead of 4.
    // Both records stay in the index, and the catalogue must offer 1002 at row 1, where 2 stood.
    scriviIndiceProva(libreria.path(), MatriceDistribuita,
                      {recordProva(2, 10, 10, 9, 1, 12, 0, {}, 4),
                       recordProva(1002, 10, 10, 9, 1, 12, 0, {}, 3),
                       recordProva(1, 8, 7, 6, 1, 10, 3, "1", 3)});
    scriviMatriceProva(libreria.path(), MatriceDistribuita, 1002,
                       {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                        {3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                        {1, 2, 3, 4, 5, 6, 7, 10, 11, 12}});

    frmRAuto finestra;
    esegui(finestra, [&](QDialog &d) {
        ASSERT_EQ(finestra.catalogo().ID(1), 1002);
        // The answer is queued before the click, because the click itself asks for the file name.
        p.prompter.rispondiFile(file);
        clic(d, "cmdApri");
        // The cost is that of the new matrix, 3 columns for 3,00 €, while quantity, shares and
        // share price are the saved ones.
        EXPECT_EQ(riga(matrici(d), 1).mid(1), QStringList({"3,00 €", "5", "2", "2,50 €"}));
        EXPECT_EQ(finestra.base().NomeSistema(), "Prima");
        EXPECT_EQ(finestra.sistemi().ID(1), 1002);
        EXPECT_TRUE(pulsante(d, "cmdEsegui")->isEnabled());
    });
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty()) << p.prompter.testiMessaggi().join('|').toStdString();
}

// The program's own print menu, as a new user meets it: "Genera" opens "Menu Stampa", which
// saves the columns per system and in one file, saves the system file and prints the slips on
// the slip type's printer, here the PDF one.
TEST_F(RAuto, GeneraOpensTheProgramsPrintMenuWhichSavesAndPrintsTheGeneration)
{
    scriviLibreria();
    schedinaPrimoAvvio();
    gImpostazioniSK[1].Predefinito = true;
    gImpostazioniSK[1].Device = stampantePdf();
    QTemporaryDir sistemi;
    const auto qui = [&](const char *nome) {
        return QDir(sistemi.path()).filePath(QString::fromLatin1(nome));
    };
    frmRAuto finestra;
    esegui(finestra, [&](QDialog &d) {
        EXPECT_FALSE(pulsante(d, "cmdEsegui")->isEnabled());
        impostaRiga(d, 1, "2");
        impostaRiga(d, 2, "1");
        ASSERT_TRUE(pulsante(d, "cmdEsegui")->isEnabled());
        EXPECT_TRUE(pulsante(d, "cmdEsegui")->toolTip().isEmpty());
        // Has to be in place before the click on "Genera" below, which opens the menu and stays
        // inside it until the menu closes.
        AzioneModale menu(
            [&](QDialog &m) {
                EXPECT_EQ(m.windowTitle(), "Menu Stampa");
                p.prompter.rispondiFile(qui("Auto"));
                clic(m, "cmdSalvaColonne0");
                p.prompter.rispondiFile(qui("Tutte.Cvc"));
                clic(m, "cmdSalvaColonne1");
                p.prompter.rispondiFile(qui("Auto"));
                clic(m, "cmdSalvaSistema");
                {
                    // The slips window opens on top of the menu, so it needs an action of its own,
                    // limited to this block so that it has ended before Escape closes the menu.
                    AzioneModale schedine([](QDialog &s) { clic(s, "cmdStampa"); }, &m, "frmStampaSchedine");
                    p.prompter.rispondiFile(qui("Schedine.pdf"));
                    clic(m, "cmdSchedine");
                }
                QTest::keyClick(&m, Qt::Key_Escape);
            },
            &d, "frmRAutoStampa");
        QTest::mouseClick(pulsante(d, "cmdEsegui"), Qt::LeftButton);
        EXPECT_EQ(finestra.base().NomeSistema(), "Auto");
    });
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty()) << p.prompter.testiMessaggi().join('|').toStdString();

    // Two systems of the 4-column row, one of the 3-column row, in catalogue order.
    Colonna unione = 0;
    std::vector<Colonna> tutte;
    // Every column here has 10 numbers (row 2 adds 2 fixed numbers to 8), so each counts as one
    // single column and the trailer's count equals the number of records.
    const std::size_t colonne[] = {4, 4, 3};
    for (int k = 1; k <= 3; ++k) {
        const FileColonneLetto letto =
            leggiFileColonne(QDir(sistemi.path()).filePath(QStringLiteral("Auto_%1.Cvc").arg(k)));
        ASSERT_TRUE(letto.letto()) << k;
        EXPECT_EQ(letto.colonne.size(), colonne[k - 1]) << k;
        EXPECT_EQ(letto.coda.colonneSingole, int32_t(colonne[k - 1])) << k;
        EXPECT_EQ(letto.coda.flagAccorpamento, 0) << k;
        for (Colonna c : letto.colonne) {
            EXPECT_EQ(c & ~letto.coda.pronostico, 0u) << "a column outside its system's numbers";
            unione |= c;
            tutte.push_back(c);
        }
    }
    EXPECT_FALSE(QFileInfo::exists(qui("Auto_4.Cvc")));
    const FileColonneLetto unico = leggiFileColonne(qui("Tutte.Cvc"));
    // The single file holds the same columns in the same order as the separate files read one
    // after the other, 4 + 4 + 3 = 11.
    EXPECT_EQ(unico.colonne, tutte);
    EXPECT_EQ(unico.coda.pronostico, unione);
    EXPECT_EQ(unico.coda.colonneSingole, 11);

    clsBancoBase base;
    clsBancoSistemi righe;
    righe.Init(finestra.catalogo().Righe());
    ASSERT_EQ(ApriSistemaRAuto(qui("Auto.Cva"), base, righe, finestra.catalogo()), EsitoFileNegozio::Letto);
    EXPECT_EQ(righe.QTA(1), 2);
    EXPECT_EQ(gRecenti[0], qui("Auto.Cva"));
    EXPECT_TRUE(contenutoFile(qui("Schedine.pdf")).startsWith("%PDF-"));
}

// The catalogue of the shipped library reads whole at the window's own size: every description,
// cost and count in one line of its column, and no sideways scrolling where its screen has room
// for its window (TestoIntero.h); also with the larger type of a desktop, the window and all its
// controls within the smallest screen (SchermoPiccolo.h).
TEST_F(RAuto, TheShippedCatalogueShowsEveryColumnWholeOnTheSmallestScreen)
{
    QTemporaryDir installate;
    ASSERT_EQ(InstallaMatriciDistribuite(QStringLiteral(CV_MATRICI_DATA), installate.path()).esito,
              EsitoInstallazioneMatrici::Installate);
    gMatriciPath = installate.path() + QLatin1Char('/');
    // The list is evaluated once before the loop, so the first size is the application's own even
    // though the loop changes the font.
    for (const double punti : {QApplication::font().pointSizeF(), 12.0}) {
        SCOPED_TRACE(punti);
        // Declared before the window, so that the window is built with this font and destroyed
        // before the font object goes.
        const CarattereApplicazione carattere(punti);
        frmRAuto finestra;
        esegui(finestra, [&](QDialog &d) {
            QApplication::setActiveWindow(&d);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            QTableWidget *t = matrici(d);
            // Guards against a nearly empty table, in which no cell could be cut and the checks
            // below would prove little.
            ASSERT_GT(t->rowCount(), 10);
            // A five-digit quantity tests the width of the count column, which would pass easily
            // while empty.
            impostaRiga(d, 1, "12345");
            EXPECT_EQ(riga(t, 1).at(2), QStringLiteral("12345"));
            const QStringList tagliate = celleTagliate(*t);
            EXPECT_TRUE(tagliate.isEmpty()) << tagliate.join(u'\n').toStdString();
            EXPECT_EQ(scorrimentoLaterale(*t), QString());
            const QStringList fuori = fuoriPortata(d);
            EXPECT_TRUE(fuori.isEmpty()) << fuori.join(u'\n').toStdString();
        });
    }
}
