#include "AzioneModale.h"

#include "core/Globali.h"
#include "core/PasswordAccount.h"
#include "core/PrompterScriptato.h"
#include "support/PortachiaviFinto.h"
#include "ui/main/RegistroAzioni.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

TEST(OpzioniDalMenu, ConfigurazioneOpensTheOptionsDialogAndItsOkReachesTheSettings)
{
    PrompterScriptatoInstallato p;
    gCostoColonna = 1.0F;
    frmMain finestra;
    QAction *configurazione = finestra.registro().azione(QStringLiteral("mnuStrumentiConfigurazione"));
    ASSERT_NE(configurazione, nullptr);
    EXPECT_TRUE(configurazione->isEnabled());
    EXPECT_EQ(configurazione->shortcut(), QKeySequence(Qt::Key_F3));
    bool aperta = false;
    AzioneModale a([&](QDialog &d) {
        aperta = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Configurazione"));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy pointer is gone once it shows";
        auto *costo = figlio<QLineEdit>(d, "txtCostoColonna");
        costo->setFocus();
        QTest::keyClick(costo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(costo, QStringLiteral("1,25"));
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    configurazione->trigger();
    EXPECT_TRUE(aperta);
    EXPECT_EQ(gCostoColonna, 1.25F);
}

// A password typed in Configurazione goes to a keyring that first asks the user something of its own
// (to unlock it, to create one) and answers only once the user has: the test holds its answer for as
// long as it looks at the windows. OK closes Configurazione at once; the main window takes the user's
// keys meanwhile, and Configurazione opened again takes them too, showing the password in use; nothing
// is told while the keyring's question waits, however long. Its answer (the question cancelled) is
// told as it comes, and the password stays in use for the run.
TEST(OpzioniDalMenu, AKeyringThatAsksTheUserHoldsNoWindowAndItsAnswerIsToldAsItComes)
{
    PrompterScriptatoInstallato p;
    PortachiaviFinto portachiavi;
    portachiavi.trattenuto = true;
    Portachiavi::set(&portachiavi);
    const auto ripristina = qScopeGuard([] { Portachiavi::set(nullptr); });
    gUsername.clear();
    LeggiPasswordAccount();
    gCostoColonna = 1.0F;
    frmMain finestra;
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));

    const auto aggiornamenti = [](QDialog &d) {
        auto *schede = figlio<QTabWidget>(d, "SSTab1");
        QTest::mouseClick(schede->tabBar(), Qt::LeftButton, {}, schede->tabBar()->tabRect(5).center());
        return figlio<QLineEdit>(d, "txtPassword");
    };
    {
        AzioneModale a([&](QDialog &d) {
            QLineEdit *password = aggiornamenti(d);
            password->setFocus();
            QTest::keyClicks(password, QStringLiteral("Nuova123"));
            QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
        });
        QTest::keyClick(&finestra, Qt::Key_F3);
    }
    EXPECT_EQ(portachiavi.inAttesa(), 1) << "the password did not go to the keyring";
    EXPECT_EQ(gPassword, QStringLiteral("Nuova123"));

    // The keyring's question waits: the windows are the user's.
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    QString mostrata;
    {
        AzioneModale a([&](QDialog &d) {
            auto *costo = figlio<QLineEdit>(d, "txtCostoColonna");
            costo->setFocus();
            QTest::keyClick(costo, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(costo, QStringLiteral("1,75"));
            mostrata = aggiornamenti(d)->text();
            QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
        });
        QTest::keyClick(&finestra, Qt::Key_F3);
    }
    EXPECT_EQ(gCostoColonna, 1.75F);
    EXPECT_EQ(mostrata, QStringLiteral("Nuova123"));
    EXPECT_EQ(portachiavi.scritture, 1) << "the keyring asked a second time";
    EXPECT_TRUE(p.prompter.domande().isEmpty()) << "told while the keyring's question waits";

    const QString annullata =
        QStringLiteral("la richiesta del portachiavi del desktop è stata annullata dall'utente.");
    portachiavi.rifiuto = annullata;
    portachiavi.rilascia();
    ASSERT_TRUE(portachiavi.attendiRisposte());
    EXPECT_EQ(
        p.prompter.testiMessaggi(),
        QStringList(
            QStringLiteral(
                "La password del servizio aggiornamenti non può essere conservata: %1\r\n\r\nLa password "
                "resta in uso fino alla chiusura del programma; al prossimo avvio andrà inserita di nuovo "
                "(Strumenti > Configurazione, scheda Aggiornamenti).")
                .arg(annullata)));
    EXPECT_EQ(gPassword, QStringLiteral("Nuova123"));
}
