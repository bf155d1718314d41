// A download replaces its target only when the whole announced file arrived.
#include "servizio/CertificatoProva.h"
#include "servizio/ServizioFinto.h"
#include "update/ServizioDownloadSoap.h"
#include "update/mkzFunzioniSoap.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The marker text keeps a file that cannot be opened distinct from an empty one, so a comparison
// with expected content fails in a readable way.
QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<assente>");
}

class ScaricaFileTest : public ::testing::Test
{
protected:
    // Puts an old file in place before each test. The QFile closes when it leaves scope, so the
    // bytes are on disk before a download starts.
    void SetUp() override
    {
        bersaglio = cartella.filePath(QStringLiteral("CVCDati.zip"));
        QFile f(bersaglio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(vecchio);
    }

    // Each call builds a new client, so nothing carries over from an earlier download. dimensione
    // is the announced size, which the tests set apart from what the service really sends.
    bool scarica(int64_t dimensione)
    {
        ServizioDownloadSoap servizio(finto.indirizzo(), CertificatoProva::configurazioneClient());
        return mkzSoapScaricaFile(servizio, 551, bersaglio, QStringLiteral("a@b.it"), QStringLiteral("pw"),
                                  dimensione);
    }

    // Hidden files are listed too, so a leftover partial file shows up even under a dotted name.
    QStringList fileNellaCartella() const
    {
        return QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden);
    }

    ServizioFinto finto;
    QTemporaryDir cartella;
    QString bersaglio;
    // Much longer than the 18 bytes of the short replacement, so a target overwritten in place
    // without truncation would keep a visible tail of 'v'.
    const QByteArray vecchio = QByteArray(5000, 'v');
};

} // namespace

TEST_F(ScaricaFileTest, ASuccessReplacesTheWholeFile)
{
    const QByteArray nuovo = "PK nuovo contenuto";
    finto.imposta(QStringLiteral("GetFile"), RispostaFinta::file(nuovo));
    EXPECT_TRUE(scarica(nuovo.size()));
    EXPECT_EQ(contenuto(bersaglio), nuovo) << "no tail of the longer old file";
    EXPECT_EQ(fileNellaCartella(), QStringList{QStringLiteral("CVCDati.zip")});
    const auto &c = finto.chiamate().last();
    // The order matters: file number, e-mail, password.
    EXPECT_EQ(c.argomenti,
              QStringList({QStringLiteral("551"), QStringLiteral("a@b.it"), QStringLiteral("pw")}));
}

TEST_F(ScaricaFileTest, AFileOfSeveralMegabytesArrivesByteForByte)
{
    // 5,242,881 bytes, about 7 million base64 characters. The service generates them, and the same
    // generator gives the expected content.
    constexpr qint64 n = 5 * 1024 * 1024 + 1;
    finto.imposta(QStringLiteral("GetFile"), RispostaFinta::fileGenerato(n));
    EXPECT_TRUE(scarica(n));
    EXPECT_EQ(contenuto(bersaglio), ServizioFinto::contenutoGenerato(0, n));
}

TEST_F(ScaricaFileTest, AFailureKeepsTheOldFileAndLeavesNoPartOne)
{
    const QByteArray nuovo(3000, 'n');
    const struct
    {
        const char *caso;
        RispostaFinta risposta;
        int64_t annunciati;
    } casi[] = {
        {"fault", RispostaFinta::guasto(), 3000},
        {"cut transfer", RispostaFinta::file(nuovo).troncata(2500), 3000},
        {"cut generated transfer", RispostaFinta::fileGenerato(300000).troncata(200000), 300000},
        {"fewer bytes than announced", RispostaFinta::file(nuovo), 3001},
        {"more bytes than announced", RispostaFinta::file(nuovo), 2999},
        {"nothing announced", RispostaFinta::file(nuovo), 0},
        {"not base64", RispostaFinta::valore(QStringLiteral("non è base64!")), 3000},
        {"another operation's answer",
         RispostaFinta::grezza("<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas."
                               "xmlsoap.org/soap/envelope/\"><soap:Body><GetStatusResponse xmlns=\"http:"
                               "//ombracolino.it/DownloadService/\"><GetStatusResult>4</GetStatusResult>"
                               "</GetStatusResponse></soap:Body></soap:Envelope>"),
         3000},
    };
    // The cases share one folder. Each must leave the old file untouched, which is also the
    // starting state the next case relies on.
    for (const auto &c : casi) {
        finto.imposta(QStringLiteral("GetFile"), c.risposta);
        EXPECT_FALSE(scarica(c.annunciati)) << c.caso;
        EXPECT_EQ(contenuto(bersaglio), vecchio) << c.caso;
        EXPECT_EQ(fileNellaCartella(), QStringList{QStringLiteral("CVCDati.zip")}) << c.caso;
    }
}

TEST_F(ScaricaFileTest, AFailureWithNoOldFileLeavesNoFile)
{
    // Removes the file that SetUp() wrote, so the folder starts empty and anything found
    // afterwards was left by the failed download.
    QFile::remove(bersaglio);
    finto.imposta(QStringLiteral("GetFile"), RispostaFinta::fileGenerato(300000).troncata(100000));
    EXPECT_FALSE(scarica(300000));
    EXPECT_TRUE(fileNellaCartella().isEmpty());
}
