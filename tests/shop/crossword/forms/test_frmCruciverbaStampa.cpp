/*
 * Drives the menu that saves, prints and previews a developed crossword system. The fixture builds
 * a figure of 8 rows in memory and writes the matching columns to the temporary file, the state in
 * which the menu expects to be opened. Tests queue the file and message answers, open the menu
 * through a helper, press buttons and then compare files, recorded slips or the system itself with
 * the rows the fixture kept. The system outlives the single menus, so a name or an association set
 * through one menu is still there in the next.
 */
#include "AzioneModale.h"
#include "LibreriaProva.h"
#include "SchedineProva.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/Tabelle.h"
#include "model/LettoreFileColonne.h"
#include "print/preview/GeneraDocumento.h"
#include "print/preview/forms/frmAnteprima.h"
#include "shop/crossword/FileCruciverba.h"
#include "shop/crossword/clsCruciverba.h"
#include "shop/crossword/forms/frmCruciverbaStampa.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A developed "PICCOLO PALLOTTOLIERE": 8 rows of 10, 11, 12, 13, 13, 12, 11 and 10 cells
// numbered 1 to 20 over and over, each row one multiple column of its numbers in the
// temporary file.
class MenuCruciverba : public testing::Test
{
protected:
    MenuCruciverba()
    {
        schedinaPrimoAvvio();
        gImpostazioniSK[1].ColonnePerSchedina = 1;
        gCostoColonna = 1;
        gValutaDecimali = 2;
        gCedolaRiepilogativa = 0;
        gDatiPersonaliAbbreviati = QStringLiteral("Bianchi");
        gRecenti = {};
        cruciverba.setFigura(4);
        cruciverba.setNomeSistema(QStringLiteral("Cru5"));
        cruciverba.setPercorsoSistema(cartella.path());
        cruciverba.setGiocataImporto(1);
        cruciverba.setGiocataVolte(3);
        cruciverba.setNumerone(7);
        // The counter runs on through all the rows, which add up to 92 cells.
        int cella = 0;
        for (int r = 1; r <= 8; ++r) {
            Colonna riga = 0;
            for (int i = 0; i < gFiguraNumeriRiga[4][std::size_t(r)]; ++i) {
                // Taken before the counter moves on, so cell 1 gets 1, cell 20 gets 20 and cell 21
                // gets 1 again. Row 2 covers cells 11 to 21 and so holds 11 to 20 and 1. No row is
                // longer than 13 cells, so none repeats a number and its mask has as many bits as
                // the row has cells.
                const int numero = cella % 20 + 1;
                cruciverba.setNumeri(++cella, 1, numero);
                riga |= bitNumero(numero);
            }
            righe.push_back(riga);
        }
        // One raw 4-byte record per row, 32 bytes in all. The file object closes at the end of the
        // constructor, so the data is on disk before a test body starts.
        QFile f(cruciverba.TempFile());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (Colonna c : righe)
            f.write(reinterpret_cast<const char *>(&c), 4);
    }

    // Opens the menu with the slip jobs recorded, acts on it, and leaves it with "Esci".
    void apri(const std::function<void(QDialog &)> &azione)
    {
        // Armed before RunMe, which holds control until "Esci" is pressed. Each call makes a new
        // menu, but the slips add up in the one recorder.
        AzioneModale a([&](QDialog &d) {
            azione(d);
            premi(d, "cmdEsci");
        });
        frmCruciverbaStampa menu;
        menu.impostaUscitaSchedine(&uscita);
        menu.RunMe(cruciverba);
    }
    static void premi(QDialog &d, const char *pulsante)
    {
        QTest::mouseClick(figlio<QPushButton>(d, pulsante), Qt::LeftButton);
    }
    QString qui(const QString &nome) const { return QDir(cartella.path()).filePath(nome); }

    QTemporaryDir cartella;
    PrompterScriptatoInstallato p;
    clsCruciverba cruciverba;
    std::vector<Colonna> righe;
    UscitaRegistrata uscita;
};

} // namespace

// Opens the menu without the helper, because the helper leaves by "Esci" and this test has to
// leave by Esc.
TEST_F(MenuCruciverba, ButtonsStandInThePartsRowsAndEscLeaves)
{
    bool chiuso = false;
    {
        AzioneModale a([&](QDialog &d) {
            EXPECT_EQ(d.windowTitle(), "Menu Stampa");
            // Rows shorter than three are filled up with null pointers, which the inner loop
            // skips. Tops must grow strictly from row to row, and within a row the buttons share
            // one top while their left edges grow.
            const char *ordine[][3] = {{"cmdSchedine"},
                                       {"cmdSalvaSistema", "cmdSalvaColonne0"},
                                       {"cmdSalvaColonne1"},
                                       {"cmdProspetto"},
                                       {"cmdCedole"},
                                       {"cmdTabulatoColonne"},
                                       {"cmdAssocia0", "cmdAssocia1", "cmdAssocia2"},
                                       {"cmdEsci"}};
            int sopra = -1;
            for (const auto &riga : ordine) {
                const int y = figlio<QPushButton>(d, riga[0])->y();
                EXPECT_GT(y, sopra) << riga[0];
                int sinistra = -1;
                for (const char *nome : riga) {
                    if (!nome)
                        continue;
                    QPushButton *b = figlio<QPushButton>(d, nome);
                    EXPECT_EQ(b->y(), y) << nome;
                    EXPECT_GT(b->x(), sinistra) << nome;
                    sinistra = b->x();
                }
                sopra = y;
            }
            EXPECT_EQ(figlio<QPushButton>(d, "cmdSalvaColonne1")->text(), "Salva Colonne file UNICO");
            EXPECT_EQ(figlio<QPushButton>(d, "cmdAssocia2")->text(), "Associa Immagine");
            QTest::keyClick(&d, Qt::Key_Escape);
            // The checks sit inside the action, so without this flag a menu that never opened
            // would let the test pass.
            chiuso = true;
        });
        frmCruciverbaStampa menu;
        menu.RunMe(cruciverba);
    }
    EXPECT_TRUE(chiuso);
    EXPECT_TRUE(p.prompter.domande().isEmpty());
}

TEST_F(MenuCruciverba, ColumnSavesWriteASubSystemPerFileOrOneFileAndReplaceWithoutAsking)
{
    // A name typed without extension gets the column files' own; an old file is replaced.
    scriviColonne(qui("Cru5_1.Cvc"), {righe[7]});
    p.prompter.rispondiFile(qui("Cru5"));
    p.prompter.rispondiFile(qui("Tutte.Cvc"));
    apri([&](QDialog &d) {
        premi(d, "cmdSalvaColonne0");
        premi(d, "cmdSalvaColonne1");
    });
    ASSERT_EQ(p.prompter.domande().size(), 2) << "nothing asked but the two paths";
    EXPECT_EQ(p.prompter.domande()[0].titolo, "Salva Colonne");
    EXPECT_EQ(p.prompter.domande()[1].titolo, "Salva Colonne file UNICO");
    for (const auto &domanda : p.prompter.domande()) {
        EXPECT_EQ(domanda.testo, qui("Cru5"));
        EXPECT_TRUE(domanda.filtro.contains("*.Cvc")) << domanda.filtro.toStdString();
    }

    // A row of n numbers holds as many single columns as there are ways to pick 10 of them: 1 for
    // 10 numbers, 11 for 11, 66 for 12 and 286 for 13.
    const int64_t singole[] = {1, 11, 66, 286, 286, 66, 11, 1};
    for (int k = 1; k <= 8; ++k) {
        const FileColonneLetto f = leggiFileColonne(qui(QStringLiteral("Cru5_%1.Cvc").arg(k)));
        ASSERT_TRUE(f.letto()) << k;
        EXPECT_EQ(f.colonne, std::vector<Colonna>{righe[std::size_t(k - 1)]}) << k;
        EXPECT_EQ(f.coda.pronostico, righe[std::size_t(k - 1)]) << k;
        EXPECT_EQ(f.coda.colonneSingole, singole[k - 1]) << k;
        // Only a row with more than ten numbers counts as a multiple column, so the flag is 0 for
        // the first and last files.
        EXPECT_EQ(f.coda.flagAccorpamento, singole[k - 1] > 1 ? 1 : 0) << k;
        EXPECT_EQ(std::make_tuple(f.coda.vinciCon, f.coda.volte, f.coda.numerone), std::make_tuple(1, 3, 7));
    }
    EXPECT_FALSE(QFileInfo::exists(qui("Cru5_9.Cvc")));

    const FileColonneLetto unico = leggiFileColonne(qui("Tutte.Cvc"));
    ASSERT_TRUE(unico.letto());
    EXPECT_EQ(unico.colonne, righe);
    // The rows together use all twenty numbers, ten bits in each of the two words. The single
    // columns are the sum of the rows: twice 1 + 11 + 66 + 286, or 728.
    EXPECT_EQ(unico.coda.pronostico, colonnaDaParole(0x3FF, 0x3FF));
    EXPECT_EQ(unico.coda.colonneSingole, 728);
    EXPECT_EQ(unico.coda.flagAccorpamento, 1);
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty());
}

TEST_F(MenuCruciverba, SalvaSistemaNamesTheSystemAfterTheFileOnceItIsWrittenThere)
{
    QTemporaryDir altrove;
    const QString nuovo = QDir(altrove.path()).filePath("Nuovo");
    p.prompter.rispondiFile(nuovo);
    apri([&](QDialog &d) { premi(d, "cmdSalvaSistema"); });
    EXPECT_EQ(p.prompter.domande().first().titolo, "Salva Sistema");
    EXPECT_EQ(p.prompter.domande().first().testo, qui("Cru5"));
    EXPECT_TRUE(p.prompter.domande().first().filtro.contains("*.Cvu"));
    EXPECT_EQ(cruciverba.NomeSistema(), "Nuovo");
    EXPECT_EQ(QDir(cruciverba.PercorsoSistema()), QDir(altrove.path()));
    clsCruciverba letto;
    ASSERT_EQ(ApriSistemaCruciverba(nuovo + ".Cvu", letto), EsitoFileNegozio::Letto);
    EXPECT_EQ(letto.Figura(), 4);
    EXPECT_EQ(letto.Numeri(12, 1), 12);
    EXPECT_EQ(gRecenti[0], nuovo + ".Cvu");

    // Declined, or refused by the disk (a folder that is not there): the old file stays, and the
    // system keeps the name and folder of the file it is in.
    const QByteArray vecchio = contenutoFile(nuovo + ".Cvu");
    // Changes the system in memory, so that a stray write to the old file would alter its bytes
    // and fail the last comparison.
    cruciverba.setFigura(3);
    p.prompter.azzera();
    // The first press picks an existing file and gets No to replacing it; the second picks a
    // missing folder and gets the error. File answers are used in this order.
    p.prompter.rispondiFile(qui("Altro.Cvu"));
    scriviColonne(qui("Altro.Cvu"), {righe[0]});
    const QByteArray altro = contenutoFile(qui("Altro.Cvu"));
    p.prompter.rispondiMessaggio(Prompter::No);
    p.prompter.rispondiFile(qui("manca/Rifiutato"));
    apri([&](QDialog &d) {
        premi(d, "cmdSalvaSistema");
        premi(d, "cmdSalvaSistema");
    });
    EXPECT_EQ(p.prompter.testiMessaggi().last(), "Impossibile salvare il file <" +
                                                     qui("manca/Rifiutato.Cvu") +
                                                     ">!\r\n\r\nLa cartella non esiste.");
    EXPECT_EQ(cruciverba.NomeSistema(), "Nuovo");
    EXPECT_EQ(QDir(cruciverba.PercorsoSistema()), QDir(altrove.path()));
    EXPECT_EQ(contenutoFile(qui("Altro.Cvu")), altro);
    EXPECT_EQ(contenutoFile(nuovo + ".Cvu"), vecchio);
}

// With no answer queued, the three path questions come back as cancelled. The second half then
// makes the saves fail, first for their source and then for their destination.
TEST_F(MenuCruciverba, CancelWritesNothingAndAFailedColumnSaveIsToldLeavingNoFile)
{
    apri([&](QDialog &d) {
        for (const char *pulsante : {"cmdSalvaSistema", "cmdSalvaColonne0", "cmdSalvaColonne1"})
            premi(d, pulsante);
    });
    EXPECT_EQ(p.prompter.domande().size(), 3);
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty());
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{});
    EXPECT_EQ(cruciverba.NomeSistema(), "Cru5");

    // A temporary file one record short, then a folder that is not there.
    QFile::resize(cruciverba.TempFile(), 7 * 4);
    p.prompter.rispondiFile(qui("Corte.Cvc"));
    p.prompter.rispondiFile(qui("Corte.Cvc"));
    p.prompter.rispondiFile(qui("manca/Cru5.Cvc"));
    apri([&](QDialog &d) {
        premi(d, "cmdSalvaColonne0");
        premi(d, "cmdSalvaColonne1");
        // Restores the length to 32 bytes, though not the lost record, which is filled with zeros.
        // The length is right again, so the missing folder is what stops this save.
        QFile::resize(cruciverba.TempFile(), 8 * 4);
        premi(d, "cmdSalvaColonne1");
    });
    const QString corto = "Impossibile salvare le colonne!\r\n\r\nIl file temporaneo delle colonne <" +
                          cruciverba.TempFile() + "> manca o non può essere letto.";
    EXPECT_EQ(p.prompter.testiMessaggi(),
              QStringList({corto, corto, "Impossibile salvare le colonne!\r\n\r\nLa cartella non esiste."}));
    EXPECT_EQ(p.prompter.domande().last().titolo, "ERRORE!");
    EXPECT_EQ(p.prompter.domande().last().icona, int(Prompter::Critico));
    // Covers the save in separate files too: none may remain for the 7 rows that could still be
    // read.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files), QStringList{});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass is gone";
}

TEST_F(MenuCruciverba, StampaSchedinePrintsThroughTheSlipDialog)
{
    // Created inside the action, where the menu it needs is known, but held out here so that it
    // stays alive until the menu has closed.
    std::unique_ptr<AzioneModale> dialogo;
    apri([&](QDialog &d) {
        dialogo = std::make_unique<AzioneModale>([](QDialog &s) { premi(s, "cmdStampa"); }, &d);
        premi(d, "cmdSchedine");
    });
    dialogo.reset();
    // 8 slips, one per row, and the summary. Index 2 is the third slip, hence 3di8: row 3 has 12
    // numbers, so 66 single columns at a cost of 1 give 66,00.
    ASSERT_EQ(uscita.testi.size(), 9);
    EXPECT_TRUE(uscita.testi[2].contains("Ombracolino-66,00-Cru5-3di8-Bianchi"))
        << uscita.testi[2].join('|').toStdString();
    EXPECT_TRUE(uscita.testi[8].join(u'\n').contains("Numero schedine: 8"));
}

TEST_F(MenuCruciverba, ReportButtonsOpenThePreviewOnTheDocumentAndAssociationsChangeItOnOk)
{
    QList<CostruttoreReport> costruiti;
    // The recorders take the place of two report builders and check that the preview points at
    // this very system, not at a copy. The kind is captured by value, since the loop variable
    // changes.
    for (CostruttoreReport c : {CostruttoreReport::ProspettoFigura, CostruttoreReport::CedoleFigura})
        registraCostruttoreReport(c, [&, c](DatiAnteprima &a, bool) {
            EXPECT_EQ(a.Cruciverba, &cruciverba);
            costruiti << c;
        });
    QStringList anteprime;
    std::unique_ptr<AzioneModale> finestra;
    // Arms an action for the preview, presses the button and drops the action again, so that the
    // next button starts with a new one.
    const auto anteprima = [&](QDialog &d, const char *pulsante) {
        finestra = std::make_unique<AzioneModale>(
            [&](QDialog &a) {
                anteprime << a.metaObject()->className();
                // The cast is not checked at run time; the class names gathered on the line before
                // are compared after the menu closes.
                static_cast<frmAnteprima &>(a).Chiudi();
            },
            &d);
        premi(d, pulsante);
        finestra.reset();
    };
    apri([&](QDialog &d) {
        for (const char *pulsante : {"cmdProspetto", "cmdCedole", "cmdTabulatoColonne"})
            anteprima(d, pulsante);
    });
    EXPECT_EQ(anteprime, QStringList(3, "frmAnteprima"));
    // Three previews but two entries, as the column listing does not go through either of the
    // replaced builders.
    EXPECT_EQ(costruiti, (QList{CostruttoreReport::ProspettoFigura, CostruttoreReport::CedoleFigura}));
    // The recorders refer to local variables of this test, so they are replaced with empty ones
    // before those go out of scope.
    for (CostruttoreReport c : {CostruttoreReport::ProspettoFigura, CostruttoreReport::CedoleFigura})
        registraCostruttoreReport(c, {});

    // Zodiac, mood and image after each choice: one association at a time, only on OK.
    struct Caso
    {
        const char *pulsante;
        int voce;
        const char *conferma;
        std::tuple<int, int, int> dopo;
    };
    // The cases build on each other and their order matters. The first sets the zodiac to 3, the
    // cancelled second leaves it so, the third sets the mood to 5 and thereby clears the zodiac,
    // and the fourth does the same to the mood with image 12.
    const Caso casi[] = {{"cmdAssocia0", 3, "cmdOK", {3, 0, 0}},
                         {"cmdAssocia1", 5, "cmdAnnulla", {3, 0, 0}},
                         {"cmdAssocia1", 5, "cmdOK", {0, 5, 0}},
                         {"cmdAssocia2", 12, "cmdOK", {0, 0, 12}}};
    for (const Caso &caso : casi) {
        apri([&](QDialog &d) {
            finestra = std::make_unique<AzioneModale>(
                [&](QDialog &s) {
                    figlio<QComboBox>(s, "cboSegno")->setCurrentIndex(caso.voce);
                    premi(s, caso.conferma);
                },
                &d);
            premi(d, caso.pulsante);
            finestra.reset();
        });
        EXPECT_EQ(
            std::make_tuple(int(cruciverba.Zodiaco()), int(cruciverba.Umore()), int(cruciverba.Mercante())),
            caso.dopo)
            << caso.pulsante << ' ' << caso.conferma;
    }
}
