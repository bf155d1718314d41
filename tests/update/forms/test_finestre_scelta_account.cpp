// The choice and account windows, driven with keys and clicks.
#include "AzioneModale.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/mkzFunzioniHTMLBrowser.h"
#include "servizio/CertificatoProva.h"
#include "servizio/ServizioFinto.h"
#include "update/ServizioDownloadSoap.h"
#include "update/clsListaFile.h"
#include "update/forms/frmUpdateRegistrazione.h"
#include "update/forms/frmUpdateSetFile.h"
#include "update/mkzFunzioniSoap.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives the update choice window and the account window through their modal loops and checks what
// each leaves behind. Each test builds a window, gives an AzioneModale the keys, clicks and checks
// to run while the dialog is open, then calls RunMe and looks at its result. The action has to
// exist before RunMe, which returns once the dialog has ended. Pages the windows open are recorded
// in this list instead of reaching a browser, and messages go to the scripted prompter. The
// outcome is read from the clsListaFile passed in or from the global user name and password.
QList<QUrl> aperti;
// Stands in for the browser: it records the address and reports success, so a test can compare
// both the pages and their order.
bool apri(const QUrl &url)
{
    aperti.append(url);
    return true;
}

// This date falls on a Saturday, which is where "sabato 12 dicembre 2026" in the expected rows
// comes from.
const QDateTime dodici(QDate(2026, 12, 12), QTime(10, 0));

// Valid items as the check hands them to the window: the program, weekly data, archive.
clsListaFile lista(const QString &cartella, bool programma, bool dati, bool archivio)
{
    // The three flags become the FileOK marks of items 1 to 3. Items whose flag is false are still
    // filled in, so a window that ignored the mark would list them.
    clsListaFile l(cartella);
    l.setFileNumero(3);
    const struct
    {
        bool c;
        bool exe;
        const char *descrizione;
        int64_t size;
        bool lock;
    } voci[] = {{programma, true, "Aggiornamenti programma", 35000000, true},
                {dati, false, "Dati", 1000, false},
                {archivio, false, "Archivi", 2000, true}};
    for (int i = 1; i <= 3; ++i) {
        const auto &v = voci[i - 1];
        // Item numbers start at 1 while voci starts at 0; the identifiers come out as 550, 551 and
        // 552.
        l.setFileID(i, 549 + i);
        l.setFileEXE(i, v.exe);
        l.setFileDescrizione(i, QLatin1String(v.descrizione));
        // The spaces around the version are deliberate: the row must read "Release 2.1.0" with
        // single spaces.
        l.setFileVersione(i, QStringLiteral(" 2.1.0 "));
        l.setFileData(i, dodici);
        // Sizes are in bytes and shown in KB of 1024: 35000000 / 1024 is 34179.7, shown as 34.180,
        // while 1000 and 2000 bytes show as 1 and 2 KB.
        l.setFileSize(i, v.size);
        l.setFileLock(i, v.lock);
        l.setFileOK(i, v.c);
    }
    return l;
}

// Space toggles the check box of the current row, so the row has to be made current first. Going
// through the keyboard also exercises the window's reaction to a changed tick, which setting the
// state directly on a known item would not show as a user's action.
void spazio(QListWidget *lista, int riga)
{
    lista->setCurrentRow(riga);
    QTest::keyClick(lista, Qt::Key_Space);
}

class FinestreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The list is global and outlives a test, so it is emptied before the opener is installed.
        aperti.clear();
        impostaApritoreUrl(&apri);
    }
    // Unhooks the recorder, so that code running after this test does not go on adding to the
    // list.
    void TearDown() override { impostaApritoreUrl(nullptr); }

    QTemporaryDir cartella;
    PrompterScriptatoInstallato prompter;
};

} // namespace

TEST_F(FinestreTest, TheChoiceListsTicksAndTotalsTheNewItems)
{
    clsListaFile l = lista(cartella.path(), true, true, true);
    // The answer must be queued before RunMe, because the download-page question is asked before
    // the window appears.
    prompter.prompter.rispondiMessaggio(Prompter::Si);
    frmUpdateSetFile finestra;
    bool domandaPrima = false;
    AzioneModale azione([&](QDialog &) {
        // Taken inside the dialog and checked after RunMe: one question already recorded here
        // proves that it came before the window and not after it.
        domandaPrima = prompter.prompter.domande().size() == 1;
        QListWidget *righe = finestra.lstAggiornamenti();
        ASSERT_EQ(righe->count(), 3);
        EXPECT_EQ(righe->item(0)->text(),
                  QStringLiteral("Aggiornamenti programma - Release 2.1.0 (34.180 KB) - SOLO ABBONATI"));
        EXPECT_EQ(righe->item(1)->text(),
                  QStringLiteral("Dati di sabato 12 dicembre 2026 (1 KB) - GRATUITO"));
        EXPECT_EQ(righe->item(2)->text(),
                  QStringLiteral("Archivi di sabato 12 dicembre 2026 (2 KB) - SOLO ABBONATI"));
        // The program starts unticked and can still be listed as new; the heading counts 3 items
        // while the total counts the 2 ticked ones.
        EXPECT_EQ(righe->item(0)->checkState(), Qt::Unchecked);
        EXPECT_EQ(righe->item(1)->checkState(), Qt::Checked);
        EXPECT_EQ(
            finestra.intestazione()->text(),
            QStringLiteral(
                "Sono disponibili 3 nuovi aggiornamenti. Per scaricarli cliccare sul pulsante 'Avanti'."));
        // The total leaves out the program: 1000 + 2000 bytes is 2.9 KB, shown as 3.
        EXPECT_EQ(finestra.lblTotale()->text(), QStringLiteral("2 aggiornamenti selezionati - Totale 3 KB"));
        // Unticking both data rows leaves nothing selected, which must disable the confirm button
        // and bring the total to 0 KB.
        spazio(righe, 1);
        spazio(righe, 2);
        EXPECT_FALSE(finestra.pulsanteConferma()->isEnabled());
        EXPECT_EQ(finestra.lblTotale()->text(), QStringLiteral("0 aggiornamenti selezionati - Totale 0 KB"));
        // Ticking one row again checks the singular wording and that the button comes back; it
        // must be enabled for the Return below to confirm.
        spazio(righe, 2);
        EXPECT_EQ(finestra.lblTotale()->text(), QStringLiteral("1 aggiornamento selezionato - Totale 2 KB"));
        EXPECT_TRUE(finestra.pulsanteConferma()->isEnabled());
        QTest::keyClick(&finestra, Qt::Key_Return);
    });
    EXPECT_TRUE(finestra.RunMe(l));
    EXPECT_TRUE(domandaPrima) << "the download-page question comes before the window";
    const auto &d = prompter.prompter.domande().first();
    EXPECT_EQ(d.titolo, QStringLiteral("ATTENZIONE!"));
    EXPECT_EQ(d.pulsanti, Prompter::SiNo);
    EXPECT_TRUE(d.testo.endsWith(QStringLiteral("SI DESIDERA ACCEDERE ALLA PAGINA DI DOWNLOAD SUL SITO ") +
                                 gSitoWeb + QStringLiteral(" ?")));
    EXPECT_EQ(aperti, QList<QUrl>{urlDaAprire(gPaginaDownload)});
    // On confirmation the ticks are written back into the caller's list: the program was never
    // ticked, row 2 was unticked, and row 3 was unticked and ticked again.
    EXPECT_FALSE(l.FileOK(1));
    EXPECT_FALSE(l.FileOK(2));
    EXPECT_TRUE(l.FileOK(3));
}

TEST_F(FinestreTest, TheHeadingNamesOneItemOrTheSiteAndTheCloseBoxCancels)
{
    // With the program alone the heading points to the site and Avanti is disabled, since nothing
    // is ticked. With data alone the item is ticked from the start and Avanti is enabled.
    const struct
    {
        bool programma, dati;
        const char *intestazione;
        bool avanti;
    } casi[] = {
        {true, false,
         "E' disponibile l'aggiornamento del programma. Si consiglia di scaricarlo manualmente da "
         "www.ombracolino.it",
         false},
        {false, true, "E' disponibile 1 nuovo aggiornamento. Per scaricarlo cliccare sul pulsante 'Avanti'.",
         true},
    };
    for (const auto &c : casi) {
        clsListaFile l = lista(cartella.path(), c.programma, c.dati, false);
        // The prompter is shared by both rounds, so its record is cleared; otherwise the question
        // from the program case would be counted in the data case.
        prompter.prompter.azzera();
        frmUpdateSetFile finestra;
        AzioneModale azione([&](QDialog &d) {
            EXPECT_EQ(finestra.intestazione()->text(), QLatin1String(c.intestazione));
            EXPECT_EQ(finestra.pulsanteConferma()->isEnabled(), c.avanti);
            d.close();
        });
        EXPECT_FALSE(finestra.RunMe(l));
        // The program's mark stays true although its row was unticked: ticks reach the list on
        // confirmation, not when the window is closed.
        EXPECT_EQ(l.FileOK(1), c.programma) << "nothing changes in the list";
        EXPECT_EQ(prompter.prompter.domande().size(), c.programma ? 1 : 0);
        EXPECT_TRUE(aperti.isEmpty()) << "No leaves the browser closed";
    }
}

TEST_F(FinestreTest, TheAccountWindowForARegisteredUserKeepsTheAccountOnAnnulla)
{
    ServizioDownloadSoap servizio(QString(), CertificatoProva::configurazioneClient());
    gUsername = QStringLiteral("io@posta.it");
    gPassword = QStringLiteral("segreta");
    frmUpdateRegistrazione finestra(servizio);
    AzioneModale azione([&](QDialog &) {
        EXPECT_EQ(finestra.lblUtente()->text(), QStringLiteral(" Utente registrato: io@posta.it"));
        EXPECT_TRUE(finestra.lblUtente()->styleSheet().contains(QStringLiteral("#00c000")));
        EXPECT_EQ(finestra.fraRegistrazione()->title(), QStringLiteral("Cambio Utente:"));
        EXPECT_EQ(finestra.txtEMail()->text(), QStringLiteral("io@posta.it"));
        EXPECT_EQ(finestra.txtPassword()->text(), QStringLiteral("segreta"));
        EXPECT_EQ(finestra.txtPassword()->echoMode(), QLineEdit::Password);
        // Makes the field differ from the stored address, so the checks after RunMe would notice
        // if Annulla saved the edit.
        QTest::keyClicks(finestra.txtEMail(), QStringLiteral("x"));
        QTest::mouseClick(finestra.pulsanteAnnulla(), Qt::LeftButton);
    });
    EXPECT_FALSE(finestra.RunMe(QStringLiteral("io@posta.it"), 1));
    EXPECT_EQ(gUsername, QStringLiteral("io@posta.it"));
    EXPECT_EQ(gPassword, QStringLiteral("segreta"));
}

TEST_F(FinestreTest, TheAccountWindowStoresWhatIsTypedWithinItsLimits)
{
    ServizioDownloadSoap servizio(QString(), CertificatoProva::configurazioneClient());
    gUsername = QStringLiteral("vecchio@posta.it");
    gPassword = QStringLiteral("vecchia");
    {
        // The inner block destroys this window and its action before the second pair is created,
        // so the first action cannot act on the second dialog.
        frmUpdateRegistrazione finestra(servizio);
        AzioneModale azione([&](QDialog &) {
            EXPECT_EQ(
                finestra.lblUtente()->text(),
                QStringLiteral(
                    " Per avere accesso agli aggiornamenti gratuiti è necessario essere utenti registrati."));
            EXPECT_TRUE(finestra.lblUtente()->styleSheet().contains(QStringLiteral("#ff0000")));
            EXPECT_EQ(finestra.fraRegistrazione()->title(), QStringLiteral("Registrazione:"));
            // The fields start empty although the globals hold an account: RunMe was given no user
            // name here, and the old account must not show through.
            EXPECT_TRUE(finestra.txtEMail()->text().isEmpty());
            EXPECT_TRUE(finestra.txtPassword()->text().isEmpty());
            // Types 49 + 2 = 51 characters. The address field takes 50, so the "c" is lost; the
            // password field takes 10 of the 11 typed, so the "X" is lost.
            QTest::keyClicks(finestra.txtEMail(), QString(49, QLatin1Char('a')) + QStringLiteral("bc"));
            QTest::keyClicks(finestra.txtPassword(), QStringLiteral("0123456789X"));
            QTest::keyClick(finestra.txtPassword(), Qt::Key_Return);
        });
        EXPECT_TRUE(finestra.RunMe(QString(), 0));
    }
    EXPECT_EQ(gUsername, QString(49, QLatin1Char('a')) + QStringLiteral("b"));
    EXPECT_EQ(gPassword, QStringLiteral("0123456789"));
    // No keyring here: the password is kept for the run only, and the user is told.
    EXPECT_EQ(
        prompter.prompter.testiMessaggi(),
        QStringList{QStringLiteral("La password del servizio aggiornamenti non può essere conservata: il "
                                   "desktop non offre un portachiavi.\r\n\r\nLa password resta in uso "
                                   "fino alla chiusura del programma; al prossimo avvio andrà inserita di "
                                   "nuovo (Strumenti > Configurazione, scheda Aggiornamenti).")});

    // Confirming with both fields blank still returns true, so a caller cannot read true as "the
    // account changed".
    frmUpdateRegistrazione vuota(servizio);
    AzioneModale azione([&](QDialog &) { QTest::keyClick(vuota.txtEMail(), Qt::Key_Return); });
    EXPECT_TRUE(vuota.RunMe(QString(), 0));
    EXPECT_EQ(gPassword, QStringLiteral("0123456789")) << "two empty fields leave the stored account";
}

TEST_F(FinestreTest, TestLoginAsksAboutTheTypedAccountWithTheWindowsLockAndPagesOpen)
{
    ServizioFinto finto;
    // The fake service answers GetStatus with 3, which differs from the 1 given to RunMe, so the
    // message text shows whether the fresh answer was used.
    finto.imposta(QStringLiteral("GetStatus"), RispostaFinta::valore(QStringLiteral("3")));
    ServizioDownloadSoap servizio(finto.indirizzo(), CertificatoProva::configurazioneClient());
    // Starts with no stored user, so the last check can tell that testing a login did not store
    // the typed address.
    gUsername.clear();
    frmUpdateRegistrazione finestra(servizio);
    AzioneModale azione([&](QDialog &d) {
        QTest::keyClicks(finestra.txtEMail(), QStringLiteral("prova@posta.it"));
        QTest::keyClicks(finestra.txtPassword(), QStringLiteral("pw1"));
        QTest::mouseClick(finestra.cmdTest(), Qt::LeftButton);
        // Buttons are found by caption, and the order of this list is the order in which the pages
        // are expected in aperti.
        for (const char *pagina : {"Richiesta PASSWORD", "REGISTRAZIONE", "EFFETTUA ABBONAMENTO"})
            for (QPushButton *p : d.findChildren<QPushButton *>())
                if (p->text() == QLatin1String(pagina))
                    QTest::mouseClick(p, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()) << "the window stays open";
        // The window is still open after the test and the page buttons, so it must be ended here
        // for RunMe to return.
        d.reject();
    });
    EXPECT_FALSE(finestra.RunMe(QString(), 1));
    ASSERT_EQ(finto.conta(QStringLiteral("GetStatus")), 1);
    // The call must carry what is in the fields, address first and password second, although
    // neither has been confirmed.
    EXPECT_EQ(finto.chiamate().last().argomenti,
              QStringList({QStringLiteral("prova@posta.it"), QStringLiteral("pw1")}));
    ASSERT_EQ(prompter.prompter.domande().size(), 1);
    EXPECT_EQ(prompter.prompter.domande().first().testo, mkzTestoTestLogin(3, 1));
    EXPECT_EQ(aperti, QList<QUrl>({urlDaAprire(gPaginaRicordaPassword), urlDaAprire(gPaginaRegistrazione),
                                   urlDaAprire(gPaginaAbbonamento)}));
    EXPECT_TRUE(gUsername.isEmpty());
}
