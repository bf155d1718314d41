// The program with the desktop's keyring as the keyring library reaches it: a Secret Service of the
// tests' own, on a session bus of their own, locked, so that each read and write first asks the user to
// unlock it, and the question waits until the test answers it. The program never waits for it: the
// start reaches its main window, the windows take the user's keys, a request to end ends the program,
// and the keyring's answer is taken as it comes.
#include "AmbienteAvvio.h"
#include "AzioneModale.h"

#include "app/AvvioProgramma.h"
#include "app/ChiusuraSuRichiesta.h"
#include "core/Globali.h"
#include "core/PasswordAccount.h"
#include "core/PrompterScriptato.h"
#include "core/portachiavi/PortachiaviQtKeychain.h"
#include "support/LimiteAttesa.h"
#include "support/ParteMancante.h"
#include "support/ServizioSegretiProva.h"
#include "ui/main/RegistroAzioni.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

const QString servizioAccount = QStringLiteral("Ombracolino Comune");
const QString voceAccount = QStringLiteral("Password");
// Far beyond a start on a loaded machine, and short of a minute: a start that waits for the keyring's
// question, or gives it a minute, does not reach its main window within it.
constexpr std::chrono::milliseconds OltreUnAvvio{45000};

// The keyring for the whole test program: the keyring library keeps the first session bus it reaches
// for the process's life, and ends the process when that bus goes, unless told otherwise; so the bus
// goes only as the tests end, the process then ignoring the library's signal.
class PortachiaviDelleProve final : public ::testing::Environment
{
public:
    ServizioSegretiProva &servizio()
    {
        if (!m_servizio) {
            m_servizio = std::make_unique<ServizioSegretiProva>();
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_servizio->indirizzo());
            // The keyring library picks KDE's wallet on a KDE desktop.
            qunsetenv("XDG_CURRENT_DESKTOP");
            qunsetenv("DESKTOP_SESSION");
        }
        m_servizio->svuota();
        return *m_servizio;
    }
    void TearDown() override
    {
        std::signal(SIGTERM, SIG_IGN);
        m_servizio.reset();
    }

private:
    std::unique_ptr<ServizioSegretiProva> m_servizio;
};

auto *const portachiaviDelleProve =
    static_cast<PortachiaviDelleProve *>(::testing::AddGlobalTestEnvironment(new PortachiaviDelleProve));

// Configurazione opened by F3 on the main window: the password its "Aggiornamenti" tab shows as it
// opens. azione then acts on the password's box, and says whether to confirm with OK; with none,
// Annulla.
QString configurazione(QWidget &finestra, const std::function<bool(QLineEdit &)> &azione = {})
{
    QString mostrata;
    AzioneModale a([&](QDialog &d) {
        auto *schede = figlio<QTabWidget>(d, "SSTab1");
        QTest::mouseClick(schede->tabBar(), Qt::LeftButton, {}, schede->tabBar()->tabRect(5).center());
        auto *password = figlio<QLineEdit>(d, "txtPassword");
        mostrata = password->text();
        const bool ok = azione && azione(*password);
        QTest::mouseClick(figlio<QPushButton>(d, ok ? "cmdOK" : "cmdCancel"), Qt::LeftButton);
    });
    finestra.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra));
    QTest::keyClick(&finestra, Qt::Key_F3);
    return mostrata;
}

// Types a new password in its box, for OK.
std::function<bool(QLineEdit &)> digita(const QString &nuova)
{
    return [nuova](QLineEdit &password) {
        password.setFocus();
        QTest::keyClick(&password, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&password, nuova);
        return true;
    };
}

void attiva(QWidget &finestra)
{
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
}

} // namespace

// A user with an update account, whose password the keyring keeps, locked.
class AvvioPortachiavi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (portachiavi.indirizzo().isEmpty())
            SALTA_SENZA_PARTE("dbus-daemon") << portachiavi.motivo().toStdString();
        portachiavi.conserva(servizioAccount, voceAccount, QStringLiteral("segreta"));
        portachiavi.blocca(true);
    }
    void TearDown() override { portachiavi.rispondi(false); }

    ServizioSegretiProva &portachiavi = portachiaviDelleProve->servizio();
};

// The program's own start, in the test process, for a user with an update account whose keyring asks to
// be unlocked: the main window comes up at once, the question still waiting, and the user works
// meanwhile. Configurazione, opened with no password yet, stays open while the user unlocks the
// keyring: its OK, the password box as it showed it, leaves the keyring's password in use and in the
// keyring, and Configurazione shows it from then on. Nothing is told.
TEST_F(AvvioPortachiavi, TheMainWindowIsUpWhileTheKeyringAsksToBeUnlockedAndThePasswordIsUsedOnceItIs)
{
    PrompterScriptatoInstallato p;
    {
        QSettings impostazioni;
        impostazioni.clear();
        impostazioni.setValue(QStringLiteral("UpdateFlag"), 0);
        QSettings comune(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Ombracolino"),
                         QStringLiteral("Comune"));
        comune.setValue(QStringLiteral("Username"), QStringLiteral("utente@example.org"));
    }

    QElapsedTimer tempo;
    tempo.start();
    std::unique_ptr<frmMain> finestra = avviaProgramma({QCoreApplication::applicationFilePath()});
    ASSERT_TRUE(finestra && finestra->isVisible()) << "the start did not reach its main window";
    EXPECT_LT(tempo.elapsed(), OltreUnAvvio.count());
    const auto esci =
        qScopeGuard([&finestra] { finestra->registro().esegui(QStringLiteral("mnuFileEsci")); });
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return portachiavi.domandeInAttesa() == 1; }, int(LimiteAttesa.count())))
        << "the keyring was never asked for the password";
    EXPECT_TRUE(gPassword.isEmpty());
    attiva(*finestra);
    const QString primaDellaRisposta = configurazione(*finestra, [&](QLineEdit &) {
        portachiavi.rispondi(true);
        EXPECT_TRUE(
            QTest::qWaitFor([] { return gPassword == QStringLiteral("segreta"); }, int(LimiteAttesa.count())))
            << "the keyring's answer was not taken";
        return true;
    });
    EXPECT_EQ(primaDellaRisposta, QString());
    EXPECT_EQ(gPassword, QStringLiteral("segreta"));
    EXPECT_EQ(configurazione(*finestra), QStringLiteral("segreta"));
    EXPECT_EQ(portachiavi.segreto(servizioAccount, voceAccount), QStringLiteral("segreta"));
    EXPECT_TRUE(p.prompter.domande().isEmpty()) << p.prompter.testiMessaggi().join(u'|').toStdString();
}

// The program itself, as a user starts it, for a user with an update account whose keyring asks to be
// unlocked and is never answered: the program reaches its main window and closes by itself, the
// keyring's question still waiting.
TEST_F(AvvioPortachiavi, TheProgramStartsAndEndsWhileTheKeyringsQuestionWaits)
{
    QTemporaryDir radice;
    ASSERT_TRUE(radice.isValid());
    {
        QSettings comune(radice.filePath(QStringLiteral("config/Ombracolino/Comune.conf")),
                         QSettings::IniFormat);
        comune.setValue(QStringLiteral("Username"), QStringLiteral("utente@example.org"));
        QSettings impostazioni(radice.filePath(QStringLiteral("config/Ombracolino/Corvalindo2.conf")),
                               QSettings::IniFormat);
        impostazioni.setValue(QStringLiteral("UpdateFlag"), 0);
    }
    QProcessEnvironment ambiente = ambienteProva(radice);
    ambiente.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(portachiavi.indirizzo()));

    QElapsedTimer tempo;
    tempo.start();
    const EsitoProgramma esito = eseguiProgramma({QStringLiteral(CV_PROGRAMMA)}, ambiente);
    EXPECT_TRUE(esito.normale && esito.codice == 0) << esito.uscita.toStdString();
    EXPECT_LT(tempo.elapsed(), OltreUnAvvio.count()) << "the start waited for the keyring";
    EXPECT_EQ(portachiavi.domandeInAttesa(), 1) << "the keyring was not asked, or its question was answered";
}

// The program's windows with the desktop's keyring, as the start installs it, locked: Configurazione
// opened on the main window and confirmed with a password while the keyring asks to be unlocked.
class ConfigurazionePortachiavi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (portachiavi.indirizzo().isEmpty())
            SALTA_SENZA_PARTE("dbus-daemon") << portachiavi.motivo().toStdString();
        portachiavi.blocca(true);
        Portachiavi::set(&desktop);
        gUsername.clear();
        LeggiPasswordAccount();
        gUsername = QStringLiteral("utente@example.org");
        attiva(finestra);
    }
    void TearDown() override
    {
        portachiavi.rispondi(false);
        Portachiavi::set(nullptr);
    }

    ServizioSegretiProva &portachiavi = portachiaviDelleProve->servizio();
    PrompterScriptatoInstallato p;
    PortachiaviQtKeychain desktop;
    frmMain finestra;
};

// The windows take the user's keys while the keyring's question waits, and nothing is told; once the
// user unlocks the keyring, it holds the password, and the program says so as the answer comes.
TEST_F(ConfigurazionePortachiavi, TheWindowsTakeTheUsersKeysWhileTheKeyringsQuestionWaits)
{
    configurazione(finestra, digita(QStringLiteral("Nuova123")));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return portachiavi.domandeInAttesa() == 1; }, int(LimiteAttesa.count())))
        << "the keyring was never asked to keep the password";
    EXPECT_EQ(configurazione(finestra), QStringLiteral("Nuova123"));
    EXPECT_TRUE(p.prompter.domande().isEmpty()) << "told while the keyring's question waits";
    portachiavi.rispondi(true);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return portachiavi.segreto(servizioAccount, voceAccount) == QStringLiteral("Nuova123"); },
        int(LimiteAttesa.count())));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !p.prompter.domande().isEmpty(); }, int(LimiteAttesa.count())))
        << "the keyring's answer was never told";
    EXPECT_EQ(p.prompter.testiMessaggi(),
              QStringList(QStringLiteral(
                  "La password del servizio aggiornamenti è stata conservata nel portachiavi del desktop.")));
}

// A request to end while the keyring's question waits ends the program at once, telling nothing: the
// question is the user's, and the keyring did not fail to answer.
TEST_F(ConfigurazionePortachiavi, ARequestToEndWhileTheKeyringsQuestionWaitsEndsTellingNothing)
{
    ChiusuraSuRichiesta chiusura;
    QTimer richiesta;
    QObject::connect(&richiesta, &QTimer::timeout, [&] {
        if (portachiavi.domandeInAttesa() == 1) {
            richiesta.stop();
            chiusura.richiesta(SIGTERM);
        }
    });
    richiesta.start(20);
    configurazione(finestra, digita(QStringLiteral("Nuova123")));
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    limite.start(LimiteAttesa);
    EXPECT_EQ(QApplication::exec(), 128 + SIGTERM);
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_EQ(portachiavi.domandeInAttesa(), 1);
    EXPECT_TRUE(p.prompter.domande().isEmpty()) << p.prompter.testiMessaggi().join(u'|').toStdString();
}
