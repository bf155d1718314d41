// A request to end from outside, taken by the program's main window and the windows over it as the
// user's own closing: the top window first, each asking what it asks, an answer that keeps a window
// open refusing the request, a window that first stops its work waited for.
#include "app/ChiusuraSuRichiesta.h"

#include "core/forms/ChiusuraInCorso.h"

#include "support/LimiteAttesa.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <optional>

namespace {

// A main window that asks before closing, as the program's does for an unsaved system, answered by
// `risposta` from the buttons the question shows.
class Principale : public QMainWindow
{
public:
    QMessageBox::StandardButton risposta = QMessageBox::Cancel;
    int domande = 0;

protected:
    void closeEvent(QCloseEvent *evento) override
    {
        ++domande;
        QMessageBox domanda(QMessageBox::Warning, QStringLiteral("Prova"), QStringLiteral("Salvare?"),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        QTimer::singleShot(0, &domanda, [&domanda, this] { domanda.button(risposta)->click(); });
        if (domanda.exec() == QMessageBox::Cancel)
            evento->ignore();
    }
};

// A window whose close box stops its work, and which closes once the work has stopped.
class AlLavoro : public QDialog
{
public:
    using QDialog::QDialog;
    void reject() override
    {
        QTimer::singleShot(300, this, [this] { QDialog::reject(); });
    }
};

} // namespace

// A message with OK alone over a dialog over the main window: the message and the dialog close as
// their close boxes close them, the top one first, then the main window asks. Annulla there refuses
// the request: the main window stays, no code is left for the exit, and a later request asks again.
TEST(ChiusuraSuRichiesta, TheTopWindowClosesFirstAndAnAnswerThatKeepsTheMainWindowRefuses)
{
    Principale principale;
    principale.show();
    QDialog dialogo(&principale);
    dialogo.setModal(true);
    QList<QString> chiusi;
    QObject::connect(&dialogo, &QDialog::rejected, [&chiusi] { chiusi << QStringLiteral("dialogo"); });
    dialogo.show();
    QMessageBox nota(QMessageBox::Information, QStringLiteral("Prova"), QStringLiteral("Fatto."),
                     QMessageBox::Ok, &dialogo);
    QObject::connect(&nota, &QDialog::finished, [&chiusi] { chiusi << QStringLiteral("nota"); });
    nota.open();
    ASSERT_EQ(QApplication::activeModalWidget(), &nota);

    ChiusuraSuRichiesta chiusura;
    chiusura.richiesta(SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([&] { return principale.domande > 0; }, int(LimiteAttesa.count())));
    EXPECT_EQ(chiusi, (QList<QString>{QStringLiteral("nota"), QStringLiteral("dialogo")}));
    EXPECT_EQ(principale.domande, 1);
    EXPECT_TRUE(principale.isVisible());
    EXPECT_FALSE(chiusura.conclusa());
    EXPECT_EQ(chiusura.codice(), 0);

    chiusura.richiesta(SIGINT);
    EXPECT_EQ(principale.domande, 2);
    EXPECT_TRUE(principale.isVisible());
}

// A window that stops its work before it closes is waited for, and a further request meanwhile
// asks nothing new; then the main window closes (No: not saved) and the request ends the program
// with 128 + the signal's number.
TEST(ChiusuraSuRichiesta, AWindowThatStopsItsWorkFirstIsWaitedForThenTheMainWindowCloses)
{
    Principale principale;
    principale.risposta = QMessageBox::No;
    principale.show();
    AlLavoro lavoro(&principale);
    lavoro.setModal(true);
    lavoro.show();

    ChiusuraSuRichiesta chiusura;
    chiusura.richiesta(SIGHUP);
    EXPECT_TRUE(lavoro.isVisible());
    EXPECT_EQ(principale.domande, 0);
    chiusura.richiesta(SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chiusura.conclusa(); }, int(LimiteAttesa.count())));
    EXPECT_FALSE(lavoro.isVisible());
    EXPECT_FALSE(principale.isVisible());
    EXPECT_EQ(principale.domande, 1);
    EXPECT_EQ(chiusura.codice(), 129);
}

// A request while a question is on the screen waits for the user's answer, here No, which keeps every
// window open. Asked by a window's close, that answer refuses the request: nothing more is asked and
// no code is left for the exit. Asked for anything else, the request then goes on: the main window
// asks what it asks on closing, and the program ends with the signal's code.
TEST(ChiusuraSuRichiesta, AnAnswerRefusesTheRequestOnlyWhereAWindowsCloseAskedIt)
{
    const struct
    {
        bool diChiusura;
        bool conclusa;
        int domande;
        int codice;
    } casi[] = {{true, false, 0, 0}, {false, true, 1, 143}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.diChiusura ? "a close's question" : "another question");
        Principale principale;
        principale.risposta = QMessageBox::No;
        principale.show();
        ChiusuraSuRichiesta chiusura;
        bool risposto = false;
        QTimer::singleShot(0, &principale, [&] {
            std::optional<ChiusuraInCorso> segno;
            if (c.diChiusura)
                segno.emplace();
            QMessageBox domanda(QMessageBox::Question, QStringLiteral("Prova"), QStringLiteral("Procedere?"),
                                QMessageBox::Yes | QMessageBox::No, &principale);
            QTimer::singleShot(0, &domanda, [&domanda, &chiusura] {
                chiusura.richiesta(SIGTERM);
                domanda.button(QMessageBox::No)->click();
            });
            domanda.exec();
            risposto = true;
        });
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return chiusura.conclusa() || (risposto && chiusura.codice() == 0); },
                            int(LimiteAttesa.count())));
        EXPECT_EQ(chiusura.conclusa(), c.conclusa);
        EXPECT_EQ(principale.domande, c.domande);
        EXPECT_EQ(principale.isVisible(), !c.conclusa);
        EXPECT_EQ(chiusura.codice(), c.codice);
    }
}
