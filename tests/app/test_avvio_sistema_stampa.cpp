#include "AmbienteAvvio.h"
#include "support/IndirizzoSistemaStampa.h"
#include "support/SistemaStampaMuto.h"
#include "support/SistemaStampaProva.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// The whole program's start never waits for the printing system: with a scheduler that hangs, or
// something at the system's address that takes the connection and answers nothing, the real
// executable reaches its main window and closes by itself as fast as with none. Nor does a start
// with nobody there forget a printer the profiles store.

namespace {

// Far beyond a start on a loaded machine; far below the minute and more the printing library
// waits, again and again, on a system that does not answer.
constexpr int OltreUnAvvio = 45000;

// Runs the program on radice through its start-up until it closes by itself, within the bound.
void avviaEChiudi(const QTemporaryDir &radice)
{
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

void avviaEChiudi()
{
    QTemporaryDir radice;
    avviaEChiudi(radice);
}

// The program's settings under radice, as its own start and exit read and write them.
QSettings impostazioni(const QTemporaryDir &radice)
{
    return QSettings(radice.filePath(QStringLiteral("config/Ombracolino/Corvalindo2.conf")),
                     QSettings::IniFormat);
}

// A port of the loopback that refuses every connection: bound a moment ago, then let go with nobody
// listening on it.
QByteArray portaRifiutata()
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lunghezza = sizeof(a);
    const int presa = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool legata = presa >= 0 && ::bind(presa, reinterpret_cast<sockaddr *>(&a), sizeof(a)) == 0 &&
                        ::getsockname(presa, reinterpret_cast<sockaddr *>(&a), &lunghezza) == 0;
    if (presa >= 0)
        ::close(presa);
    return legata ? "127.0.0.1:" + QByteArray::number(ntohs(a.sin_port)) : QByteArray();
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

// A scheduler stopped, not installed, or a server that refuses the connection: the printers every
// print profile and the slips store are still stored, as they were, once the program has started
// and closed without a touch.
TEST(AvvioSistemaStampa, AStartWithNobodyAtThePrintingSystemKeepsEveryStoredPrinter)
{
    const QString ufficio = QStringLiteral("Ufficio");
    QStringList voci{QStringLiteral("VPSK.Device1")};
    for (int n = 1; n <= 5; ++n)
        voci << QStringLiteral("VP.Device%1").arg(n);
    QTemporaryDir cartella;
    const QByteArray porta = portaRifiutata();
    ASSERT_FALSE(porta.isEmpty()) << "no port of the loopback to refuse connections";
    const struct
    {
        const char *caso;
        QByteArray indirizzo;
    } casi[] = {
        {"no socket at the local address", QFile::encodeName(cartella.filePath(QStringLiteral("cups.sock")))},
        {"a port that refuses the connection", porta},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir radice;
        {
            QSettings s = impostazioni(radice);
            for (const QString &voce : voci)
                s.setValue(voce, ufficio);
        }
        {
            const IndirizzoSistemaStampa nessuno(c.indirizzo);
            avviaEChiudi(radice);
        }
        const QSettings s = impostazioni(radice);
        for (const QString &voce : voci)
            EXPECT_EQ(s.value(voce).toString(), ufficio) << voce.toStdString();
    }
}
