#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/forms/PrompterQt.h"
#include "model/clsSistema.h"
#include "support/Suggerimento.h"
#include "ui/main/EtichettaAccorciata.h"
#include "ui/main/RegistroAzioni.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A system named with as many characters as a file name takes, and the main window over it.
class NomiLunghi : public testing::Test
{
protected:
    NomiLunghi()
    {
        gPathDefault = cartella.path() + '/';
        gRecenti = {};
        gStatusForm = 2;
        gArchivioPresente = false;
    }

    // The main window shown and active, as the user finds it when a dialog over it has closed.
    frmMain &finestra()
    {
        if (!m_finestra) {
            m_finestra = std::make_unique<frmMain>();
            m_finestra->show();
        }
        QApplication::setActiveWindow(m_finestra.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_finestra.get()));
        return *m_finestra;
    }
    static int larghezzaSchermo() { return QGuiApplication::primaryScreen()->availableGeometry().width(); }
    // The tip on the screen lies whole on it.
    static void expectSuggerimentoSulloSchermo()
    {
        const QWidget *suggerimento = finestraSuggerimento();
        ASSERT_NE(suggerimento, nullptr) << "no tip shown";
        const QRect dove = suggerimento->frameGeometry();
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(dove))
            << "the tip is " << dove.width() << " x " << dove.height() << " at " << dove.x() << ", "
            << dove.y();
    }

    QTemporaryDir cartella;
    std::unique_ptr<frmMain> m_finestra;
};

// Answers every dialog that opens, one after the other, until the test ends.
class Risponditore
{
public:
    explicit Risponditore(std::function<void(QWidget &)> risposta) : m_risposta(std::move(risposta))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (w && w->isVisible() && w != m_ultimo) {
                m_ultimo = w;
                m_risposta(*w);
            }
        });
        m_timer.start();
    }

private:
    std::function<void(QWidget &)> m_risposta;
    QTimer m_timer;
    QPointer<QWidget> m_ultimo; // cleared when it closes: another dialog may take its place in memory
};

} // namespace

// The recent files' menu stays narrower than the screen with a file whose name is as long as a
// file system takes, of narrow letters or of wide ones: the caption keeps the start and the end
// of the path, and the item's tip, shown as the mouse rests on it, gives it whole.
TEST_F(NomiLunghi, TheRecentFilesMenuStaysNarrowerThanTheScreenAndTipsTheWholePath)
{
    PrompterScriptatoInstallato p;
    const QString breve = cartella.filePath(QStringLiteral("Breve.Cvs"));
    for (const char16_t lettera : {u'l', u'W'}) {
        const QString fine = QString(3, lettera) + QStringLiteral(".Cvs");
        const QString lungo = cartella.filePath(QString(240, lettera) + QStringLiteral(".Cvs"));
        for (const QString &percorso : {lungo, breve}) {
            QFile f(percorso);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << percorso.toStdString();
        }
        gRecenti = {lungo, breve, "", "", "", "", "", "", "", ""};
        m_finestra.reset();
        frmMain &f = finestra();
        QMenu *menu = f.registro().menu(QStringLiteral("mnuFile"));
        QMenuBar *barra = f.menuBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));

        EXPECT_LT(menu->width(), larghezzaSchermo()) << fine.toStdString();
        QAction *voce = f.registro().azione(QStringLiteral("mnuFileRecent0"));
        const QString testo = voce->text();
        EXPECT_TRUE(testo.startsWith(QStringLiteral("&0 ") + cartella.path())) << testo.toStdString();
        EXPECT_TRUE(testo.endsWith(fine)) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QStringLiteral("…")));
        EXPECT_EQ(f.registro().azione(QStringLiteral("mnuFileRecent1"))->text(),
                  QStringLiteral("&1 ") + breve);

        QTest::mouseMove(menu, menu->actionGeometry(voce).center());
        EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000)) << "no tip shown";
        EXPECT_EQ(testoSuggerimento(QToolTip::text()), lungo);
        expectSuggerimentoSulloSchermo();
        QTest::keyClick(menu, Qt::Key_Escape);
        QToolTip::hideText();
    }
}

// A refused name is shown shortened in the middle: the message stays narrower than the screen.
TEST_F(NomiLunghi, TheMessageRefusingALongNameStaysNarrowerThanTheScreen)
{
    PrompterQt reale;
    Prompter::set(&reale);
    const struct
    {
        QString nome;
        const char *motivo;
    } casi[] = {
        {QString(260, u'n'), "troppo lungo"},
        {QString(120, u'n') + QStringLiteral("/") + QString(119, u'n'), "non può contenere barre"},
    };
    const QString prima = finestra().sistema().NomeSistema();
    for (const auto &c : casi) {
        QString messaggio;
        int larghezza = 0;
        Risponditore r([&](QWidget &w) {
            if (auto *chiedi = qobject_cast<QInputDialog *>(&w)) {
                auto *casella = chiedi->findChild<QLineEdit *>();
                ASSERT_NE(casella, nullptr);
                QTest::keyClicks(casella, c.nome);
                QTest::keyClick(casella, Qt::Key_Return);
            } else if (auto *box = qobject_cast<QMessageBox *>(&w)) {
                messaggio = box->text();
                larghezza = box->frameGeometry().width();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        QTest::keyClick(&finestra(), Qt::Key_N, Qt::ControlModifier);
        EXPECT_TRUE(messaggio.startsWith(QStringLiteral("Il nome \"nnnnn"))) << messaggio.toStdString();
        EXPECT_TRUE(messaggio.contains(QStringLiteral("…"))) << messaggio.toStdString();
        EXPECT_TRUE(messaggio.contains(QString::fromUtf8(c.motivo))) << messaggio.toStdString();
        EXPECT_GT(larghezza, 0);
        EXPECT_LT(larghezza, larghezzaSchermo()) << c.motivo;
        EXPECT_EQ(finestra().sistema().NomeSistema(), prima);
    }
    Prompter::set(nullptr);
}

// Every message of the program shortens a long name: the question to save a system named as long
// as the disk takes stays narrower than the screen, and its tip gives the name whole.
TEST_F(NomiLunghi, TheQuestionToSaveALongNamedSystemStaysNarrowerThanTheScreen)
{
    PrompterQt reale;
    Prompter::set(&reale);
    const QString nome = QString(240, u'W');
    finestra().sistema().setNomeSistema(nome);
    ASSERT_FALSE(finestra().sistema().Salvato());
    QString messaggio, suggerimento;
    int larghezza = 0;
    Risponditore r([&](QWidget &w) {
        if (auto *box = qobject_cast<QMessageBox *>(&w)) {
            messaggio = box->text();
            suggerimento = box->toolTip();
            larghezza = box->frameGeometry().width();
            // The tip as the box shows it under the mouse: the platform here moves the mouse over
            // the main window beneath, which the box keeps from the user.
            QToolTip::showText(box->mapToGlobal(box->rect().center()), box->toolTip(), box);
            expectSuggerimentoSulloSchermo();
            QToolTip::hideText();
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    QTest::keyClick(&finestra(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(messaggio.startsWith(QStringLiteral("Salvare le modifiche a WWW")))
        << messaggio.toStdString();
    EXPECT_TRUE(messaggio.contains(QStringLiteral("…"))) << messaggio.toStdString();
    EXPECT_EQ(testoSuggerimento(suggerimento),
              QStringLiteral("Salvare le modifiche a ") + nome + QStringLiteral(" ?"));
    EXPECT_GT(larghezza, 0);
    EXPECT_LT(larghezza, larghezzaSchermo());
    EXPECT_EQ(finestra().sistema().NomeSistema(), nome) << "Esc cancels the new system";
    Prompter::set(nullptr);
}

// A system named as long as a file name takes leaves the main window as narrow as a short name
// does, the assistant's bar on the screen: the system's data show the name cut with "…", and the
// tip of that value gives it whole.
TEST_F(NomiLunghi, ALongSystemNameNeverWidensTheMainWindowAndReadsWholeInItsTip)
{
    frmMain &f = finestra();
    auto *valore = f.findChild<EtichettaAccorciata *>(QStringLiteral("lblNome"));
    ASSERT_NE(valore, nullptr);
    // The system's data show once it has a forecast.
    for (int n = 1; n <= 10; ++n)
        f.sistema().setPronostico(n, 1);
    f.sistema().setNomeSistema(QStringLiteral("Breve"));
    f.AggiornaStato();
    ASSERT_TRUE(valore->isVisible());
    EXPECT_EQ(valore->testoMostrato(), QStringLiteral("Breve"));
    const int larghezzaMinima = f.minimumSizeHint().width();
    EXPECT_LE(larghezzaMinima, 790);

    const QString nome = QString(240, u'W');
    f.sistema().setNomeSistema(nome);
    f.AggiornaStato();
    // The layouts act on the new name when the event loop comes to their requests, and only then
    // could the window widen: the checks come once every request is handled, not after a pause.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(f.minimumSizeHint().width(), larghezzaMinima);
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(schermo.contains(f.frameGeometry())) << "the main window is " << f.width() << " wide";
    const auto *assistente = f.findChild<QWidget *>(QStringLiteral("barRight"));
    ASSERT_NE(assistente, nullptr);
    EXPECT_TRUE(schermo.contains(QRect(assistente->mapToGlobal(QPoint()), assistente->size())))
        << "the assistant's bar leaves the screen";

    finestra(); // active again after the count of the columns
    const QString mostrato = valore->testoMostrato();
    EXPECT_TRUE(mostrato.startsWith(QStringLiteral("WWW"))) << mostrato.toStdString();
    EXPECT_TRUE(mostrato.endsWith(QStringLiteral("…"))) << mostrato.toStdString();
    EXPECT_LE(valore->fontMetrics().horizontalAdvance(mostrato), valore->width());
    QTest::mouseMove(valore, QPoint(4, valore->height() / 2));
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000)) << "no tip shown";
    EXPECT_EQ(testoSuggerimento(QToolTip::text()), nome);
    expectSuggerimentoSulloSchermo();
}
