#include "AzioniUtente.h"
#include "Guardiano.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace {

// A window at work that refuses Esc and the close box, as the statistics rebuild does.
class FinestraOstinata : public QDialog
{
public:
    void reject() override {}
};

} // namespace

// A window nobody expected fails the journey and is closed, so the modal loop that showed it ends.
TEST(Guardiano, AnUnexpectedWindowFailsAndIsClosed)
{
    EXPECT_NONFATAL_FAILURE(
        {
            Guardiano guardiano(std::chrono::milliseconds(2000));
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Errore!"), QStringLiteral("Inatteso"));
            box.exec();
        },
        "unexpected window: QMessageBox \"Errore!\": Inatteso");
}

// An expected window that its action leaves open, and one that refuses Esc, end at the bound.
TEST(Guardiano, AWindowLeftOpenFailsAtTheBoundAndEndsByForce)
{
    EXPECT_NONFATAL_FAILURE(
        {
            Guardiano guardiano(std::chrono::milliseconds(300));
            guardiano.atteso("QDialog", [](QWidget &) {});
            FinestraOstinata finestra;
            finestra.exec();
        },
        "window not closed within 300 ms");
}

// Waiting for a window that never comes fails instead of waiting for ever.
TEST(Guardiano, AWindowThatNeverComesFailsTheWait)
{
    EXPECT_NONFATAL_FAILURE(
        {
            Guardiano guardiano(std::chrono::milliseconds(200));
            guardiano.atteso("frmPronostico", [](QWidget &) {});
            guardiano.attendi();
        },
        "expected window never came: frmPronostico");
}

// A passing window is let through and the expected windows are answered in order: nothing fails.
TEST(Guardiano, ExpectedWindowsAreAnsweredInOrder)
{
    Guardiano guardiano(std::chrono::milliseconds(2000));
    QStringList visti;
    guardiano.passante("QProgressDialog");
    guardiano.atteso("QMessageBox", [&visti](QWidget &w) {
        visti << w.windowTitle();
        static_cast<QDialog &>(w).accept();
    });
    guardiano.attesoTitolo(QStringLiteral("Seconda"), [&visti](QWidget &w) {
        visti << w.windowTitle();
        static_cast<QDialog &>(w).accept();
    });
    QProgressDialog lavoro;
    QTimer::singleShot(400, &lavoro, &QDialog::accept);
    lavoro.exec();
    QMessageBox prima(QMessageBox::Question, QStringLiteral("Prima"), QStringLiteral("?"));
    prima.exec();
    QDialog seconda;
    seconda.setWindowTitle(QStringLiteral("Seconda"));
    seconda.exec();
    guardiano.attendi();
    EXPECT_EQ(visti, (QStringList{QStringLiteral("Prima"), QStringLiteral("Seconda")}));
}

// A journey stuck in a loop that handles no events (here a click whose command never returns)
// is ended at its own bound by the watchdog's thread, which says what it was doing and where. The
// bound is kept from the moment the click sticks: the start of the test process and of its window,
// however slow on a loaded machine, are not the journey's to reach it.
TEST(GuardianoDeathTest, AJourneyStuckWithoutEventsEndsAtItsBoundSayingWhere)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Guardiano guardiano;
            QDialog finestra;
            finestra.setWindowTitle(QStringLiteral("Bloccata"));
            auto *ok = new QPushButton(QStringLiteral("OK"), &finestra);
            ok->setObjectName(QStringLiteral("cmdOK"));
            std::optional<Sentinella> limite;
            QObject::connect(ok, &QPushButton::clicked, [&limite] {
                limite.emplace(std::chrono::milliseconds(500));
                std::this_thread::sleep_for(std::chrono::minutes(1));
            });
            guardiano.atteso("QDialog", [](QWidget &d) { premi(d, QStringLiteral("OK")); });
            finestra.exec();
        },
        testing::ExitedWithCode(EXIT_FAILURE),
        "stuck past its bound of 500 ms\n  last step: click cmdOK in QDialog \"Bloccata\"\n"
        "  window in front: QDialog \"Bloccata\"");
}

// Within its bound the journey's thread lets the test end as it would.
TEST(Guardiano, AJourneyWithinItsBoundEndsNormally)
{
    {
        Guardiano guardiano(std::chrono::milliseconds(2000), std::chrono::milliseconds(300));
        guardiano.attendi();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    SUCCEED();
}
