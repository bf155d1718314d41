#include "core/forms/DialogoColore.h"
#include "core/forms/DialogoFile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The part of a widget its parents leave in sight, on the screen.
QRect inVista(const QWidget &w)
{
    QRect vista(w.mapToGlobal(QPoint(0, 0)), w.size());
    for (const QWidget *p = w.parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
        vista &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    return vista;
}

struct Caso
{
    const char *nome;
    bool daUnaFinestra; // asked from a window in front, or with none
    std::function<std::unique_ptr<QDialog>(QWidget *)> crea;
};

} // namespace

// Qt's file and colour dialogs as the program asks them, on a small screen at a text scale and on
// the right one of two screens: each stands on the program's screen within its available area,
// no larger than the room a window has there (the common desktops' frame takes 10 pixels across
// and 40 down), and shows its buttons whole.
TEST(DialoghiEntroSchermo, EachDialogFitsTheProgramsScreenWithItsButtonsInSight)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize spazio = area.size() - QSize(10, 40);
    QWidget finestra;
    finestra.setScreen(QGuiApplication::primaryScreen());
    finestra.setGeometry(area.adjusted(20, 60, -20, -20));
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));

    const auto file = [](QWidget *genitore) {
        return std::make_unique<DialogoFile>(genitore, QStringLiteral("Apri"), QDir::tempPath(), QString(),
                                             QFileDialog::ExistingFile);
    };
    const auto colore = [](QWidget *genitore) { return std::make_unique<DialogoColore>(Qt::red, genitore); };
    const Caso casi[] = {
        {"file dialog from a window", true, file},
        {"file dialog with no window in front", false, file},
        {"colour dialog from a window", true, colore},
    };
    for (const Caso &caso : casi) {
        const std::unique_ptr<QDialog> dialogo = caso.crea(caso.daUnaFinestra ? &finestra : nullptr);
        dialogo->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialogo.get())) << caso.nome;
        EXPECT_LE(dialogo->width(), spazio.width()) << caso.nome;
        EXPECT_LE(dialogo->height(), spazio.height()) << caso.nome;
        EXPECT_TRUE(area.contains(dialogo->frameGeometry())) << caso.nome;
        const auto pulsanti = dialogo->findChild<QDialogButtonBox *>()->buttons();
        ASSERT_FALSE(pulsanti.isEmpty()) << caso.nome;
        for (const QAbstractButton *p : pulsanti) {
            const QRect vista = inVista(*p);
            EXPECT_EQ(vista.size(), p->size()) << caso.nome << ": " << qPrintable(p->text());
            EXPECT_TRUE(area.contains(vista)) << caso.nome << ": " << qPrintable(p->text());
        }
    }
}
