/*
 * Opens the whole Configurazione dialog and checks how it treats the global settings: OK writes
 * the edits of every tab, leaving in another way writes none, and a refused OK keeps the dialog
 * open. apri runs a lambda on the open dialog and returns its result. Where nothing may change,
 * istantanea takes the settings before and differenze has to come out empty after; p.prompter
 * records the messages, so tests can count them and read their text. The account tests put their
 * service, keyring or bus in place before the dialog opens, because the dialog's buttons then work
 * with those.
 */
#include "ProvaOpzioni.h"

#include "core/BusAvvio.h"
#include "core/BusSessione.h"
#include "core/PasswordAccount.h"
#include "core/portachiavi/PortachiaviQtKeychain.h"
#include "engine/forms/UpDown.h"
#include "options/forms/SchedaProfilo.h"
#include "print/document/VPCostanti.h"
#include "servizio/CertificatoProva.h"
#include "servizio/ServizioFinto.h"
#include "support/BusMuto.h"
#include "support/PortachiaviFinto.h"
#include "update/mkzFunzioniSoap.h"

#include <QColorDialog>
#include <QDeadlineTimer>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>

#include <optional>

namespace {

// An edit on every tab, each through the control or dialog a user would use.
void modificaOgniScheda(frmOptions &d)
{
    // The dialog is left open on its last tab. The inner dialogs are confirmed one by one, but
    // whether the edits are kept depends on how the caller closes the outer one. The helpers carry
    // their class name here because this function is outside the fixture.
    ProvaOpzioniAzioni::scrivi(figlio<QLineEdit>(d, "txtCostoColonna"), QStringLiteral("2,5"));
    ProvaOpzioniAzioni::scheda(d, 1);
    ProvaOpzioniAzioni::dentro(d, figlio<QPushButton>(d, "cmdCarattere0"), [](QDialog &f) {
        figlio<QFontDialog>(f, "dlgFont")->setCurrentFont(QFont(QStringLiteral("Liberation Serif"), 13));
        ProvaOpzioniAzioni::clic(figlio<QPushButton>(f, "cmdOK"));
    });
    ProvaOpzioniAzioni::scheda(d, 2);
    ProvaOpzioniAzioni::dentro(d, figlio<QPushButton>(d, "cmdLinea1"), [](QDialog &c) {
        static_cast<QColorDialog &>(c).setCurrentColor(Qt::red);
        ProvaOpzioniAzioni::confermaStandard(c);
    });
    ProvaOpzioniAzioni::scheda(d, 3);
    ProvaOpzioniAzioni::dentro(d, figlio<QPushButton>(d, "cmdImpostaPagina2"), [](QDialog &f) {
        // value(0) gives null when there is no spin box, so the assertion can leave the lambda
        // before the pointer is used. The first box is the left margin, which OkWritesEveryTab
        // reads back.
        auto *sinistro = f.findChildren<QDoubleSpinBox *>().value(0);
        ASSERT_NE(sinistro, nullptr);
        sinistro->setFocus();
        // Selects the present value so that 30 replaces it; otherwise the digits would be added to
        // what the box already holds.
        QTest::keyClick(sinistro, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(sinistro, QStringLiteral("30"));
        ProvaOpzioniAzioni::confermaStandard(f);
    });
    ProvaOpzioniAzioni::scheda(d, 4);
    ProvaOpzioniAzioni::scrivi(figlio<QLineEdit>(d, "txtSKMargineAlto"), QStringLiteral("777"));
    ProvaOpzioniAzioni::dentro(d, figlio<QPushButton>(d, "cmdAvanzati"), [](QDialog &a) {
        ProvaOpzioniAzioni::clic(
            a.findChild<UpDown *>(QStringLiteral("UDVe"))->findChild<QToolButton *>("su"));
        ProvaOpzioniAzioni::clic(figlio<QPushButton>(a, "cmdOK"));
    });
    ProvaOpzioniAzioni::scheda(d, 5);
    ProvaOpzioniAzioni::scrivi(figlio<QLineEdit>(d, "txtEMail"), QStringLiteral("nuovo@posta.it"));
    auto *elenco = figlio<QListWidget>(d, "lstAggiornamenti");
    elenco->setFocus();
    // Home makes the first item current and Space flips its tick. The item starts ticked, so after
    // OK its flag is 0; the flags count from 1, which makes it gUpdateFileFlag[1].
    QTest::keyClick(elenco, Qt::Key_Home);
    QTest::keyClick(elenco, Qt::Key_Space);
}

} // namespace

using Configurazione = ProvaOpzioni;

TEST_F(Configurazione, OpensOnGeneraleWithTheTabsInOrderAndEnterDoesNotPressOk)
{
    const int esito = apri([](frmOptions &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Configurazione"));
        auto *schede = figlio<QTabWidget>(d, "SSTab1");
        QStringList titoli;
        for (int i = 0; i < schede->count(); ++i)
            titoli.append(schede->tabText(i));
        EXPECT_EQ(titoli, QStringList({"Generale", "Prospetto", "Prospetto+Colonne", "Tabulato colonne",
                                       "Schedine", "Aggiornamenti"}));
        EXPECT_EQ(schede->currentIndex(), 0);
        EXPECT_FALSE(figlio<QPushButton>(d, "cmdOK")->isDefault());
        EXPECT_EQ(figlio<QPushButton>(d, "cmdCancel")->text(), QStringLiteral("Annulla"));
        EXPECT_EQ(figlio<QRadioButton>(d, "optTipoGiocata0")->text(), QStringLiteral("1,00 €"));
        EXPECT_EQ(figlio<QLineEdit>(d, "txtPassword")->echoMode(), QLineEdit::Password);
        QLineEdit *costo = figlio<QLineEdit>(d, "txtCostoColonna");
        // This 3 is there to be lost: Return must not act as OK, and Esc then rejects the dialog,
        // so gCostoColonna is still 1 at the end.
        scrivi(costo, QStringLiteral("3"));
        QTest::keyClick(costo, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible()) << "Enter does not close the dialog";
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(esito, QDialog::Rejected);
    EXPECT_EQ(gCostoColonna, 1.0F);
}

// The five folders of the Generale tab stand in one column under their captions, each with its
// browse button at the same right edge.
TEST_F(Configurazione, TheFivePathBoxesStartAtOneLeftEdge)
{
    apri([](frmOptions &d) {
        auto *percorsi = figlio<QGroupBox>(d, "fraPercorsi");
        ASSERT_TRUE(percorsi->isVisible());
        // Each line edit sits inside a path widget of its own, so its x() would be relative to
        // that widget. mapTo brings the left and right edges into the group box's coordinates,
        // where they can be compared.
        QList<int> sinistre, destre;
        for (const char *nome :
             {"mkzPathDefault", "mkzPathDefaultColonne", "mkzConsole", "mkzArchivi", "mkzMatrici"}) {
            auto *casella = percorsi->findChild<QWidget *>(QLatin1String(nome))->findChild<QLineEdit *>();
            ASSERT_NE(casella, nullptr) << nome;
            EXPECT_TRUE(casella->isVisible()) << nome;
            sinistre << casella->mapTo(percorsi, QPoint(0, 0)).x();
            destre << casella->mapTo(percorsi, QPoint(casella->width(), 0)).x();
        }
        // Compares with five copies of the first value, so the edges must agree with each other
        // without tying the test to a pixel position that changes with style and font.
        EXPECT_EQ(sinistre, QList<int>(5, sinistre.first()));
        EXPECT_EQ(destre, QList<int>(5, destre.first()));
        QTest::keyClick(&d, Qt::Key_Escape);
    });
}

TEST_F(Configurazione, TypingUpdatesBothPriceCaptionsAtOnce)
{
    apri([](frmOptions &d) {
        auto *singola = figlio<QRadioButton>(d, "optTipoGiocata0");
        auto *doppia = figlio<QRadioButton>(d, "optTipoGiocata1");
        // Each step starts from the boxes as the one before left them. With cost 1,5 and no
        // decimals the captions read 2 and 3: the double price comes from 1,5 and not from the
        // rounded 2, which would give 4. With 3 decimals the same cost reads 1,500 and 3,000, and
        // a cost that is not a number counts as 0.
        const struct
        {
            const char *casella, *testo, *singola, *doppia;
        } passi[] = {
            {"txtCostoColonna", "1,5", "1,50 €", "3,00 €"},   {"txtValutaDecimali", "", "2 €", "3 €"},
            {"txtValutaDecimali", "3", "1,500 €", "3,000 €"}, {"txtValutaDescAbb", "$", "1,500 $", "3,000 $"},
            {"txtCostoColonna", "abc", "0,000 $", "0,000 $"},
        };
        for (const auto &passo : passi) {
            scrivi(figlio<QLineEdit>(d, passo.casella), QString::fromUtf8(passo.testo));
            EXPECT_EQ(singola->text(), QString::fromUtf8(passo.singola)) << passo.casella << passo.testo;
            EXPECT_EQ(doppia->text(), QString::fromUtf8(passo.doppia)) << passo.casella << passo.testo;
        }
        clic(figlio<QPushButton>(d, "cmdCancel"));
    });
}

TEST_F(Configurazione, AnnullaEscAndTheCloseBoxDiscardEveryTab)
{
    const std::string prima = istantanea();
    const std::function<void(frmOptions &)> chiusure[] = {
        [](frmOptions &d) { clic(figlio<QPushButton>(d, "cmdCancel")); },
        [](frmOptions &d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](frmOptions &d) { d.close(); },
    };
    // Every round repeats the same edits on settings the earlier rounds must have left alone, so a
    // way of closing that lets an edit through fails in its own round.
    for (const auto &chiudi : chiusure) {
        const int esito = apri([&](frmOptions &d) {
            modificaOgniScheda(d);
            chiudi(d);
        });
        EXPECT_EQ(esito, QDialog::Rejected);
        EXPECT_EQ(differenze(istantanea(), prima), "");
    }
    // None of the three ways asks for confirmation, even with edits waiting on every tab.
    EXPECT_TRUE(p.prompter.domande().isEmpty());
}

TEST_F(Configurazione, OkWritesEveryTab)
{
    // Copied before the dialog opens. The vertical spacing is compared with this copy because the
    // test clicks the arrow once without fixing how large one step is.
    const ImpostazioniVPSK schedina = gImpostazioniSK[1];
    const int esito = apri([&](frmOptions &d) {
        modificaOgniScheda(d);
        clic(figlio<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(esito, QDialog::Accepted);
    EXPECT_EQ(gCostoColonna, 2.5F);
    EXPECT_EQ(gImpostazioniVP[1].FontName, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(gImpostazioniVP[1].FontSize, 13);
    // Colours are stored with red in the lowest byte, so Qt::red becomes 0x0000FF and not
    // 0xFF0000.
    EXPECT_EQ(gImpostazioniVP[2].PenColor, 0x0000FF);
    // The page dialog takes millimetres while the margin is kept in 1440ths of an inch: 30 mm is
    // 30 * 1440 / 25.4, about 1700.8. The tolerance of 1 leaves room for rounding to a whole
    // number.
    EXPECT_NEAR(gImpostazioniVP[3].MarginLeft, 30 * 1440 / 25.4, 1);
    EXPECT_EQ(gImpostazioniSK[1].MargineAlto, 777);
    EXPECT_GT(gImpostazioniSK[1].SpaziaturaVerticale, schedina.SpaziaturaVerticale);
    EXPECT_EQ(gUsername, QStringLiteral("nuovo@posta.it"));
    EXPECT_EQ(gUpdateFileFlag[1], 0) << "the first update item was unticked";
    EXPECT_EQ(gUpdateFileFlag[2], 1);
}

TEST_F(Configurazione, OkRefusesANegativeCostAndStaysOpen)
{
    // Both OKs happen in one opening. The refused one gives the single message counted below; the
    // corrected 0,75 goes through without adding another.
    const int esito = apri([&](frmOptions &d) {
        scrivi(figlio<QLineEdit>(d, "txtCostoColonna"), QStringLiteral("-1"));
        clic(figlio<QPushButton>(d, "cmdOK"));
        EXPECT_TRUE(d.isVisible());
        scrivi(figlio<QLineEdit>(d, "txtCostoColonna"), QStringLiteral("0,75"));
        clic(figlio<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(esito, QDialog::Accepted);
    ASSERT_EQ(p.prompter.domande().size(), 1);
    EXPECT_EQ(p.prompter.domande()[0].testo,
              QStringLiteral("Il costo della colonna non può essere negativo."));
    EXPECT_EQ(p.prompter.domande()[0].icona, Prompter::Avviso);
    EXPECT_EQ(gCostoColonna, 0.75F);
}

// A folder typed in Percorsi that is missing is made as OK keeps it, with the folders of its path; one
// typed and left with Annulla is not, nor one shown as it was (its disk may be away). One that cannot be
// made keeps the dialog open, saying which and why.
TEST_F(Configurazione, OkMakesTheFoldersPickedThatAreMissingAndOnlyThose)
{
    QTemporaryDir radice;
    ASSERT_TRUE(radice.isValid());
    const QString archivi = radice.filePath(QStringLiteral("disco/Corvalindo/Archivio/"));
    const QString colonne = radice.filePath(QStringLiteral("Colonne/"));
    const QString annullata = radice.filePath(QStringLiteral("annullata/"));
    const QString sottoFile = radice.filePath(QStringLiteral("unfile/Colonne/"));
    // Set before the dialog opens, so this path is shown as stored and never typed, which is the
    // case where a missing folder has to stay missing.
    gMatriciPath = radice.filePath(QStringLiteral("mostrata/"));
    // An ordinary file stands where the path needs a folder, so nothing can be created under it,
    // whatever rights the test runs with.
    QFile unFile(radice.filePath(QStringLiteral("unfile")));
    ASSERT_TRUE(unFile.open(QIODevice::WriteOnly));
    unFile.close();
    const auto percorso = [](frmOptions &d, const char *campo) {
        return figlio<QWidget>(d, campo)->findChild<QLineEdit *>();
    };

    EXPECT_EQ(apri([&](frmOptions &d) {
                  scrivi(percorso(d, "mkzArchivi"), annullata);
                  clic(figlio<QPushButton>(d, "cmdCancel"));
              }),
              QDialog::Rejected);
    EXPECT_FALSE(QFileInfo::exists(annullata));

    const int esito = apri([&](frmOptions &d) {
        // The first OK meets a folder that can be made and one that cannot. Only the second box is
        // typed again, so the archive path stored at the end also shows that a refused OK does not
        // lose the other edits.
        scrivi(percorso(d, "mkzArchivi"), archivi);
        scrivi(percorso(d, "mkzPathDefaultColonne"), sottoFile);
        clic(figlio<QPushButton>(d, "cmdOK"));
        EXPECT_TRUE(d.isVisible());
        scrivi(percorso(d, "mkzPathDefaultColonne"), colonne);
        clic(figlio<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(esito, QDialog::Accepted);
    // The message names the folder through cleanPath, without its final slash, while the stored
    // paths checked below keep the slash as typed. Being the only message, it also shows that the
    // untouched missing folder raised none.
    EXPECT_EQ(
        p.prompter.testiMessaggi(),
        QStringList{QStringLiteral("Impossibile creare la cartella <%1>.\r\n\r\n<%2> non è una cartella.")
                        .arg(QDir::cleanPath(sottoFile), radice.filePath(QStringLiteral("unfile")))});
    EXPECT_TRUE(QFileInfo(archivi).isDir());
    EXPECT_TRUE(QFileInfo(colonne).isDir());
    EXPECT_FALSE(QFileInfo::exists(gMatriciPath)) << "a folder shown as it was";
    EXPECT_EQ(gArchivioPath, archivi);
    EXPECT_EQ(gPathDefaultColonne, colonne);
}

TEST_F(Configurazione, TestLoginAsksAboutTheTypedAccountAndStoresNothing)
{
    ServizioFinto servizio;
    CertificatoProva::FiduciaPredefinita fiducia;
    // Differs from the address typed below and is part of the snapshot: a test of the stored
    // account would send the wrong arguments, and storing the typed one would change the settings.
    gUsername = QStringLiteral("vecchio@posta.it");
    const std::string prima = istantanea();
    apri([&](frmOptions &d) {
        scheda(d, 5);
        scrivi(figlio<QLineEdit>(d, "txtEMail"), QStringLiteral("io@posta.it"));
        scrivi(figlio<QLineEdit>(d, "txtPassword"), QStringLiteral("pw123"));
        scrivi(figlio<QLineEdit>(d, "txtServizio"), servizio.indirizzo());
        clic(figlio<QPushButton>(d, "cmdTest"));
        clic(figlio<QPushButton>(d, "cmdCancel"));
    });
    ASSERT_EQ(servizio.conta(QStringLiteral("GetStatus")), 1);
    // The arguments are compared for GetStatus alone, as the record may hold calls to other
    // methods. The count asserted before makes sure that there is one to compare.
    for (const auto &c : servizio.chiamate()) {
        if (c.metodo == QStringLiteral("GetStatus")) {
            EXPECT_EQ(c.argomenti, QStringList({"io@posta.it", "pw123"}));
        }
    }
    ASSERT_EQ(p.prompter.domande().size(), 1);
    EXPECT_EQ(p.prompter.domande()[0].titolo, QStringLiteral("Test Login"));
    EXPECT_EQ(p.prompter.domande()[0].testo, mkzTestoTestLogin(4, 1));
    EXPECT_EQ(differenze(istantanea(), prima), "") << "Test Login keeps nothing";
}

// "Aggiornamenti", on a start that found no password: the one typed goes to the keyring as OK confirms
// it. Where no keyring takes it (the desktop offers none, or its keyring refuses), the program says so
// and why as the keyring answers; the password stays in use for the run, the options show it again,
// and an OK that leaves it as it is says nothing more. A keyring that takes it keeps it, and that is
// said as it answers, once.
TEST_F(Configurazione, APasswordNoKeyringTakesIsToldAndKeptForTheRun)
{
    const QString nonConservata = QStringLiteral(
        "La password del servizio aggiornamenti non può essere conservata: %1\r\n\r\nLa password "
        "resta in uso fino alla chiusura del programma; al prossimo avvio andrà inserita di nuovo "
        "(Strumenti > Configurazione, scheda Aggiornamenti).");
    const QString bloccato =
        QStringLiteral("il portachiavi del desktop non ne permette l'accesso (può essere bloccato).");
    // portachiavi tells whether a keyring is installed, rifiuto is the reason it refuses with, if
    // it does, and messaggi is the complete list expected. arg returns a new string, so
    // nonConservata keeps its %1 for the next row.
    const struct
    {
        const char *nome;
        bool portachiavi;
        std::optional<QString> rifiuto;
        QStringList messaggi;
    } casi[] = {
        {"no keyring", false, std::nullopt, {nonConservata.arg("il desktop non offre un portachiavi.")}},
        {"a keyring that refuses", true, bloccato, {nonConservata.arg(bloccato)}},
        {"a keyring that takes it",
         true,
         std::nullopt,
         {QStringLiteral(
             "La password del servizio aggiornamenti è stata conservata nel portachiavi del desktop.")}},
    };
    // An ASSERT that fails returns from the middle of a round. The guard then still takes out the
    // pointer to a keyring that lives for that round only.
    const auto ripristina = qScopeGuard([] { Portachiavi::set(nullptr); });
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        PortachiaviFinto portachiavi;
        portachiavi.rifiuto = c.rifiuto;
        // The keyring goes in before the password is read, as at a start of the program. Every
        // round types the same password, so without reading again the second round would find it
        // already in use and its OK would have nothing new to tell.
        Portachiavi::set(c.portachiavi ? &portachiavi : nullptr);
        LeggiPasswordAccount();
        p.prompter.azzera();
        apri([&](frmOptions &d) {
            scheda(d, 5);
            scrivi(figlio<QLineEdit>(d, "txtPassword"), QStringLiteral("Nuova123"));
            clic(figlio<QPushButton>(d, "cmdOK"));
        });
        // The keyring may answer after the dialog has closed. Reading the messages before the
        // answers are in could find the list still empty.
        ASSERT_TRUE(portachiavi.attendiRisposte());
        EXPECT_EQ(p.prompter.testiMessaggi(), c.messaggi);
        EXPECT_EQ(gPassword, QStringLiteral("Nuova123"));
        QString mostrata;
        // Opened again with nothing typed: the box has to show the password in use, and this OK
        // must leave the list of messages as it was.
        apri([&](frmOptions &d) {
            mostrata = figlio<QLineEdit>(d, "txtPassword")->text();
            clic(figlio<QPushButton>(d, "cmdOK"));
        });
        EXPECT_EQ(mostrata, QStringLiteral("Nuova123"));
        ASSERT_TRUE(portachiavi.attendiRisposte());
        EXPECT_EQ(p.prompter.testiMessaggi(), c.messaggi) << "a second OK";
        // True for the last row only. In the first row the fake exists but is not installed, so it
        // must hold nothing, just as when it refuses.
        const bool tenuta = c.portachiavi && !c.rifiuto;
        EXPECT_EQ(portachiavi.segreti.count(QStringLiteral("Ombracolino Comune/Password")), tenuta ? 1U : 0U);
    }
}

// "Aggiornamenti" on a desktop whose session bus takes the connection and never answers, which the
// start found so and left out for the run: OK says the bus did not answer, not that the desktop has no
// keyring, and the keyring is asked nothing more in the run, the next OK telling the same.
TEST_F(Configurazione, ASessionBusThatNeverAnsweredTheStartIsToldAsSuch)
{
    const BusMuto bus;
    ASSERT_FALSE(bus.indirizzo().isEmpty());
    const QByteArray busDelTest = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray accessibilitaDelTest = qgetenv("AT_SPI_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.indirizzo());
    PortachiaviQtKeychain portachiavi;
    Portachiavi::set(&portachiavi);
    // Declared after the bus and the keyring, so it runs before they are destroyed: the pointer is
    // withdrawn while the keyring still exists. The two addresses belong to the whole process and
    // would otherwise carry over into later tests.
    const auto ripristina = qScopeGuard([&] {
        Portachiavi::set(nullptr);
        qputenv("DBUS_SESSION_BUS_ADDRESS", busDelTest);
        qputenv("AT_SPI_BUS_ADDRESS", accessibilitaDelTest);
    });
    // The environment must name the silent bus before this call, and the assertion checks that the
    // start has found it so. The message expected below depends on that state.
    BusAvvio().preparaProcesso();
    ASSERT_EQ(BusSessione::statoAllAvvio(), BusSessione::Stato::NonRisponde);
    LeggiPasswordAccount();
    p.prompter.azzera();

    const QString busMuto = QStringLiteral(
        "La password del servizio aggiornamenti non può essere conservata: il bus di sessione del desktop "
        "(D-Bus) non risponde, e il portachiavi non si può raggiungere.\r\n\r\nLa password resta in uso "
        "fino alla chiusura del programma; al prossimo avvio andrà inserita di nuovo (Strumenti > "
        "Configurazione, scheda Aggiornamenti).");
    // Two different passwords, because an OK that leaves the password as it is says nothing: the
    // second has to be a change for the message to come again.
    for (const QString &password : {QStringLiteral("Nuova123"), QStringLiteral("Altra456")}) {
        SCOPED_TRACE(password.toStdString());
        // The messages are not cleared between the two rounds, so each one waits for the count to
        // grow by one from here.
        const qsizetype prima = p.prompter.testiMessaggi().size();
        apri([&](frmOptions &d) {
            scheda(d, 5);
            scrivi(figlio<QLineEdit>(d, "txtPassword"), password);
            clic(figlio<QPushButton>(d, "cmdOK"));
        });
        // The message may arrive once the dialog is closed, so events are run in slices of at most
        // 20 ms until the count moves or the limit passes. The assertion after the loop then fails
        // if time ran out.
        const QDeadlineTimer limite(LimiteAttesa);
        while (p.prompter.testiMessaggi().size() == prima && !limite.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(p.prompter.testiMessaggi().size(), prima + 1);
        EXPECT_EQ(p.prompter.testiMessaggi().constLast(), busMuto);
        EXPECT_EQ(gPassword, password);
    }
}

TEST_F(Configurazione, RandomStoredSettingsFillTheDialogAndComeBackUntouched)
{
    for (uint32_t seme = 101; seme <= 106; ++seme) {
        // After OK the settings are compared with what attesoDopoOk gives for this seed; after
        // Annulla, further down, with a snapshot taken just before opening, so there nothing at
        // all may differ.
        const std::string atteso = attesoDopoOk(seme);
        EXPECT_EQ(apri([](frmOptions &d) { clic(figlio<QPushButton>(d, "cmdOK")); }), QDialog::Accepted)
            << seme;
        EXPECT_EQ(differenze(istantanea(), atteso), "") << seme;

        // The OK above has written to the settings, so they are mixed again from the same seed
        // before the Annulla half.
        mescolaImpostazioni(seme);
        const std::string prima = istantanea();
        apri([](frmOptions &d) { clic(figlio<QPushButton>(d, "cmdCancel")); });
        EXPECT_EQ(differenze(istantanea(), prima), "") << seme;
    }
    EXPECT_TRUE(p.prompter.domande().isEmpty());
}

TEST_F(Configurazione, LengthLimitsActOnTypingOnly)
{
    // Nineteen characters, put in from code and so not cut by the box. The X typed at the end is
    // refused, and Backspace still works on the long text, leaving the 18 characters that OK
    // stores.
    gValuta = QStringLiteral("Euro europei lunghi");
    apri([](frmOptions &d) {
        auto *valuta = figlio<QLineEdit>(d, "txtValutaDesc");
        EXPECT_EQ(valuta->text(), QStringLiteral("Euro europei lunghi")) << "shown whole";
        valuta->setFocus();
        QTest::keyClick(valuta, Qt::Key_End);
        QTest::keyClick(valuta, Qt::Key_X);
        EXPECT_EQ(valuta->text(), QStringLiteral("Euro europei lunghi")) << "typing cannot make it longer";
        QTest::keyClick(valuta, Qt::Key_Backspace);
        auto *simbolo = figlio<QLineEdit>(d, "txtValutaDescAbb");
        scrivi(simbolo, QStringLiteral("ab"));
        EXPECT_EQ(simbolo->text(), QStringLiteral("a"));
        clic(figlio<QPushButton>(d, "cmdOK"));
    });
    EXPECT_EQ(gValuta, QStringLiteral("Euro europei lungh"));
    EXPECT_EQ(gValutaAbbreviata, QStringLiteral("a"));
}
