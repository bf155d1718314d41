#include "AmbienteAvvio.h"
#include "support/SistemaStampaMuto.h"
#include "support/SistemaStampaProva.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

// The whole program's start never waits for the printing system: with a scheduler that hangs, or
// something at the system's address that takes the connection and answers nothing, the real
// executable reaches its main window and closes by itself as fast as with none. Nor does a start
// with nobody there forget a printer the profiles store.

namespace {

// Far beyond a start on a loaded machine; far below the minute and more the printing library
// waits, again and again, on a system that does not answer.
constexpr int OltreUnAvvio = 45000;

// Runs the program on radice, looking for its printing system at sistemaStampa, through its start-up
// until it closes by itself: the time it took in milliseconds; -1, the test failed, where it did not
// end well within the bound.
qint64 avviaEChiudi(const QTemporaryDir &radice, const QByteArray &sistemaStampa)
{
    QProcessEnvironment ambiente = ambienteProva(radice);
    ambiente.insert(QStringLiteral("CUPS_SERVER"), QString::fromLocal8Bit(sistemaStampa));
    QProcess programma;
    programma.setProcessEnvironment(ambiente);
    programma.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer tempo;
    tempo.start();
    programma.start(QStringLiteral(CV_PROGRAMMA), {});
    EXPECT_TRUE(programma.waitForStarted(OltreUnAvvio));
    if (!programma.waitForFinished(OltreUnAvvio)) {
        ADD_FAILURE() << "the program did not reach its main window and close within " << OltreUnAvvio
                      << " ms";
        programma.kill();
        programma.waitForFinished();
        return -1;
    }
    const qint64 durata = tempo.elapsed();
    const bool riuscito = programma.exitStatus() == QProcess::NormalExit && programma.exitCode() == 0;
    EXPECT_TRUE(riuscito) << programma.readAll().toStdString();
    return riuscito ? durata : -1;
}

// The program's settings under radice, as its own start and exit read and write them.
QSettings impostazioni(const QTemporaryDir &radice)
{
    return QSettings(radice.filePath(QStringLiteral("config/Ombracolino/Corvalindo2.conf")),
                     QSettings::IniFormat);
}

} // namespace

// Within a second of the start with none: waiting the program's bound out would cost three. Each
// start's fastest of a few, taken in turn, so that a moment the machine is busy slows all alike.
TEST(AvvioSistemaStampa, TheStartNeverWaitsForAPrintingSystemThatDoesNotAnswer)
{
    const QByteArray nessuno = qgetenv("CUPS_SERVER");
    SistemaStampaMuto muto;
    ASSERT_TRUE(muto.inAscolto()) << muto.motivo().toStdString();
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio"), true));
    ASSERT_TRUE(cups.blocca());
    struct Avvio
    {
        const char *sistema;
        QByteArray indirizzo;
        qint64 migliore = std::numeric_limits<qint64>::max();
    };
    Avvio avvii[] = {{"no printing system", nessuno},
                     {"something that takes the connection and answers nothing", muto.indirizzo()},
                     {"a hung scheduler", cups.indirizzo()}};
    constexpr qint64 Scarto = 1000;
    constexpr int Giri = 5;
    auto scarto = [&](const Avvio &a) { return a.migliore - avvii[0].migliore; };
    for (int giro = 0; giro < Giri; ++giro) {
        for (Avvio &a : avvii) {
            const QTemporaryDir radice;
            const qint64 durata = avviaEChiudi(radice, a.indirizzo);
            ASSERT_GE(durata, 0) << a.sistema;
            a.migliore = std::min(a.migliore, durata);
        }
        if (std::all_of(std::begin(avvii), std::end(avvii),
                        [&](const Avvio &a) { return scarto(a) < Scarto; }))
            break;
    }
    for (const Avvio &a : avvii)
        EXPECT_LT(scarto(a), Scarto) << "with " << a.sistema << " the start took " << a.migliore
                                     << " ms, with none " << avvii[0].migliore << " ms";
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
    const SistemaStampaMuto porta(SistemaStampaMuto::Dove::PortaRifiutata);
    ASSERT_TRUE(porta.inAscolto()) << porta.motivo().toStdString();
    const struct
    {
        const char *caso;
        QByteArray indirizzo;
    } casi[] = {
        {"no socket at the local address", QFile::encodeName(cartella.filePath(QStringLiteral("cups.sock")))},
        {"a port that refuses the connection", porta.indirizzo()},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir radice;
        {
            QSettings s = impostazioni(radice);
            for (const QString &voce : voci)
                s.setValue(voce, ufficio);
        }
        avviaEChiudi(radice, c.indirizzo);
        const QSettings s = impostazioni(radice);
        for (const QString &voce : voci)
            EXPECT_EQ(s.value(voce).toString(), ufficio) << voce.toStdString();
    }
}
