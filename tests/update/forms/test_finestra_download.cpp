// The download window against the fake service: its log, bar, checkpoints and end.
#include "AzioneModale.h"
#include "core/Globali.h"
#include "core/avvio/ControlliAvvio.h"
#include "core/avvio/RecordAggiornamenti.h"
#include "core/mkzFunzioniRegistro.h"
#include "servizio/CertificatoProva.h"
#include "servizio/ServizioFinto.h"
#include "update/ConsegnaSetup.h"
#include "update/ServizioDownloadSoap.h"
#include "update/clsListaFile.h"
#include "update/forms/frmUpdateDownload.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The files are dated one, two and three days later, so the second one carries Monday 14 December
// 2026, the date expected in the log.
const QDateTime dodici(QDate(2026, 12, 12), QTime(10, 0));

class DownloadTest : public ::testing::Test
{
protected:
    // Fills the list and the fake service with matching data, so each file arrives with the size
    // the list announces. A test that wants a failure or other sizes replaces the replies
    // afterwards.
    void SetUp() override
    {
        gUsername = QStringLiteral("io@posta.it");
        gPassword = QStringLiteral("pw");
        // The program, the weekly data and the archive: 1,000, 2,000 and 1,000 bytes.
        const int64_t dimensioni[] = {1000, 2000, 1000};
        lista.setFileNumero(3);
        // The list counts from 1 and the array of sizes from 0. The identifiers become 550, 551
        // and 552, which are also the numbers of the update records.
        for (int i = 1; i <= 3; ++i) {
            lista.setFileID(i, 549 + i);
            lista.setFileNome(i, gUpdateFileNome[std::size_t(i)]);
            lista.setFileEXE(i, i == 1);
            lista.setFileDescrizione(i, i == 1 ? QStringLiteral("Aggiornamenti programma")
                                               : QStringLiteral("Dati"));
            // The spaces around the version are deliberate input: the log must show "Release
            // 2.1.0" without them.
            lista.setFileVersione(i, QStringLiteral(" 2.1.0 "));
            lista.setFileData(i, dodici.addDays(i));
            lista.setFileSize(i, dimensioni[i - 1]);
            lista.setFileOK(i, true);
            finto.imposta(QStringLiteral("GetFile"), 549 + i, RispostaFinta::fileGenerato(dimensioni[i - 1]));
        }
    }

    // Reads the records from the list's own temporary folder, again on each call; 0 means that
    // nothing was recorded for that number.
    double record(int n) const
    {
        RecordAggiornamenti r;
        r.leggi(lista.FileAggiornamenti());
        return r.data(n);
    }

    QStringList righe(const frmUpdateDownload &f) const
    {
        QStringList r;
        for (int k = 0; k < f.lstAggiornamenti()->count(); ++k)
            r.append(f.lstAggiornamenti()->item(k)->text());
        return r;
    }

    // The order of these members matters: the client is built from the service's address and the
    // list from the folder's path, so each must come after what it uses.
    ServizioFinto finto;
    ServizioDownloadSoap servizio{finto.indirizzo(), CertificatoProva::configurazioneClient()};
    QTemporaryDir cartella;
    clsListaFile lista{cartella.path()};
};

} // namespace

TEST_F(DownloadTest, TheLogTheBarAndTheEnd)
{
    // Replaces the reply set in SetUp for the second file only, so one failure sits between two
    // successes.
    finto.imposta(QStringLiteral("GetFile"), 551, RispostaFinta::guasto());
    frmUpdateDownload finestra(servizio, cartella.path());
    // Keeps the window open after the last file until it is confirmed; otherwise it closes by
    // itself.
    finestra.setAttendiOk(true);
    QStringList barra;
    // Samples the bar at each file's start and at the end. Of 4,000 bytes, 0, 1,000 and 3,000 are
    // behind at the three starts, giving 0, 25 and 75: the failed file's 2,000 bytes count as
    // well.
    finestra.setOsservatoreRiga([&](const QString &riga) {
        if (riga.startsWith(QStringLiteral("Inizio")) ||
            riga.startsWith(QStringLiteral("Download completato")))
            barra.append(
                QStringLiteral("%1 %2").arg(finestra.Barra()->value()).arg(finestra.Barra()->format()));
    });
    QString didascaliaIniziale;
    AzioneModale azione([&](QDialog &d) {
        didascaliaIniziale = finestra.Barra()->format();
        // The wait handles events, which lets the download go on while this loop watches for the
        // button.
        while (!finestra.pulsanteConferma()->isEnabled())
            QTest::qWait(10);
        EXPECT_FALSE(finestra.pulsanteAnnulla()->isEnabled());
        EXPECT_EQ(finestra.Label1()->text(), QStringLiteral("Download completato con errori."));
        EXPECT_EQ(finestra.Barra()->value(), 100);
        EXPECT_TRUE(finestra.Barra()->format().isEmpty());
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible()) << "Esc does nothing once the run is over";
        QTest::keyClick(&d, Qt::Key_Return);
    });
    // The result counts the files that arrived: two of three.
    EXPECT_EQ(finestra.RunMe(lista), 2);
    EXPECT_EQ(didascaliaIniziale, QStringLiteral("Download di 4 KB"));
    const QStringList log = righe(finestra);
    // Each file takes five lines of the log, the last one empty, so the second file's lines begin
    // at index 5.
    EXPECT_EQ(
        log.mid(0, 5),
        QStringList({QStringLiteral("Inizio download <Aggiornamenti programma - Release 2.1.0> 1 KB"),
                     QStringLiteral("Download 1 di 3 in corso..."),
                     QStringLiteral("Scrittura file ") + gUpdateFileNome[1] + QStringLiteral(" in corso..."),
                     QStringLiteral("Completato download <Aggiornamenti programma - Release 2.1.0>"),
                     QString()}));
    EXPECT_EQ(
        log.mid(5, 5),
        QStringList({QStringLiteral("Inizio download <Dati di lunedì 14 dicembre 2026> 2 KB"),
                     QStringLiteral("Download 2 di 3 in corso..."),
                     QStringLiteral("Scrittura file CVCDati.zip in corso..."),
                     QStringLiteral("Errore nel download <Dati di lunedì 14 dicembre 2026>"), QString()}));
    EXPECT_EQ(log.last(), QStringLiteral("Download completato con errori."));
    EXPECT_EQ(barra, QStringList({QStringLiteral("0 Download di 4 KB"), QStringLiteral("25 1 KB di 4 KB"),
                                  QStringLiteral("75 3 KB di 4 KB"), QStringLiteral("100 ")}));
    EXPECT_EQ(record(550), dataDaMomento(dodici.addDays(1)));
    EXPECT_EQ(record(551), 0) << "a failed item is not recorded";
    int32_t dimensioneSetup = 0;
    mkzRegistroLeggiNumero(gChiaveRegistro, voceDimensioneSetup(), dimensioneSetup, 0);
    EXPECT_EQ(dimensioneSetup, 1000) << "the hand-over checks the setup against it";
    EXPECT_EQ(record(552), dataDaMomento(dodici.addDays(3)));
    EXPECT_FALSE(QFile::exists(cartella.filePath(QStringLiteral("CVCDati.zip"))));
}

TEST_F(DownloadTest, AHalfGoesToTheEvenPercent)
{
    // 1 of 8 is 12.5 %, 5 of 8 is 62.5 %.
    lista.setFileSize(1, 1);
    // The sizes add up to 8 bytes, and the starts find 0, 1 and 1 + 4 = 5 bytes behind. Rounding
    // halves upwards would give 13 and 63, so 12 and 62 tell the two rules apart.
    lista.setFileSize(2, 4);
    lista.setFileSize(3, 3);
    for (int i = 1; i <= 3; ++i)
        finto.imposta(QStringLiteral("GetFile"), 549 + i, RispostaFinta::fileGenerato(lista.FileSize(i)));
    frmUpdateDownload finestra(servizio, cartella.path());
    QList<int> valori;
    finestra.setOsservatoreRiga([&](const QString &riga) {
        if (riga.startsWith(QStringLiteral("Inizio")))
            valori.append(finestra.Barra()->value());
    });
    EXPECT_EQ(finestra.RunMe(lista), 3) << "offscreen the window runs to its end and closes";
    EXPECT_EQ(valori, QList<int>({0, 12, 62}));
}

TEST_F(DownloadTest, AnnullaEndsTheRunAtTheNextCheckpoint)
{
    // Each case names the log line at which Annulla is clicked, then the requests sent, the files
    // counted and the lines left in the log. Clicked at "Download 1 di 3", it stops before any
    // request, with two lines. Clicked at "Scrittura file", it lets the current file finish: one
    // request, one file, five lines. At the second file's "Download" line the log has 5 + 2 = 7
    // lines and still one request.
    const struct
    {
        const char *riga;
        int richieste;
        int scaricati;
        int ultimeRighe;
    } casi[] = {
        {"Inizio download <Aggiornamenti", 0, 0, 1},
        {"Download 1 di 3 in corso...", 0, 0, 2},
        {"Scrittura file", 1, 1, 5},
        {"Completato download <Aggiornamenti", 1, 1, 5},
        {"Download 2 di 3 in corso...", 1, 1, 7},
    };
    for (const auto &c : casi) {
        // The cases share one service and one folder, so the request count and the records are
        // cleared to make each result depend on its own click.
        finto.azzeraRegistro();
        QFile::remove(lista.FileAggiornamenti());
        frmUpdateDownload finestra(servizio, cartella.path());
        // Even with the wait for confirmation set, a cancelled run returns without one: nothing
        // here presses the button.
        finestra.setAttendiOk(true);
        // The click lands while the run is still writing that line, so it is only noted there and
        // takes effect at the next checkpoint.
        finestra.setOsservatoreRiga([&](const QString &riga) {
            if (riga.startsWith(QLatin1String(c.riga)))
                QTest::mouseClick(finestra.pulsanteAnnulla(), Qt::LeftButton);
        });
        EXPECT_EQ(finestra.RunMe(lista), c.scaricati) << c.riga;
        EXPECT_EQ(finto.conta(QStringLiteral("GetFile")), c.richieste) << c.riga;
        EXPECT_EQ(righe(finestra).size(), c.ultimeRighe) << c.riga;
        EXPECT_EQ(record(550) != 0, c.scaricati > 0) << c.riga;
        EXPECT_EQ(record(551), 0) << c.riga;
    }
}

TEST_F(DownloadTest, TheCloseBoxDuringTheRunIsAnnulla)
{
    frmUpdateDownload finestra(servizio, cartella.path());
    finestra.setAttendiOk(true);
    finestra.setOsservatoreRiga([&](const QString &riga) {
        // Closing at this line must give the same result as Annulla at the same point: no request,
        // no file, and the window gone without confirmation.
        if (riga.startsWith(QStringLiteral("Download 1 di")))
            finestra.close();
    });
    EXPECT_EQ(finestra.RunMe(lista), 0);
    EXPECT_EQ(finto.conta(QStringLiteral("GetFile")), 0);
    EXPECT_FALSE(finestra.isVisible());
}
