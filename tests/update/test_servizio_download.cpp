// The download-service client against the fake HTTPS service: what it sends, how it reads the
// answers, and what it refuses to send.
#include "core/Globali.h"
#include "servizio/CertificatoProva.h"
#include "servizio/ServizioFinto.h"
#include "update/ServizioDownloadSoap.h"
#include "update/clsListaFile.h"
#include "update/mkzFunzioniSoap.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Shared by the tests so that the log test can search for exactly the text the calls were given.
const QString password = QStringLiteral("Segreta!42");

class ServizioDownloadTest : public ::testing::Test
{
protected:
    // The flags are global and one test switches an item off, so they are set again before each
    // test. Items count from 1 and entry 0 stays off; items 1, 2 and 3 are asked for as file
    // numbers 550, 551 and 552.
    void SetUp() override { gUpdateFileFlag = {0, 1, 1, 1}; }

    // Each client reads the WSDL for itself, so answers and WSDL changes must be set on finto
    // before the client makes its first call.
    ServizioDownloadSoap client(int tempoMassimoMs = TrasportoHttps::TempoMassimoPredefinitoMs)
    {
        return ServizioDownloadSoap(finto.indirizzo(), CertificatoProva::configurazioneClient(),
                                    tempoMassimoMs);
    }

    ServizioFinto finto;
    QTemporaryDir cartella;
};

} // namespace

TEST_F(ServizioDownloadTest, OnlyAnExactOkPassesTheServiceTest)
{
    const struct
    {
        RispostaFinta risposta;
        // The comparison is exact: case and surrounding spaces count, unlike the status number,
        // where " 5 " is read as 5. A fault, a cut answer and a page that merely contains OK fail
        // as well.
        bool passa;
    } casi[] = {
        {RispostaFinta::valore(QStringLiteral("OK")), true},
        {RispostaFinta::valore(QStringLiteral("ok")), false},
        {RispostaFinta::valore(QStringLiteral(" OK")), false},
        {RispostaFinta::valore(QStringLiteral("OK ")), false},
        {RispostaFinta::valore(QString()), false},
        {RispostaFinta::guasto(), false},
        {RispostaFinta::valore(QStringLiteral("OK")).troncata(40), false},
        {RispostaFinta::grezza("<html>OK</html>"), false},
    };
    for (const auto &c : casi) {
        finto.imposta(QStringLiteral("TestConnessione"), c.risposta);
        auto servizio = client();
        EXPECT_EQ(mkzSoapTestConnessione(servizio), c.passa) << c.risposta.testo.toStdString();
    }
}

TEST_F(ServizioDownloadTest, NamesComeFromTheWsdlAndRequestsGoOnlyToTheConfiguredAddress)
{
    // A second live service, named as the endpoint in the WSDL. Its connection count reveals a
    // client that follows the WSDL's address instead of the configured one.
    ServizioFinto altrove;
    finto.wsdl().spazioNomi = QStringLiteral("urn:prova:scarichi");
    finto.wsdl().parametroEmail = QStringLiteral("IndirizzoPosta");
    finto.wsdl().parametroPassword = QStringLiteral("ParolaChiave");
    finto.wsdl().endpoint = altrove.indirizzo() + QStringLiteral("/DownloadService.asmx");

    auto servizio = client();
    // The calls pass only values, so the renamed parameters must be taken from the WSDL. The
    // second call shows that the description is kept after the first.
    EXPECT_EQ(mkzSoapGetStatus(servizio, QStringLiteral("a@b.it"), password), 4);
    EXPECT_EQ(mkzSoapGetStatus(servizio, QStringLiteral("a@b.it"), password), 4);

    EXPECT_EQ(finto.richiesteWsdl(), 1) << "the WSDL is read once per client";
    ASSERT_EQ(finto.chiamate().size(), 2);
    const auto &c = finto.chiamate().first();
    EXPECT_EQ(c.metodo, QStringLiteral("GetStatus"));
    EXPECT_EQ(c.argomenti, QStringList({QStringLiteral("a@b.it"), password}))
        << "e-mail first, password second";
    // The action is the namespace and the operation name joined with nothing between them, and the
    // quotes are part of the header value.
    EXPECT_EQ(c.azione, QByteArray("\"urn:prova:scarichiGetStatus\"")) << "the SOAP 1.1 binding's action";
    EXPECT_EQ(altrove.connessioni(), 0) << "the WSDL's endpoint is never used";
}

TEST_F(ServizioDownloadTest, StatusAnswersOutsideTheirTypeCountAsNoAnswer)
{
    const struct
    {
        RispostaFinta risposta;
        // 0 stands for "no answer". Surrounding spaces are accepted, but "4.0" is not an integer
        // and 99999999999 exceeds the 32-bit maximum of 2147483647, so both give 0 and not a
        // rounded or wrapped number.
        int32_t stato;
    } casi[] = {
        {RispostaFinta::valore(QStringLiteral("3")), 3},
        {RispostaFinta::valore(QStringLiteral(" 5 ")), 5},
        {RispostaFinta::valore(QStringLiteral("tre")), 0},
        {RispostaFinta::valore(QStringLiteral("4.0")), 0},
        {RispostaFinta::valore(QStringLiteral("99999999999")), 0},
        {RispostaFinta::valore(QString()), 0},
        {RispostaFinta::guasto(), 0},
        {RispostaFinta::grezza(QByteArray()), 0},
    };
    for (const auto &c : casi) {
        finto.imposta(QStringLiteral("GetStatus"), c.risposta);
        auto servizio = client();
        EXPECT_EQ(mkzSoapGetStatus(servizio, QStringLiteral("a@b.it"), password), c.stato)
            << c.risposta.testo.toStdString();
    }
}

TEST_F(ServizioDownloadTest, AFailingCallInvalidatesItsOwnItemOnly)
{
    // Only file 551, which is item 2, gets the fault; the other two items keep the service's
    // standard date.
    finto.imposta(QStringLiteral("GetFileDate"), 551, RispostaFinta::guasto());
    finto.imposta(QStringLiteral("GetFileSize"), 551, RispostaFinta::valore(QStringLiteral("2048")));
    finto.imposta(QStringLiteral("GetFileSize"), 552, RispostaFinta::valore(QStringLiteral("4096")));
    finto.imposta(QStringLiteral("GetFileVersion"), RispostaFinta::valore(QStringLiteral("2.1")));
    clsListaFile lista(cartella.path());
    auto servizio = client();
    mkzSoapLeggiListaFile(servizio, lista);

    EXPECT_EQ(lista.FileNumero(), 3);
    EXPECT_TRUE(lista.FileOK(1));
    EXPECT_TRUE(lista.FileEXE(1));
    EXPECT_EQ(lista.FileVersione(1), QStringLiteral("2.1"));
    EXPECT_EQ(lista.FileNome(1), gUpdateFileNome[1]);
    EXPECT_FALSE(lista.FileOK(2)) << "its date failed";
    EXPECT_EQ(lista.FileSize(2), 2048) << "the failure does not stop the item's other calls";
    EXPECT_TRUE(lista.FileOK(3));
    EXPECT_EQ(lista.FileData(3), QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
    // Item 1 has the standard size of 1000 and item 3 has 4096, which gives 5096. The 2048 of item
    // 2 is stored but left out because the item is invalid.
    EXPECT_EQ(lista.FileSizeTotaleValidi(), 1000 + 4096);
}

TEST_F(ServizioDownloadTest, UnwantedItemsAreNeverAskedForAndSizeZeroIsInvalid)
{
    // Switches item 1 off before the list is read. It keeps its place in the list, so items 2 and
    // 3 still match 551 and 552.
    gUpdateFileFlag = {0, 0, 1, 1};
    finto.imposta(QStringLiteral("GetFileSize"), 552, RispostaFinta::valore(QStringLiteral("0")));
    clsListaFile lista(cartella.path());
    auto servizio = client();
    mkzSoapLeggiListaFile(servizio, lista);
    // The details are written into the list that the previous call filled, so the order of the two
    // calls matters.
    mkzSoapLeggiDettagliFile(servizio, lista);

    // Counted over all file numbers: with item 1 off, no version is requested for the others
    // either.
    EXPECT_EQ(finto.conta(QStringLiteral("GetFileVersion")), 0);
    for (const QString &m : {QStringLiteral("GetFileDate"), QStringLiteral("GetFileSize"),
                             QStringLiteral("GetFileDescription"), QStringLiteral("GetFileLock")})
        EXPECT_EQ(finto.conta(m, 550), 0) << m.toStdString();
    EXPECT_FALSE(lista.FileOK(1));
    EXPECT_TRUE(lista.FileOK(2));
    EXPECT_EQ(lista.FileDescrizione(2), QStringLiteral("Voce 551"));
    EXPECT_FALSE(lista.FileOK(3)) << "size 0 means not available";
    // An item found invalid by its size is still asked for its details, unlike an item whose flag
    // is off.
    EXPECT_EQ(finto.conta(QStringLiteral("GetFileDescription"), 552), 1) << "details are read even so";
}

TEST_F(ServizioDownloadTest, OnlyAnExactNMarksAnItemFree)
{
    const struct
    {
        RispostaFinta risposta;
        bool lock;
        // The lock and the validity are separate results. An unexpected text locks the item but
        // leaves it valid, while a fault both locks and invalidates it.
        bool valido;
    } casi[] = {
        {RispostaFinta::valore(QStringLiteral("N")), false, true},
        {RispostaFinta::valore(QStringLiteral("n")), true, true},
        {RispostaFinta::valore(QStringLiteral("S")), true, true},
        {RispostaFinta::valore(QString()), true, true},
        {RispostaFinta::valore(QStringLiteral("N ")), true, true},
        {RispostaFinta::guasto(), true, false},
    };
    for (const auto &c : casi) {
        finto.imposta(QStringLiteral("GetFileLock"), 551, c.risposta);
        clsListaFile lista(cartella.path());
        auto servizio = client();
        mkzSoapLeggiListaFile(servizio, lista);
        mkzSoapLeggiDettagliFile(servizio, lista);
        EXPECT_EQ(lista.FileLock(2), c.lock) << c.risposta.testo.toStdString();
        EXPECT_EQ(lista.FileOK(2), c.valido) << c.risposta.testo.toStdString();
        // Item 3 keeps the service's standard answer, so the lock of item 2 must not spread to it.
        EXPECT_FALSE(lista.FileLock(3));
    }
}

TEST_F(ServizioDownloadTest, DatesAndSizesOfTheWrongShapeInvalidateTheItem)
{
    const struct
    {
        const char *metodo;
        const char *risposta;
        bool valido;
    } casi[] = {
        {"GetFileDate", "2026-12-12T10:00:00.1234567", true},
        {"GetFileDate", "2026-12-12T09:00:00Z", true},
        {"GetFileDate", "12/12/2026", false},
        {"GetFileDate", "2026-13-45T10:00:00", false},
        {"GetFileDate", "", false},
        {"GetFileSize", "-1", false},
        {"GetFileSize", "1e3", false},
        {"GetFileSize", "9223372036854775807", false},
        {"GetFileSize", "4294967296", true},
    };
    for (const auto &c : casi) {
        // A new service for each case, because an answer once set stays set: a bad date from an
        // earlier row would otherwise invalidate the item in the size rows that expect it to be
        // valid.
        ServizioFinto servizioFinto;
        servizioFinto.imposta(QLatin1String(c.metodo), 551, RispostaFinta::valore(QLatin1String(c.risposta)));
        clsListaFile lista(cartella.path());
        ServizioDownloadSoap servizio(servizioFinto.indirizzo(), CertificatoProva::configurazioneClient());
        mkzSoapLeggiListaFile(servizio, lista);
        EXPECT_EQ(lista.FileOK(2), c.valido) << c.metodo << " " << c.risposta;
        EXPECT_TRUE(lista.FileOK(3));
    }
}

TEST_F(ServizioDownloadTest, AServiceThatCannotBeSetUpLeavesTheListUntouched)
{
    const RispostaFinta wsdl[] = {
        RispostaFinta::guasto(),
        RispostaFinta::grezza("<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x \"y\">]><a>&x;</a>"),
        RispostaFinta::grezza("", 302).conIntestazione("Location: " + finto.indirizzo().toUtf8() +
                                                       "/DownloadService.asmx?WSDL"),
    };
    for (const auto &r : wsdl) {
        finto.impostaRispostaWsdl(r);
        // Clears the counters, since the request count below must cover this round only.
        finto.azzeraRegistro();
        clsListaFile lista(cartella.path());
        auto servizio = client();
        mkzSoapLeggiListaFile(servizio, lista);
        // With no usable WSDL the list stays empty. This differs from a single failing call, which
        // leaves the items in the list and invalidates one.
        EXPECT_EQ(lista.FileNumero(), 0);
        EXPECT_FALSE(mkzSoapTestConnessione(servizio));
        // A failed read is not remembered: the list call and the connection test each ask for the
        // WSDL once, which makes two. A followed redirect would push the count higher.
        EXPECT_EQ(finto.richiesteWsdl(), 2) << "no redirect is followed";
        EXPECT_TRUE(finto.chiamate().isEmpty());
    }
}

TEST_F(ServizioDownloadTest, NoPasswordGoesToAnUntrustedPeerOrOverPlainHttp)
{
    // The default configuration does not trust the test certificate. The connection is opened, but
    // the handshake fails before any request is sent, so not even the WSDL is asked for.
    ServizioDownloadSoap senzaFiducia(finto.indirizzo(), QSslConfiguration::defaultConfiguration());
    EXPECT_EQ(mkzSoapGetStatus(senzaFiducia, QStringLiteral("a@b.it"), password), 0);
    EXPECT_GE(finto.connessioni(), 1);
    EXPECT_TRUE(finto.chiamate().isEmpty());
    EXPECT_EQ(finto.richiesteWsdl(), 0);

    // The refused handshake above has already counted as a connection, and the plain HTTP check
    // needs the count to start from zero.
    finto.azzeraRegistro();
    QString inChiaro = finto.indirizzo();
    inChiaro.replace(QStringLiteral("https:"), QStringLiteral("http:"));
    ServizioDownloadSoap http(inChiaro, CertificatoProva::configurazioneClient());
    // An http address counts as configured; it is the call that fails, and it does so before
    // opening a connection.
    EXPECT_TRUE(http.configurato());
    EXPECT_EQ(mkzSoapGetStatus(http, QStringLiteral("a@b.it"), password), 0);
    EXPECT_EQ(finto.connessioni(), 0);

    ServizioDownloadSoap vuoto(QString(), CertificatoProva::configurazioneClient());
    EXPECT_FALSE(vuoto.configurato());
    EXPECT_FALSE(mkzSoapTestConnessione(vuoto));
}

TEST_F(ServizioDownloadTest, ASilentServiceCostsOneTimeOutThenFailsAtOnce)
{
    finto.imposta(QStringLiteral("TestConnessione"), RispostaFinta::silenzio());
    auto servizio = client(300);
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_FALSE(mkzSoapTestConnessione(servizio));
    // The first call must really wait out the 300 ms; the bound sits 10 ms lower to allow for
    // timer precision.
    EXPECT_GE(tempo.elapsed(), 290);
    EXPECT_TRUE(servizio.trasporto().muto());

    tempo.restart();
    EXPECT_EQ(mkzSoapGetStatus(servizio, QStringLiteral("a@b.it"), password), 0);
    // 200 ms is shorter than the 300 ms time-out, so the second call cannot have waited for one.
    // The transport is marked as silent and the request is not sent at all.
    EXPECT_LT(tempo.elapsed(), 200);
    EXPECT_EQ(finto.conta(QStringLiteral("GetStatus")), 0);

    EXPECT_EQ(ServizioDownloadSoap(finto.indirizzo()).trasporto().tempoMassimoMs(), 30000)
        << "the program waits 30 s for a sign of life";
}

// The time-out is a silence of the service, not the length of a call: an answer that keeps coming, a
// piece every tenth of the time-out, is read to its end past the time-out, and the service stays a
// live one. The time-out is long enough that only a fault, never a loaded machine's pause between two
// pieces, reaches it.
TEST_F(ServizioDownloadTest, AnAnswerThatKeepsComingIsNoSilence)
{
    // 12 pieces at 500 ms each last 6000 ms, which is 1000 ms past the time-out, while each single
    // pause is only a tenth of it.
    constexpr int tempoMassimo = 5000, intervallo = tempoMassimo / 10, pezzi = 12;
    finto.imposta(QStringLiteral("TestConnessione"),
                  RispostaFinta::valore(QStringLiteral("OK")).aPezzi(pezzi, intervallo));
    auto servizio = client(tempoMassimo);
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_TRUE(mkzSoapTestConnessione(servizio));
    EXPECT_GE(tempo.elapsed(), pezzi * intervallo) << "the answer did not come a piece at a time";
    EXPECT_FALSE(servizio.trasporto().muto());
}

TEST_F(ServizioDownloadTest, ACallCanBeAborted)
{
    finto.imposta(QStringLiteral("GetStatus"), RispostaFinta::silenzio());
    auto servizio = client();
    // Reads the WSDL beforehand, so that the abort after 100 ms falls within the status call and
    // not within the set-up.
    ASSERT_TRUE(servizio.prepara());
    // The status call has to process events while it waits, or the timer could not fire. The
    // lambda holds a reference, so servizio must still exist when it does.
    QTimer::singleShot(100, [&servizio] { servizio.interrompi(); });
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_EQ(mkzSoapGetStatus(servizio, QStringLiteral("a@b.it"), password), 0);
    // The bound is far below the default time-out of 30000 ms, so a call that ends in time was
    // ended by the abort.
    EXPECT_LT(tempo.elapsed(), 5000);
}

TEST_F(ServizioDownloadTest, NoLogLineHoldsThePassword)
{
    // Static because Qt takes a plain function pointer: the handler cannot capture anything, but
    // it can reach a static local. The list outlives the test, hence the clear().
    static QStringList righe;
    righe.clear();
    const QtMessageHandler precedente = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &messaggio) { righe.append(messaggio); });
    finto.imposta(QStringLiteral("GetFile"), RispostaFinta::guasto());
    {
        auto servizio = client();
        mkzSoapGetStatus(servizio, QStringLiteral("a@b.it"), password);
        mkzSoapScaricaFile(servizio, 551, cartella.filePath(QStringLiteral("x.zip")),
                           QStringLiteral("a@b.it"), password, 1000);
        ServizioDownloadSoap senzaFiducia(finto.indirizzo(), QSslConfiguration::defaultConfiguration());
        mkzSoapGetStatus(senzaFiducia, QStringLiteral("a@b.it"), password);
        // Set only now, because the earlier status call needs an answer. The 200 ms time-out keeps
        // the wait short.
        finto.imposta(QStringLiteral("GetStatus"), RispostaFinta::silenzio());
        auto lento = client(200);
        mkzSoapGetStatus(lento, QStringLiteral("a@b.it"), password);
    }
    // The handler is global to the process, so the previous one is put back before the checks and
    // for the tests that follow.
    qInstallMessageHandler(precedente);
    for (const QString &r : righe)
        EXPECT_FALSE(r.contains(password)) << r.toStdString();
}
