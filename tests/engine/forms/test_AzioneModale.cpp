#include "AzioneModale.h"

#include <QTimer>
#include <gtest/gtest-spi.h>

// A dialog its action leaves open fails the test at the bound, named, and is closed, so that the test
// goes on instead of waiting on it. The bound here is a short one, for this test not to last the
// tests' own, which only a dialog nobody closes reaches.
TEST(AzioneModale, ADialogLeftOpenByItsActionFailsNamedAndIsClosed)
{
    QDialog dialogo;
    dialogo.setWindowTitle(QStringLiteral("Prova"));
    int esito = -1;
    EXPECT_NONFATAL_FAILURE(
        {
            AzioneModale nulla([](QDialog &) {}, nullptr, nullptr, std::chrono::milliseconds(200));
            esito = dialogo.exec();
        },
        "the dialog \"Prova\" (QDialog) is still open after the test's action");
    EXPECT_EQ(esito, QDialog::Rejected);
}

// A dialog whose work runs inside it closes once the work has seen the action's stop, after the
// action has returned: that passes.
TEST(AzioneModale, ADialogThatClosesOnceItsStoppedWorkEndsPasses)
{
    QDialog dialogo;
    bool ferma = false;
    QTimer::singleShot(0, &dialogo, [&] {
        while (!ferma)
            QCoreApplication::processEvents();
        dialogo.accept();
    });
    AzioneModale stop([&](QDialog &) { ferma = true; });
    EXPECT_EQ(dialogo.exec(), QDialog::Accepted);
}
