/*
 * Drives the main window's board commands by their menu identifiers, then checks dialog titles,
 * offered actions and the values left in the system model. A modal dialog holds up the command
 * that opens it, so its handler has to exist before the command runs and acts from within the
 * dialog. Where one dialog opens another, a second handler is created inside the first.
 * AzioneSuTitolo finds its dialog by caption, for the Crosslink that comes up after the LINK board
 * is confirmed.
 */
#include "AzioneModale.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/clsSistema.h"
#include "ui/main/RegistroAzioni.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

void attiva(QDialog &d)
{
    QApplication::setActiveWindow(&d);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
}

// A null widget, such as punteggio gives for a missing button, is reported here. The assertion
// returns from this function alone, so the calling handler carries on.
void clic(QWidget *w)
{
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3));
}

// A score button of a selector: "P" for the accepted row.
QWidget *punteggio(QDialog &d, const char *selettore, int s)
{
    QWidget *controllo = d.findChild<QWidget *>(QLatin1String(selettore));
    return controllo ? controllo->findChild<QWidget *>(QStringLiteral("cmdPre_%1").arg(s)) : nullptr;
}

// Acts on the modal dialog with that title once it shows; the progress windows the main
// window opens meanwhile are left alone.
class AzioneSuTitolo
{
public:
    AzioneSuTitolo(const QString &titolo, std::function<void(QDialog &)> azione)
        : m_titolo(titolo), m_azione(std::move(azione))
    {
        // Polls from the event loop, which also runs while a dialog is modal. The lambda captures
        // this; the timer is a member, so the connection ends with the object.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || d->windowTitle() != m_titolo)
                return;
            // Stopped before the action runs: the dialog still shows the same title, and another
            // tick in a nested event loop would start the action again.
            m_timer.stop();
            m_eseguita = true;
            m_azione(*d);
        });
        m_timer.start(5);
    }
    bool eseguita() const { return m_eseguita; }

private:
    QString m_titolo;
    std::function<void(QDialog &)> m_azione;
    QTimer m_timer;
    bool m_eseguita = false;
};

} // namespace

// A new user fills LINK board 1 from the Progetto menu, answers the Crosslink that follows and
// runs a trial: only the columns holding both 1 and 2 pass the board, and exactly one board
// must pass.
TEST(frmMainQuadri, ALinkBoardFilledAndTheCrosslinkAnsweredAreAppliedByATrialRun)
{
    QTemporaryDir cartella;
    gPathDefault = cartella.path() + '/';
    gStatusForm = 2;
    PrompterScriptatoInstallato prompter;
    frmMain f;
    f.show();
    for (int n = 1; n <= 12; ++n)
        f.sistema().setPronostico(n, 1);
    f.AggiornaStato();
    ASSERT_EQ(f.sistema().Giocata(), 10);
    EXPECT_FALSE(f.registro().azione("mnuProgettoLinkCrosslink")->isEnabled())
        << "no LINK board in force yet";

    QStringList visti;
    // Created before the board command, because the Crosslink opens during that same command,
    // after the board's own handler has pressed OK.
    AzioneSuTitolo crosslink(QStringLiteral(" Crosslink"), [&](QDialog &c) {
        visti << c.windowTitle();
        clic(punteggio(c, "MkzPuntiI", 1));
        clic(c.findChild<QPushButton *>(QStringLiteral("cmdOK")));
    });
    AzioneModale quadro([&](QDialog &link) {
        attiva(link);
        visti << link.windowTitle();
        QTest::keyClicks(link.findChild<QLineEdit *>(QStringLiteral("txtMin")), QStringLiteral("1"));
        QTest::keyClicks(link.findChild<QLineEdit *>(QStringLiteral("txtMax")), QStringLiteral("1"));
        {
            AzioneModale colonne(
                [&](QDialog &c) {
                    attiva(c);
                    visti << c.windowTitle();
                    // Two digits for each number: 0102 enters 1 and 2. Score 2 below then asks for
                    // both of them.
                    QTest::keyClicks(c.findChild<QWidget *>(QStringLiteral("Griglia")),
                                     QStringLiteral("0102"));
                    clic(punteggio(c, "MkzPuntiP", 2));
                    clic(c.findChild<QPushButton *>(QStringLiteral("cmdOK")));
                },
                &link);
            clic(link.findChild<QPushButton *>(QStringLiteral("cmdColonne")));
        }
        clic(link.findChild<QPushButton *>(QStringLiteral("cmdOK")));
    });
    ASSERT_TRUE(f.registro().esegui(QStringLiteral("mnuProgettoLinkQuadro0")));
    EXPECT_TRUE(crosslink.eseguita());
    EXPECT_EQ(visti, QStringList({" Quadro LINK N. 1", " Colonne Filtro LINK N. 1", " Crosslink"}));
    EXPECT_EQ(f.sistema().CondLinkFiltroNumeroColonne(1), 1);
    // Pressing the button for 1 alone leaves bit 1 set: 1 << 1 = 0x2.
    EXPECT_EQ(f.sistema().CondLinkCrosslink(), 0x2);
    EXPECT_TRUE(f.registro().azione("mnuProgettoLinkCrosslink")->isChecked());

    ASSERT_TRUE(f.registro().esegui(QStringLiteral("mnuSviluppoElaborazione")));
    // With 1 and 2 held, the other eight numbers of a ten-number column come from the remaining
    // ten: C(10,8) = 45, out of C(12,10) = 66 columns without the board.
    EXPECT_EQ(f.sistema().ProspettoColonneCondizionate(), 45.0);
}

TEST(frmMainQuadri, TheAndBoardAndTheRecoverySettingsOpenFromTheirMenuItems)
{
    QTemporaryDir cartella;
    gPathDefault = cartella.path() + '/';
    PrompterScriptatoInstallato prompter;
    frmMain f;
    f.show();
    for (int n = 1; n <= 10; ++n)
        f.sistema().setPronostico(n, 1);
    f.AggiornaStato();
    for (const char *id : {"mnuProgettoAndFiltro", "mnuProgettoAndSuperlink", "mnuProgettoAndRecuperi",
                           "mnuProgettoAndRecuperiLink"}) {
        // Declared inside the loop, so a command that opens no dialog leaves it empty instead of
        // keeping the title of the one before.
        QString titolo;
        AzioneModale azione([&](QDialog &d) {
            titolo = d.windowTitle();
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        EXPECT_TRUE(f.registro().esegui(QLatin1String(id))) << id;
        EXPECT_FALSE(titolo.isEmpty()) << id;
    }
}

// The filter columns of the AND board and of a LINK board, opened from the main window, offer
// the archive analysis of their column.
TEST(frmMainQuadri, TheFilterColumnsOfBothBoardsOfferTheArchiveAnalysis)
{
    QTemporaryDir cartella;
    gPathDefault = cartella.path() + '/';
    PrompterScriptatoInstallato prompter;
    frmMain f;
    f.show();
    for (int n = 1; n <= 12; ++n)
        f.sistema().setPronostico(n, 1);
    f.AggiornaStato();
    // False both when the dialog has no such action and when the action is disabled.
    const auto analisiOfferta = [](QDialog &d) {
        const auto *analisi = d.findChild<QAction *>(QStringLiteral("Analisi"));
        return analisi && analisi->isEnabled();
    };

    bool quadroAnd = false;
    {
        AzioneModale azione([&](QDialog &d) {
            quadroAnd = analisiOfferta(d);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        EXPECT_TRUE(f.registro().esegui(QStringLiteral("mnuProgettoAndFiltro")));
    }
    EXPECT_TRUE(quadroAnd);

    bool quadroLink = false;
    // Escape dismisses a Crosslink that follows the board's OK and would keep the command from
    // returning; whether it appeared is not checked here.
    AzioneSuTitolo crosslink(QStringLiteral(" Crosslink"),
                             [](QDialog &c) { QTest::keyClick(&c, Qt::Key_Escape); });
    AzioneModale quadro([&](QDialog &link) {
        attiva(link);
        {
            // The LINK route has one more level than the AND one: the board opens first, and the
            // columns dialog with the action opens from cmdColonne.
            AzioneModale colonne(
                [&](QDialog &c) {
                    quadroLink = analisiOfferta(c);
                    QTest::keyClick(&c, Qt::Key_Escape);
                },
                &link);
            clic(link.findChild<QPushButton *>(QStringLiteral("cmdColonne")));
        }
        clic(link.findChild<QPushButton *>(QStringLiteral("cmdOK")));
    });
    ASSERT_TRUE(f.registro().esegui(QStringLiteral("mnuProgettoLinkQuadro0")));
    EXPECT_TRUE(quadroLink);
}
