/*
 * Tests the print menu reached after a generation: saving columns and the system file, printing
 * slips, and previewing the report and the coupons. MenuBanco builds by hand the documents and the
 * temporary file that a generation would leave, so the results can be computed in advance; apri
 * opens a new menu on them and salva answers its file dialog. The prompter records the questions
 * asked and uscita records the slip job, so no real printer or message box is involved. The last
 * two tests go through the bank window itself and generate for real.
 */
#include "../../../print/ProfiliProva.h"
#include "ColonneProva.h"
#include "FinestraBancoProva.h"
#include "SchedineProva.h"

#include "app/reportnegozio/RegistraReportNegozio.h"
#include "core/mkzFunzioniGeneriche.h"
#include "model/LettoreFileColonne.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/forms/frmAnteprima.h"
#include "shop/automatic/FileBanco.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/forms/frmBanco.h"
#include "shop/automatic/forms/frmBancoStampa.h"

#include <QDir>
#include <QFile>
#include <QLayout>
#include <QTemporaryDir>

#include <bit>

namespace {

// Three bank systems of one play each, of catalogue rows 1, 5 and 3 (10, 14 and 12 numbers),
// sold in 1, 3 and 1 shares, for a double play with a subscription and a Numerone.
class MenuBanco : public FinestraBancoProva
{
protected:
    MenuBanco()
    {
        schedinaPrimoAvvio();
        gImpostazioniSK[1].Predefinito = true;
        gDatiPersonaliAbbreviati = QStringLiteral("Bianchi");
        gPathDefault = cartella.path() + QLatin1Char('/');
        // The catalogue must be loaded before the loop, which asks it how many combinations a row
        // has.
        tipo.Init(1);
        righe.Init(5);
        // Row 5 has 1001 combinations, so it costs 2002 at the double play and 2002 / 3 = 667.33 a
        // share. The share count is set before the share price, which divides by it.
        for (int32_t r : {1, 3, 5}) {
            righe.setQTA(r, 1);
            righe.setQuote(r, r == 5 ? 3 : 1);
            righe.setCostoSistema(r, float(tipo.NumeroColonne(r) * 2));
            righe.setCostoQuota(r, float(tipo.NumeroColonne(r) * 2) / float(righe.Quote(r)));
        }
        banco.setNomeSistema(QStringLiteral("Bar"));
        banco.setPercorsoSistema(cartella.path());
        banco.setGiocataImporto(2);
        banco.setGiocataVolte(3);
        banco.setNumerone(17);
        generati.Init(3);
        // Written as a generation leaves it: one record per system, in system order, so record k
        // must agree with the row and the words set for k. The QFile flushes and closes when the
        // constructor ends.
        QFile temporaneo(generati.TempFile());
        EXPECT_TRUE(temporaneo.open(QIODevice::WriteOnly));
        for (int32_t k = 1; k <= 3; ++k) {
            generati.setRigaSistema(k, riga(k));
            const Colonna giocata = gioco(k);
            // The play goes into the document as two 16-bit words. The cast keeps the bits, so a
            // word with its top bit set reads as a negative number.
            generati.setPronostico(k, 1, int16_t(primaParola(giocata)));
            generati.setPronostico(k, 2, int16_t(secondaParola(giocata)));
            temporaneo.write(record(giocata));
        }
    }

    // System 2 comes from row 5 and system 3 from row 3, so code that confused system number and
    // row would produce plays of the wrong size.
    static int32_t riga(int32_t k) { return k == 1 ? 1 : k == 2 ? 5 : 3; }
    // The play of system k: its row's count of consecutive numbers from 3k, wrapping past 20.
    static Colonna gioco(int32_t k)
    {
        Colonna c = 0;
        // Row r has 9 + r numbers, which gives 3 to 12 for system 1, 6 to 19 for system 2 and 9 to
        // 20 for system 3. Taking 1 off before the modulo and adding it back after keeps 20 as 20
        // instead of turning it into 0.
        for (int i = 0; i < 9 + riga(k); ++i)
            c |= bitNumero((3 * k + i - 1) % 20 + 1);
        return c;
    }

    // Opens the menu on the documents, slip jobs recorded, and acts on it.
    void apri(const std::function<void(QDialog &)> &azione)
    {
        AzioneModale modale(azione);
        frmBancoStampa menu;
        // The slip output is redirected before RunMe, which returns only when the menu closes. The
        // menu object is new at each call, so what carries over between two calls lives in the
        // fixture's documents.
        menu.impostaUscitaSchedine(&uscita);
        menu.RunMe(banco, righe, generati, tipo, griglia);
    }
    // Presses a menu button, the save dialog answering percorso.
    void salva(QDialog &d, const char *pulsante, const QString &percorso)
    {
        // The answer is queued before the click, because the file dialog asks for it while the
        // click is still being handled.
        p.prompter.rispondiFile(percorso);
        clic(d, pulsante);
    }
    QString qui(const QString &nome) const { return QDir(cartella.path()).filePath(nome); }
    QStringList colonneScritte() const
    {
        // Lists files only, so a folder named like a column file is not counted, and sorts by name
        // so that the expected lists have a fixed order.
        return QDir(cartella.path()).entryList({QStringLiteral("*.Cvc")}, QDir::Files, QDir::Name);
    }

    QTemporaryDir cartella;
    clsBancoBase banco;
    clsBancoSistemi righe;
    clsBancoGenerati generati;
    clsBancoTipo1 tipo;
    // Has the shape of the bank window's catalogue grid: headings and five rows, by five columns.
    QTableWidget griglia{6, 5};
    UscitaRegistrata uscita;
};

} // namespace

TEST_F(MenuBanco, TheMenuListsItsCommandsInOrderAndEscOrEsciCloseIt)
{
    for (const char *chiusura : {"Esc", "cmdEsci"}) {
        apri([&](QDialog &d) {
            EXPECT_EQ(d.windowTitle(), "Menu Stampa");
            EXPECT_TRUE(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            EXPECT_EQ(d.layout()->sizeConstraint(), QLayout::SetFixedSize);
            QStringList testi;
            // Starts at -1 so that a first button at height 0 would pass; after that each button
            // must lie strictly below the one before.
            int sopra = -1;
            for (const char *nome : {"cmdSchedine", "cmdSalvaSistema", "cmdSalvaColonne0", "cmdSalvaColonne1",
                                     "cmdProspetto", "cmdCedole", "cmdEsci"}) {
                QPushButton *b = pulsante(d, nome);
                testi << b->text();
                EXPECT_TRUE(b->isEnabled()) << nome;
                EXPECT_GT(b->mapTo(&d, QPoint()).y(), sopra) << nome;
                sopra = b->mapTo(&d, QPoint()).y();
            }
            EXPECT_EQ(testi, QStringList({"Stampa Schedine", "Salva Sistema", "Salva Colonne",
                                          "Salva Colonne file UNICO", "Stampa Prospetto",
                                          "Stampa Cedole su Tabulato", "Esci"}));
            if (QByteArray(chiusura) == "Esc")
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                clic(d, chiusura);
        });
    }
    // Neither way of leaving the menu asks for confirmation.
    EXPECT_TRUE(p.prompter.domande().isEmpty());
}

// One file per system, "_k" before the extension, and one file for all: every play copied, the
// forecast the plays' union, the single count and the merged flag, the play settings of the
// system. Existing files are replaced without a question; a name typed without an extension
// takes the column files' one.
TEST_F(MenuBanco, ColumnsSaveOneFilePerSystemOrOneForAllAndReplaceWithoutAsking)
{
    // An older file already stands where system 2 will be saved.
    scrivi(qui("Bar_2.Cvc"), "vecchio");
    apri([&](QDialog &d) {
        salva(d, "cmdSalvaColonne0", qui("Bar"));
        salva(d, "cmdSalvaColonne1", qui("Tutti.Cvc"));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    // Just the two save dialogs: a question about replacing Bar_2.Cvc would make a third entry.
    ASSERT_EQ(p.prompter.domande().size(), 2) << p.prompter.testiMessaggi().join('|').toStdString();
    EXPECT_EQ(p.prompter.domande()[0].titolo, "Salva Colonne");
    EXPECT_EQ(p.prompter.domande()[1].titolo, "Salva Colonne file UNICO");
    for (const auto &domanda : p.prompter.domande()) {
        EXPECT_EQ(domanda.tipo, PrompterScriptato::Domanda::SalvaFile);
        // Both dialogs propose the system's folder and name, without an extension.
        EXPECT_EQ(domanda.testo, qui("Bar"));
        EXPECT_TRUE(domanda.filtro.startsWith("File colonne Corvalindo (*.Cvc"))
            << domanda.filtro.toStdString();
    }
    EXPECT_EQ(colonneScritte(), QStringList({"Bar_1.Cvc", "Bar_2.Cvc", "Bar_3.Cvc", "Tutti.Cvc"}));

    const struct
    {
        const char *file;
        std::vector<Colonna> colonne;
        Colonna pronostico;
        // Counts the combinations of ten inside the plays: 1 for ten numbers, 1001 for fourteen
        // and 66 for twelve, hence 1068 for the file that holds all three.
        int32_t singole;
        // Is 1 as soon as a play has more than ten numbers and so stands for several single
        // columns; the ten numbers of system 1 leave it at 0.
        uint8_t accorpate;
    } attesi[] = {
        {"Bar_1.Cvc", {gioco(1)}, gioco(1), 1, 0},
        {"Bar_2.Cvc", {gioco(2)}, gioco(2), 1001, 1},
        {"Bar_3.Cvc", {gioco(3)}, gioco(3), 66, 1},
        {"Tutti.Cvc", {gioco(1), gioco(2), gioco(3)}, gioco(1) | gioco(2) | gioco(3), 1068, 1},
    };
    for (const auto &a : attesi) {
        const FileColonneLetto letto = leggiFileColonne(qui(QString::fromLatin1(a.file)));
        ASSERT_TRUE(letto.letto()) << a.file;
        EXPECT_EQ(letto.colonne, a.colonne) << a.file;
        EXPECT_EQ(letto.coda.pronostico, a.pronostico) << a.file;
        EXPECT_EQ(letto.coda.colonneSingole, a.singole) << a.file;
        EXPECT_EQ(letto.coda.flagAccorpamento, a.accorpate) << a.file;
        // Amount 2, three repeats and Numerone 17 are the values the constructor gave to banco;
        // the file stores each in one byte.
        EXPECT_EQ(std::tuple(letto.coda.vinciCon, letto.coda.volte, letto.coda.numerone),
                  std::tuple(uint8_t(2), uint8_t(3), uint8_t(17)))
            << a.file;
    }
    EXPECT_EQ(banco.NomeSistema(), "Bar") << "a column save names nothing";
}

TEST_F(MenuBanco, AColumnSaveThatCannotBeWrittenIsToldAndLeavesNoPartialFile)
{
    // A folder that bears the second file's name makes that one file impossible to write, while
    // the first can still be saved.
    QDir(cartella.path()).mkdir(QStringLiteral("Bar_2.Cvc"));
    QDir(cartella.path()).mkdir(QStringLiteral("solaLettura"));
    QFile::setPermissions(qui("solaLettura"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The superuser can write in spite of the permission bits, so the case is run only where the
    // folder is really closed to the current user.
    const bool solaLettura = !QFileInfo(qui("solaLettura")).isWritable(); // not for the superuser
    const struct
    {
        const char *caso;
        const char *pulsante;
        QString percorso;
        QStringList restano;
        QString motivo;
    } casi[] = {
        {"a missing folder", "cmdSalvaColonne1", qui("manca/Tutti.Cvc"), {}, "La cartella non esiste."},
        {"a folder in the way of the second system, the first kept",
         "cmdSalvaColonne0",
         qui("Bar.Cvc"),
         {"Bar_1.Cvc"},
         "Il file <" + qui("Bar_2.Cvc") +
             "> non è stato salvato.\r\nLa destinazione non è un file: è una cartella, una periferica o una "
             "pipe.\r\n\r\nÈ stato salvato il file <" +
             qui("Bar_1.Cvc") + ">."},
        {"a read-only folder",
         "cmdSalvaColonne0",
         qui("solaLettura/Bar.Cvc"),
         {},
         "La cartella è di sola lettura."},
    };
    for (const auto &c : casi) {
        if (QByteArray(c.caso) == "a read-only folder" && !solaLettura)
            continue;
        // One case leaves Bar_1.Cvc behind as its proper result. Without this removal the next
        // case would find it and fail its list of remaining files.
        QFile::remove(qui("Bar_1.Cvc"));
        p.prompter.azzera();
        apri([&](QDialog &d) {
            salva(d, c.pulsante, c.percorso);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        EXPECT_EQ(p.prompter.testiMessaggi(),
                  QStringList{"Impossibile salvare le colonne!\r\n\r\n" + c.motivo})
            << c.caso;
        EXPECT_EQ(p.prompter.domande().last().titolo, "ERRORE!") << c.caso;
        EXPECT_EQ(p.prompter.domande().last().icona, int(Prompter::Critico)) << c.caso;
        EXPECT_EQ(colonneScritte(), c.restano) << c.caso;
        // The folder itself must show no leftover, not even a file under a temporary name.
        EXPECT_TRUE(QDir(qui("solaLettura")).isEmpty()) << c.caso;
        // Saving stops at the first failure: once system 2 cannot be written, system 3 is not
        // attempted.
        EXPECT_FALSE(QFileInfo::exists(qui("Bar_3.Cvc"))) << c.caso;
    }
    QFile::remove(qui("Bar_1.Cvc"));

    // A temporary file that is not the generation's: nothing written.
    scrivi(generati.TempFile(), QByteArray(8, '\x01'));
    p.prompter.azzera();
    apri([&](QDialog &d) {
        salva(d, "cmdSalvaColonne1", qui("Tutti.Cvc"));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(p.prompter.testiMessaggi(),
              QStringList{"Impossibile salvare le colonne!\r\n\r\nIl file temporaneo "
                          "delle colonne <" +
                          generati.TempFile() + "> manca o non può essere letto."});
    EXPECT_TRUE(colonneScritte().isEmpty());
    // Write access comes back before cartella is destroyed, so its automatic removal meets an
    // ordinary folder.
    QFile::setPermissions(qui("solaLettura"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The system file takes the chosen name and folder once it is written there, and the later dialogs
// propose them; replacing a file is asked first; a cancelled dialog or a save the disk refuses
// changes nothing.
TEST_F(MenuBanco, SalvaSistemaTakesNameAndFolderAndAsksBeforeReplacing)
{
    QDir(cartella.path()).mkdir(QStringLiteral("Altrove"));
    const QString nuovo = qui("Altrove/Nuovo.Cvb");
    apri([&](QDialog &d) {
        p.prompter.rispondiFile({});
        clic(d, "cmdSalvaSistema");
        clic(d, "cmdSalvaColonne1"); // cancelled too: the script has no answer left
        EXPECT_EQ(banco.NomeSistema(), "Bar");
        EXPECT_EQ(banco.PercorsoSistema(), cartella.path());
        // Lists files only, because the Altrove folder has already been created here.
        EXPECT_TRUE(QDir(cartella.path()).entryList(QDir::Files).isEmpty());

        // The name is typed without an extension: the file becomes Nuovo.Cvb, while the system is
        // called just Nuovo.
        salva(d, "cmdSalvaSistema", qui("Altrove/Nuovo"));
        EXPECT_EQ(banco.NomeSistema(), "Nuovo");
        EXPECT_EQ(banco.PercorsoSistema(), qui("Altrove"));
        EXPECT_TRUE(QFileInfo::exists(nuovo));

        // This answer is queued before the path although the file dialog opens first, so the
        // script matches answers to the kind of question and not to one common order.
        p.prompter.rispondiMessaggio(Prompter::No);
        salva(d, "cmdSalvaSistema", nuovo);
        // Refused by the disk (a folder that is not there): the system keeps its name and folder.
        salva(d, "cmdSalvaSistema", qui("manca/Rifiutato"));
        EXPECT_EQ(banco.NomeSistema(), "Nuovo");
        EXPECT_EQ(banco.PercorsoSistema(), qui("Altrove"));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    const auto &domande = p.prompter.domande();
    // In order: two cancelled dialogs, the save as Nuovo, the second save of that file with its
    // replace question, and the save into the missing folder with its error.
    ASSERT_EQ(domande.size(), 7);
    EXPECT_EQ(domande[6].testo, "Impossibile salvare il file <" + qui("manca/Rifiutato.Cvb") +
                                    ">!\r\n\r\nLa cartella non esiste.");
    EXPECT_EQ(domande[0].titolo, "Salva Sistema");
    EXPECT_EQ(domande[0].testo, qui("Bar"));
    EXPECT_TRUE(domande[0].filtro.startsWith("File banco Corvalindo (*.Cvb"))
        << domande[0].filtro.toStdString();
    EXPECT_EQ(domande[3].testo, qui("Altrove/Nuovo")) << "the dialog proposes the new name and folder";
    EXPECT_EQ(domande[4].testo, "Sostituire il file <" + nuovo + "> ?");
    EXPECT_EQ(colonneScritte(), QStringList()) << "a cancelled save writes nothing";
    // Neither the declined replacement nor the failed save pushed the file last written from the
    // head of the recent list.
    EXPECT_EQ(gRecenti[0], nuovo);

    // Reads the file into new documents, so the values checked come from the disk and not from the
    // fixture.
    clsBancoBase letto;
    clsBancoSistemi righeLette;
    righeLette.Init(5);
    ASSERT_EQ(ApriSistemaBanco(nuovo, letto, righeLette, tipo), EsitoFileNegozio::Letto);
    EXPECT_EQ(letto.Numerone(), 17);
    EXPECT_EQ(righeLette.Quote(5), 3);

    // Replacing answered yes writes the file again.
    scrivi(nuovo, "vecchio");
    p.prompter.azzera();
    p.prompter.rispondiMessaggio(Prompter::Si);
    apri([&](QDialog &d) {
        salva(d, "cmdSalvaSistema", nuovo);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(ApriSistemaBanco(nuovo, letto, righeLette, tipo), EsitoFileNegozio::Letto);
}

// "Stampa Schedine" runs the bank slip job through the slip dialog: every system, or those of
// the list typed.
TEST_F(MenuBanco, StampaSchedinePrintsTheSystemsTheSlipDialogChooses)
{
    // Collects the system marks found in the recorded page texts, each once and in order of first
    // appearance. A system may appear on several slips without upsetting the comparison.
    const auto sistemiStampati = [&] {
        QStringList sistemi;
        for (const QStringList &pagina : uscita.testi)
            for (const QString &t : pagina)
                for (const char *s : {"-SIS1-", "-SIS2-", "-SIS3-"})
                    if (t.contains(QLatin1String(s)) && !sistemi.contains(QLatin1String(s)))
                        sistemi << QString::fromLatin1(s);
        return sistemi;
    };
    const struct
    {
        const char *elenco;
        QStringList attesi;
    } casi[] = {{"", {"-SIS1-", "-SIS2-", "-SIS3-"}}, {"1,3", {"-SIS1-", "-SIS3-"}}};
    for (const auto &c : casi) {
        // The recorder is emptied in place, so that pages and job count of the previous case are
        // not added to this one; the menu is given its address again in apri.
        uscita = {};
        // Held outside the menu's action so that it stays alive until the menu has closed. It is
        // created only once the menu is open, because it needs that dialog as the one to pass
        // over.
        std::unique_ptr<AzioneModale> dialogo;
        apri([&](QDialog &d) {
            dialogo = std::make_unique<AzioneModale>(
                [&](QDialog &s) {
                    QTest::keyClicks(figlio<QLineEdit>(s, "txtSchedine"), QString::fromLatin1(c.elenco));
                    QTest::mouseClick(figlio<QPushButton>(s, "cmdStampa"), Qt::LeftButton);
                },
                &d);
            clic(d, "cmdSchedine");
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        // The helper is released before the checks, so it cannot act on a dialog of the next case.
        dialogo.reset();
        EXPECT_EQ(uscita.aperture, 1) << c.elenco;
        EXPECT_EQ(uscita.nomeLavoro, "Bar") << c.elenco;
        EXPECT_EQ(sistemiStampati(), c.attesi) << c.elenco;
    }
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty()) << p.prompter.testiMessaggi().join('|').toStdString();
}

// The report and the coupons open in the preview on the menu's documents.
TEST_F(MenuBanco, ProspettoAndCedoleOpenTheirReportOnTheGeneration)
{
    // The reports have to be registered before the menu asks for one by its command.
    registraReportNegozio();
    profiloPredefinito(1);
    const struct
    {
        const char *pulsante;
        // A text expected somewhere in the preview's pages. For the coupons it is system 2, the
        // one sold in three shares.
        const char *atteso;
    } casi[] = {{"cmdProspetto", "SISTEMI GENERATI"}, {"cmdCedole", "SISTEMA N. 2"}};
    for (const auto &c : casi) {
        QString titolo;
        QStringList testi;
        std::unique_ptr<AzioneModale> anteprima;
        apri([&](QDialog &d) {
            anteprima = std::make_unique<AzioneModale>(
                [&](QDialog &a) {
                    // The cast relies on the helper's last argument, the dialog name frmAnteprima,
                    // which keeps the action from running on a different dialog.
                    auto &f = static_cast<frmAnteprima &>(a);
                    titolo = f.windowTitle();
                    // The preview's pages are numbered from 1, so the loop includes PageCount
                    // itself.
                    for (int pagina = 1; pagina <= f.dati().vp.PageCount(); ++pagina)
                        testi += testiPagina(f.dati().vp, pagina);
                    // The preview must be closed here, or the click that opened it would not
                    // return and the menu would never get its Esc.
                    f.Chiudi();
                },
                &d, "frmAnteprima");
            clic(d, c.pulsante);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        anteprima.reset();
        EXPECT_TRUE(titolo.contains("Bar")) << c.pulsante << ": " << titolo.toStdString();
        EXPECT_TRUE(testi.join('|').contains(QLatin1String(c.atteso)))
            << c.pulsante << ": " << testi.join('|').toStdString();
    }
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty()) << p.prompter.testiMessaggi().join('|').toStdString();
}

// As a new user: the bank window, two rows of systems, "Genera" pressed with the mouse, and the
// menu on the generation: the columns in one file and the slips, one job of every system.
TEST_F(FinestraBancoProva, GeneraHandsTheGenerationToTheMenuForColumnsAndSlips)
{
    schedinaPrimoAvvio();
    gImpostazioniSK[1].Predefinito = true;
    QTemporaryDir cartella;
    const QString tutte = QDir(cartella.path()).filePath(QStringLiteral("Tutte.Cvc"));
    UscitaRegistrata uscita;
    frmBanco finestra;
    // Opens the real print menu as the window would, but with the slip output sent to the
    // recorder.
    finestra.setMenuStampa([&](clsBancoBase &base, clsBancoSistemi &sistemi, clsBancoGenerati &generati,
                               const clsBancoTipo1 &catalogo, QTableWidget &griglia) {
        frmBancoStampa menu(&finestra);
        menu.impostaUscitaSchedine(&uscita);
        menu.RunMe(base, sistemi, generati, catalogo, griglia);
    });
    AzioneModale modale([&](QDialog &d) {
        impostaRiga(d, 2, "2");
        impostaRiga(d, 4, "1");
        // Three dialogs are nested here: window, menu and slip dialog. Each helper is armed before
        // the click that opens its dialog, and the names given to the inner two tie each action to
        // the right one.
        AzioneModale menu(
            [&](QDialog &m) {
                p.prompter.rispondiFile(tutte);
                clic(m, "cmdSalvaColonne1");
                // Armed after the column save has finished, just before the click that opens the
                // slip dialog.
                AzioneModale schedine([](QDialog &s) { clic(s, "cmdStampa"); }, &m, "frmStampaSchedine");
                clic(m, "cmdSchedine");
                QTest::keyClick(&m, Qt::Key_Escape);
            },
            &d, "frmBancoStampa");
        QTest::mouseClick(pulsante(d, "cmdEsegui"), Qt::LeftButton);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    finestra.RunMe(1, {});

    const FileColonneLetto letto = leggiFileColonne(tutte);
    ASSERT_TRUE(letto.letto());
    ASSERT_EQ(letto.colonne.size(), 3u);
    // Systems come out in row order: two of row 2 with 11 numbers, then one of row 4 with 13. Only
    // the sizes are compared, since randomizing is left on and the numbers themselves may vary.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(std::popcount(letto.colonne[i]), i < 2 ? 11 : 13) << i;
    // 11 numbers contain 11 combinations of ten and 13 contain 286, which makes 308 in all.
    EXPECT_EQ(letto.coda.colonneSingole, 11 + 11 + 286);
    EXPECT_EQ(uscita.aperture, 1);
    // The job carries the name given at generation, as the system was never saved under another
    // one.
    EXPECT_TRUE(uscita.nomeLavoro.startsWith("Ban")) << uscita.nomeLavoro.toStdString();
    const QString stampato = [&] {
        QStringList righe;
        for (const QStringList &pagina : uscita.testi)
            righe += pagina;
        return righe.join('|');
    }();
    for (const char *sistema : {"-SIS1-", "-SIS2-", "-SIS3-"})
        EXPECT_TRUE(stampato.contains(QLatin1String(sistema))) << sistema << ": " << stampato.toStdString();
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty()) << p.prompter.testiMessaggi().join('|').toStdString();
}

// The bank window's own menu, with nothing lent to it.
TEST_F(FinestraBancoProva, TheBankWindowOpensItsOwnPrintMenu)
{
    frmBanco finestra;
    // Records that the menu really appeared. A check placed only inside the action would be
    // skipped, and the test would pass, if no menu opened.
    bool aperto = false;
    AzioneModale modale([&](QDialog &d) {
        impostaRiga(d, 1, "1");
        AzioneModale menu(
            [&](QDialog &m) {
                aperto = m.windowTitle() == "Menu Stampa";
                QTest::keyClick(&m, Qt::Key_Escape);
            },
            &d, "frmBancoStampa");
        // setMenuStampa was not called on this window, so the click must lead to the built-in
        // frmBancoStampa.
        QTest::mouseClick(pulsante(d, "cmdEsegui"), Qt::LeftButton);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    finestra.RunMe(1, {});
    EXPECT_TRUE(aperto);
}
