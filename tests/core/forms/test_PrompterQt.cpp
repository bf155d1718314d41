#include "core/forms/PrompterQt.h"
#include "core/mkzFunzioniHTMLBrowser.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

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

} // namespace

TEST(PrompterQt, TheGuidaButtonOpensTheManualAtItsTopicAndLeavesTheQuestionOpen)
{
    aperti.clear();
    impostaApritoreUrl(&registra);
    PrompterQt prompter;
    QStringList visti;
    int passo = 0;
    QTimer giro;
    QObject::connect(&giro, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        visti << box->text();
        if (passo++ == 0) {
            ASSERT_NE(pulsante(box, "&Guida"), nullptr);
            QTest::mouseClick(pulsante(box, "&Guida"), Qt::LeftButton);
        } else {
            QTest::mouseClick(pulsante(box, "&No"), Qt::LeftButton);
        }
    });
    giro.start(20);
    const auto risposta =
        prompter.messaggioConGuida("Confermi l'azzeramento dei contatori ? ", Prompter::SiNo,
                                   Prompter::Informazione, "ATTENZIONE!", 4500);
    giro.stop();
    EXPECT_EQ(risposta, Prompter::No);
    EXPECT_EQ(visti.size(), 2) << "the question came back after the manual";
    ASSERT_EQ(aperti.size(), 1);
    EXPECT_TRUE(aperti.first().isLocalFile());
    EXPECT_TRUE(aperti.first().toLocalFile().endsWith("/Corvalindo.html"));
    EXPECT_EQ(aperti.first().fragment(), "t4500");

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
