#include "AmbienteAvvio.h"
#include "support/SistemaStampaMuto.h"
#include "support/SistemaStampaProva.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The whole program's start never waits for the printing system: with a scheduler that hangs, or
// something at the system's address that takes the connection and answers nothing, the real
// executable reaches its main window and closes by itself as fast as with none.

namespace {

// Far beyond a start on a loaded machine; far below the minute and more the printing library
// waits, again and again, on a system that does not answer.
constexpr int OltreUnAvvio = 45000;

// Runs the program through its start-up until it closes by itself, within the bound.
void avviaEChiudi()
{
    QTemporaryDir radice;
    QProcess programma;
    programma.setProcessEnvironment(ambienteProva(radice));
    programma.setProcessChannelMode(QProcess::MergedChannels);
    programma.start(QStringLiteral(CV_PROGRAMMA), {});
    EXPECT_TRUE(programma.waitForStarted(OltreUnAvvio));
    if (!programma.waitForFinished(OltreUnAvvio)) {
        ADD_FAILURE() << "the program did not reach its main window and close within " << OltreUnAvvio
                      << " ms";
        programma.kill();
        programma.waitForFinished();
        return;
    }
    EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programma.exitCode(), 0) << programma.readAll().toStdString();
}

} // namespace

TEST(AvvioSistemaStampa, TheStartNeverWaitsForAPrintingSystemThatDoesNotAnswer)
{
    {
        SCOPED_TRACE("something that takes the connection and answers nothing");
        SistemaStampaMuto muto;
        ASSERT_TRUE(muto.inAscolto()) << muto.motivo().toStdString();
        avviaEChiudi();
    }
    SCOPED_TRACE("a hung scheduler");
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio"), true));
    ASSERT_TRUE(cups.blocca());
    avviaEChiudi();
}
