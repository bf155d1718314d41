/*
 * Drives the debug window frmDebug with simulated keys and clicks, on both the typed tab and the
 * archive tab. RunMe blocks until the window closes, so each test first sets up an AzioneModale
 * with the steps to play and looks at the outcome afterwards. In two tests a callback given to the
 * window collects the draws in richieste in place of the report; in the last one the report itself
 * opens.
 */
#include "AzioneModale.h"

#include "archive/RecordEstrazione.h"
#include "checking/forms/frmDebug.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One call from the window. precedenti is how many archive draws come before the chosen one, or -1
// for a typed draw.
struct Richiesta
{
    EstrattiDebug estratti;
    int precedenti;
};

class FinestraDebug : public testing::Test
{
protected:
    FinestraDebug()
    {
        gArchivioPath = dir.path() + QLatin1Char('/');
        // The picker loads the archive whatever the program found at start.
        gArchivioPresente = false;
        gDati = clsDati();
        // The weekly data must not carry over from an earlier test. With the file removed here,
        // one found after closing was written by the window.
        QFile::remove(percorsoDatiSettimanali());
        sistema.setNomeSistema(QStringLiteral("Prova"));
        sistema.setGiocata(10);
    }

    void scriviArchivio(int quante)
    {
        QFile f(dir.filePath(QStringLiteral("Estrazioni.dat")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (int n = 1; n <= quante; ++n) {
            RecordEstrazione r;
            r.Numero = n;
            // Draw n holds n + 1 to n + 10, so draw 5 holds 6 to 15 and each draw can be told by
            // its first number.
            for (int i = 1; i <= 10; ++i)
                r.Numeri[std::size_t(i)] = uint8_t(i + n);
            // Only the newest draw gets Numerone 0, to show that the archive tab accepts it
            // although the typed tab refuses an empty one.
            r.Numeri[RecordEstrazione::Numerone] = uint8_t(n == quante ? 0 : 7);
            f.write(r.codifica());
        }
    }

    QTemporaryDir dir;
    PrompterScriptatoInstallato p;
    clsSistema sistema;
    std::vector<Richiesta> richieste;
};

// Types the boxes from the first, each value then Enter, as a user does.
void digita(QDialog &d, const QStringList &valori)
{
    QApplication::setActiveWindow(&d);
    // Keyboard focus needs an active window; without it focusWidget could be null or belong
    // elsewhere.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    figlio<QLineEdit>(d, "txtEstrazione0")->setFocus();
    for (const QString &v : valori) {
        // Looked up again for each value because Enter moves the focus to the next box, so the
        // order of the boxes is tested as well.
        auto *casella = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(casella, nullptr);
        // Selects what the box holds so that typing replaces it; otherwise a second call would add
        // to the text left by the first.
        QTest::keyClick(casella, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(casella, v);
        QTest::keyClick(casella, Qt::Key_Return);
    }
}

} // namespace

TEST_F(FinestraDebug, TypedDrawsRunOneAfterAnotherAndInvalidOnesAreRefused)
{
    frmDebug finestra(nullptr, [this](QWidget *, clsSistema &, const EstrattiDebug &e, int precedenti) {
        richieste.push_back({e, precedenti});
    });
    AzioneModale azione([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Debug sistema [Prova]"));
        EXPECT_FALSE(figlio<QTabWidget>(d, "SSTabEstrazioni")->isTabEnabled(1));
        // Ten numbers and an empty Numerone: refused, nothing opens.
        digita(d, {"20", "1", "2", "3", "4", "5", "6", "7", "8", "9", ""});
        EXPECT_EQ(QApplication::focusWidget(), figlio<QPushButton>(d, "cmdEsegui"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(richieste.empty());
        ASSERT_EQ(p.prompter.domande().size(), 1);
        EXPECT_EQ(p.prompter.domande()[0].testo,
                  QStringLiteral("Estratti non validi! \r\nImpossibile eseguire il debug."));
        EXPECT_EQ(p.prompter.domande()[0].titolo, QStringLiteral("Errore!"));
        EXPECT_EQ(p.prompter.domande()[0].icona, int(Prompter::Critico));

        // Enter on the button runs it, as it does in the check window.
        digita(d, {"20", "1", "2", "3", "4", "5", "6", "7", "8", "9", "1"});
        EXPECT_EQ(QApplication::focusWidget(), figlio<QPushButton>(d, "cmdEsegui"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(richieste.size(), 1u);
        // The window stays open for another draw; a repeated number is refused.
        digita(d, {"20", "20"});
        QTest::mouseClick(figlio<QPushButton>(d, "cmdEsegui"), Qt::LeftButton);
        EXPECT_EQ(p.prompter.domande().size(), 2);
        // Must come last, since RunMe returns only once the window is closed.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    finestra.RunMe(sistema);
    // The button was pressed three times, but the two refused draws stopped at their message and
    // never reached the callback.
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].estratti, (EstrattiDebug{0, 20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1}));
    EXPECT_EQ(richieste[0].precedenti, -1);
    // Closing keeps the typed boxes in the weekly data.
    EXPECT_TRUE(QFile::exists(percorsoDatiSettimanali()));
    // These are the boxes as they stood at closing: the refused draw is kept, not the last valid
    // one, whose second number was 1.
    EXPECT_EQ(gDati.ColonnaVincente(1), 20);
    EXPECT_EQ(gDati.ColonnaVincente(2), 20);
    EXPECT_EQ(gDati.ColonnaVincente(11), 1);
}

TEST_F(FinestraDebug, ArchiveDrawsMeetOnlyTheDrawsBeforeThem)
{
    scriviArchivio(5);
    frmDebug finestra(nullptr, [this](QWidget *, clsSistema &, const EstrattiDebug &e, int precedenti) {
        richieste.push_back({e, precedenti});
    });
    AzioneModale azione([&](QDialog &d) {
        auto *schede = figlio<QTabWidget>(d, "SSTabEstrazioni");
        EXPECT_TRUE(schede->isTabEnabled(1));
        schede->setCurrentIndex(1);
        // The archive tab opens on the newest draw, number 5, with four before it. cmdFreccia1
        // then steps back to draw 4, with three before it.
        QTest::mouseClick(figlio<QPushButton>(d, "cmdEsegui"), Qt::LeftButton);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdFreccia1"), Qt::LeftButton);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdEsegui"), Qt::LeftButton);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdChiudi"), Qt::LeftButton);
    });
    finestra.RunMe(sistema);
    ASSERT_EQ(richieste.size(), 2u);
    // The newest draw, with its Numerone 0, then the one before.
    EXPECT_EQ(richieste[0].estratti, (EstrattiDebug{0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}));
    EXPECT_EQ(richieste[0].precedenti, 4);
    EXPECT_EQ(richieste[1].estratti[1], 5);
    EXPECT_EQ(richieste[1].precedenti, 3);
    EXPECT_TRUE(p.prompter.domande().isEmpty());
}

TEST_F(FinestraDebug, TheReportOpensInThePreviewAndThePickerStaysOpen)
{
    // Without a callback the window shows its own report.
    frmDebug finestra;
    QString titolo;
    AzioneModale azione([&](QDialog &d) {
        digita(d, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "3"});
        // The preview opens inside the click below, so its handler must be set up first. It notes
        // the title and closes the preview, which lets the click return to the picker.
        AzioneModale anteprima(
            [&](QDialog &a) {
                titolo = a.windowTitle();
                a.reject();
            },
            &d);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdEsegui"), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    finestra.RunMe(sistema);
    EXPECT_TRUE(titolo.startsWith(QStringLiteral("Prova (Anteprima debug)"))) << titolo.toStdString();
}
