/*
 * Checks which obstacles ostacolo() reports for a line edit, and that digita() refuses a box out
 * of the user's reach. Each case takes a fresh window, alters it before it is shown, then compares
 * the reason given for the box's centre. A last test aims typed text at a squashed box and expects
 * both a failure naming it and no text.
 */
#include "AzioniUtente.h"
#include "Raggiungibile.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A window with one box in it, placed as each case puts it.
struct Finestra
{
    QWidget finestra;
    // Owned by finestra, its Qt parent, which deletes it.
    QLineEdit *casella = nullptr;

    Finestra()
    {
        finestra.resize(300, 200);
        casella = new QLineEdit(&finestra);
        casella->setObjectName(QStringLiteral("txtProva"));
        casella->setGeometry(20, 20, 120, casella->sizeHint().height());
        // Starts centred in the available area, so that a case meets only the obstacle it sets up.
        finestra.move(area().center() - finestra.rect().center());
    }
    // The part of the screen left to windows.
    QRect area() const { return finestra.screen()->availableGeometry(); }
    // Returns void because ASSERT_TRUE needs it, which also keeps the check out of the
    // constructor.
    void mostra()
    {
        finestra.show();
        finestra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    }
};

struct Caso
{
    const char *nome;
    std::function<void(Finestra &)> prepara;
    const char *ostacolo; // empty when the box can be reached
};

} // namespace

// What keeps a user from a control, each a way a window can hide the box it asks to be typed in.
TEST(AzioniUtente, OnlyAControlInSightAndInFrontCanBeReached)
{
    // Expected texts follow the order of checks in ostacolo(), which returns the first obstacle it
    // finds. The box moved to x 290 has its centre at 290 + 59 = 349, beyond the last column, 299,
    // of a 300 px window.
    const Caso casi[] = {
        {"in sight", [](Finestra &) {}, ""},
        {"hidden", [](Finestra &f) { f.casella->hide(); }, "not visible"},
        {"disabled", [](Finestra &f) { f.casella->setEnabled(false); }, "disabled"},
        {"in a band thinner than it, as a label holding a layout",
         [](Finestra &f) {
             // The band shows only its rows 0 to 3, while the centre of a box 24 px tall is at row
             // 11, so the point is clipped away. setParent() hides the widget it moves, hence the
             // show() after it.
             auto *banda = new QLabel(&f.finestra);
             banda->setGeometry(10, 100, 280, 4);
             f.casella->setParent(banda);
             f.casella->move(0, 0);
             f.casella->show();
         },
         "outside the part of its window in sight"},
        {"squashed under its text's height",
         [](Finestra &f) { f.casella->setGeometry(20, 20, 120, f.casella->fontMetrics().height() - 4); },
         "px tall in sight, less than its text's"},
        {"past the window's edge", [](Finestra &f) { f.casella->move(290, 20); },
         "outside the part of its window in sight"},
        {"under another control",
         [](Finestra &f) {
             // Created after the box, so it is stacked above it and childAt() finds it at the
             // box's centre.
             auto *sopra = new QLabel(QStringLiteral("Sopra"), &f.finestra);
             sopra->setObjectName(QStringLiteral("lblSopra"));
             sopra->setGeometry(f.casella->geometry());
         },
         "covered by lblSopra"},
        {"in a window past the screen's right edge",
         [](Finestra &f) { f.finestra.move(f.area().right() - 100, f.area().top() + 50); },
         "lies outside the screen's available area"},
        {"in a window above the screen's top, its title bar out of reach",
         [](Finestra &f) { f.finestra.move(f.area().left() + 50, f.area().top() - 10); },
         "lies outside the screen's available area"},
        {"in a window taller than the screen, the box itself on it",
         [](Finestra &f) {
             // The box's own point stays on the screen; the window is refused because its whole
             // frame must fit.
             f.finestra.resize(300, f.area().height() + 100);
             f.finestra.move(f.area().topLeft());
         },
         "lies outside the screen's available area"},
        {"in a maximised window, whose frame the window system draws and, at a text scale, rounds a "
         "pixel past the area",
         [](Finestra &f) { f.finestra.setWindowState(Qt::WindowMaximized); }, ""},
        {"behind a modal window",
         [](Finestra &f) {
             // Opened with show(), as exec() would hold the test in the dialog's own event loop.
             // The parent window deletes it at the end of the case.
             auto *modale = new QDialog(&f.finestra);
             modale->setWindowTitle(QStringLiteral("Modale"));
             modale->setModal(true);
             modale->show();
         },
         "covered by QDialog \"Modale\""},
    };
    for (const Caso &caso : casi) {
        Finestra f;
        caso.prepara(f);
        f.mostra();
        const QString motivo = ostacolo(*f.casella, f.casella->rect().center());
        // A reason can carry measurements that vary with font and screen, so only a fragment is
        // matched; a reachable box must give an empty string.
        if (*caso.ostacolo)
            EXPECT_TRUE(motivo.contains(QLatin1String(caso.ostacolo)))
                << caso.nome << ": " << qPrintable(motivo);
        else
            EXPECT_EQ(motivo, QString()) << caso.nome;
    }
}

// A key aimed at a box the user cannot see fails with the box's name and types nothing.
TEST(AzioniUtente, TypingIntoAnUnreachableBoxFailsByNameAndTypesNothing)
{
    Finestra f;
    // At 3 px the centre is still in sight, so it is the text height rule that makes the box
    // unreachable.
    f.casella->setGeometry(20, 20, 120, 3);
    f.mostra();
    // Passes only if the call adds exactly one non-fatal failure containing this text.
    EXPECT_NONFATAL_FAILURE(digita(f.casella, QStringLiteral("12")),
                            "type on txtProva in QWidget \"\", which the user cannot reach");
    // Checked apart, since a reported failure alone would not prove that no key arrived.
    EXPECT_EQ(f.casella->text(), QString());
}
