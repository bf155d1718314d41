#include "support/LimiteAttesa.h"
#include "support/SistemaStampaProva.h"

#include "print/document/VPInterrogazioneStampa.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

// The printing system a test starts for itself: one that cannot start is told as it ends, with why;
// one that starts answers the program, however late a loaded machine lets it.

using namespace std::chrono_literals;

// A daemon that refuses its configuration ends at once: the test is told then, with the daemon's own
// words, not once the wait for one that is stuck has passed.
TEST(SistemaStampaProva, ADaemonThatEndsAtItsStartIsToldAtOnceWithItsReason)
{
    {
        AVVIA_SISTEMA_STAMPA(buono);
    }
    QElapsedTimer tempo;
    tempo.start();
    const SistemaStampaProva cups(0, "DirettivaDiNessuno Si\n");
    EXPECT_LT(tempo.elapsed(), std::chrono::milliseconds(LimiteAttesa).count() / 4)
        << "waited for a daemon that had ended";
    EXPECT_FALSE(cups.avviato());
    EXPECT_TRUE(cups.motivo().startsWith(QStringLiteral("cupsd ended at its start")))
        << cups.motivo().toStdString();
    EXPECT_TRUE(cups.motivo().contains(QStringLiteral("DirettivaDiNessuno"))) << cups.motivo().toStdString();
}

// The test's own system answers after the program's few seconds, as on a loaded machine: the program
// waits for it, and has its printers.
TEST(SistemaStampaProva, ASlowSystemOfTheTestsOwnAnswersTheProgram)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio"), true));
    // Beyond the three seconds the program gives a printing system of the user's.
    ASSERT_TRUE(cups.rallenta(4s));
    EXPECT_TRUE(VPInterrogazioneStampa::interroga());
    EXPECT_EQ(VPInterrogazioneStampa::risposta().stampanti, QStringList{QStringLiteral("Ufficio")});
    EXPECT_EQ(VPInterrogazioneStampa::risposta().predefinita, QStringLiteral("Ufficio"));
}

// The system is handed to the test once it has answered the program's own question: the first
// request it answered is the program's, before any the test makes.
TEST(SistemaStampaProva, ItIsHandedToTheTestOnceItHasAnsweredTheProgram)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio")));
    // The daemon writes a request in its log once it has answered it.
    const QDeadlineTimer limite(LimiteAttesa);
    while (!cups.richieste().contains(QStringLiteral("CUPS-Add-Modify-Printer")) && !limite.hasExpired())
        QThread::msleep(10);
    const QStringList richieste = cups.richieste();
    ASSERT_TRUE(richieste.contains(QStringLiteral("CUPS-Add-Modify-Printer"))) << "the queue was never added";
    EXPECT_EQ(richieste.value(0), QStringLiteral("CUPS-Get-Default"))
        << "answered first: " << richieste.join(QLatin1Char(' ')).toStdString();
}
