#include "core/CartellaDati.h"
#include "core/PrompterScriptato.h"
#include "core/forms/ApritoreDesktop.h"
#include "core/forms/PrompterQt.h"
#include "core/mkzFunzioniHTMLBrowser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

QList<QUrl> aperti;
bool registra(const QUrl &url)
{
    aperti << url;
    return true;
}

QPushButton *pulsante(QMessageBox *box, const QString &testo)
{
    for (QAbstractButton *b : box->buttons())
        if (b->text() == testo)
            return qobject_cast<QPushButton *>(b);
    return nullptr;
}

// Asks the counter reset's question, whose Guida button opens the manual at its topic, and presses
// on each box that shows the next of pulsanti: the texts of the boxes shown, and the answer.
std::pair<QStringList, Prompter::Risposta> chiediConGuida(PrompterQt &prompter, QStringList pulsanti)
{
    QStringList visti;
    QTimer giro;
    QObject::connect(&giro, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || pulsanti.isEmpty())
            return;
        visti << box->text();
        QPushButton *premuto = pulsante(box, pulsanti.takeFirst());
        ASSERT_NE(premuto, nullptr) << box->text().toStdString();
        // Pressed once this timer is done: a timer does not fire in a box opened from its own timeout.
        QTimer::singleShot(0, premuto, [premuto] { QTest::mouseClick(premuto, Qt::LeftButton); });
    });
    giro.start(20);
    const auto risposta =
        prompter.messaggioConGuida("Confermi l'azzeramento dei contatori ? ", Prompter::SiNo,
                                   Prompter::Informazione, "ATTENZIONE!", 4500);
    return {visti, risposta};
}

} // namespace

TEST(PrompterQt, TheGuidaButtonOpensTheManualAtItsTopicAndLeavesTheQuestionOpen)
{
    aperti.clear();
    impostaApritoreUrl(&registra);
    PrompterQt prompter;
    const auto [visti, risposta] = chiediConGuida(prompter, {"&Guida", "&No"});
    EXPECT_EQ(risposta, Prompter::No);
    EXPECT_EQ(visti.size(), 2) << "the question came back after the manual";
    // The desktop's openers drop anchors: the topic is reached through a page that moves on to it.
    ASSERT_EQ(aperti.size(), 1);
    EXPECT_EQ(aperti.first(), QUrl::fromLocalFile(paginaPonte(cartellaDati())));
    QFile ponte(aperti.first().toLocalFile());
    ASSERT_TRUE(ponte.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(ponte.readAll()).contains("/Corvalindo.html#t4500\""));

    // A plain message has no Guida button.
    bool senzaGuida = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        senzaGuida = pulsante(box, "&Guida") == nullptr;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(prompter.messaggio("Testo", Prompter::SiNo, Prompter::Domanda, "Titolo"), Prompter::No);
    EXPECT_TRUE(senzaGuida);
    impostaApritoreUrl(nullptr);
}

// The program's own opener on a desktop with no browser (the test platform opens nothing): the
// failure names the page the desktop was handed, the one written into the data folder, and the
// question comes back.
TEST(PrompterQt, TheGuidaButtonsFailureNamesThePageItTriedToOpen)
{
    installaApritoreDesktop();
    PrompterQt prompter;
    Prompter::set(&prompter);
    const QStringList visti = chiediConGuida(prompter, {"&Guida", "OK", "&No"}).first;
    Prompter::set(nullptr);
    impostaApritoreUrl(nullptr);
    ASSERT_EQ(visti.size(), 3) << visti.join('|').toStdString();
    EXPECT_EQ(visti[1], "Impossibile avviare il browser web per aprire il manuale d'uso:\n" +
                            QDir::toNativeSeparators(paginaPonte(cartellaDati())));
    EXPECT_TRUE(QFile::exists(paginaPonte(cartellaDati())));
    EXPECT_EQ(visti[2], visti[0]);
}

// Where the bridge page cannot be written nothing is handed over, and the user is told which file
// could not be written.
TEST(PrompterQt, ABridgePageThatCannotBeWrittenIsReported)
{
    aperti.clear();
    impostaApritoreUrl(&registra);
    const QString ponte = paginaPonte(cartellaDati());
    QFile::remove(ponte);
    ASSERT_TRUE(QDir().mkpath(ponte)) << "a folder stands where the page goes";
    PrompterScriptatoInstallato p;
    mkzApriGuida(4500);
    QDir(ponte).removeRecursively();
    impostaApritoreUrl(nullptr);
    EXPECT_TRUE(aperti.isEmpty());
    ASSERT_EQ(p.prompter.testiMessaggi().size(), 1);
    EXPECT_TRUE(p.prompter.testiMessaggi().first().startsWith(
        "Impossibile scrivere il file <" + QDir::toNativeSeparators(ponte) + "> che apre il manuale d'uso."))
        << p.prompter.testiMessaggi().first().toStdString();
}

// Work under the busy pointer that stops to ask shows the arrow over its question, and gets its
// busy pointer back once answered.
TEST(PrompterQt, AQuestionAskedUnderTheBusyPointerShowsTheArrow)
{
    PrompterQt prompter;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QList<Qt::CursorShape> sopraLaDomanda;
    QTimer giro;
    QObject::connect(&giro, &QTimer::timeout, [&] {
        auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialogo || !dialogo->isVisible())
            return;
        sopraLaDomanda << QGuiApplication::overrideCursor()->shape();
        QTest::keyClick(dialogo, Qt::Key_Escape);
    });
    giro.start(20);
    prompter.messaggio("Sostituire il file <a.Cvc> ?", Prompter::SiNo, Prompter::Domanda, "ATTENZIONE!");
    prompter.inputBox("Inserire il numero copie:", "Stampa Cedole", "1");
    giro.stop();
    EXPECT_EQ(sopraLaDomanda, (QList<Qt::CursorShape>{Qt::ArrowCursor, Qt::ArrowCursor}));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
