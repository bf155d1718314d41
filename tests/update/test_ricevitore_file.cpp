// The streamed reader of a file download: the bytes come out right however the answer is cut
// into pieces, and every damaged answer fails.
#include "Mutazioni.h"
#include "servizio/WsdlFinto.h"
#include "update/DescrizioneServizio.h"
#include "update/RicevitoreFileSoap.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// The static local parses the fake WSDL on the first call and keeps the operation as an object of
// its own, so the returned reference outlives the temporary description.
const OperazioneSoap &getFile()
{
    static const OperazioneSoap op =
        DescrizioneServizio::leggi(WsdlFinto().testo())->operazione(QStringLiteral("GetFile")).value();
    return op;
}

// 7 and 256 share no factor, so the first 256 of the 301 bytes take every byte value once, zero
// included. 301 is 3 * 100 + 1, so the base64 text has 404 characters and ends in "==".
QByteArray contenuto()
{
    QByteArray b;
    for (int k = 0; k < 301; ++k)
        b.append(char(k * 7));
    return b;
}

// The arguments go in unescaped, which lets a test plant stray markup: commento lands between the
// XML declaration and the envelope, dopo after the closed result but still inside the response
// element.
QByteArray risposta(const QByteArray &testo, const QByteArray &commento = {}, const QByteArray &dopo = {})
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + commento +
           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           "<GetFileResponse xmlns=\"http://ombracolino.it/DownloadService/\"><GetFileResult>" +
           testo + "</GetFileResult>" + dopo + "</GetFileResponse></soap:Body></soap:Envelope>";
}

struct Esito
{
    bool riuscito;
    // Filled on failure too, with whatever reached the buffer before the reader refused.
    QByteArray scritti;
};

// The && chain stops at the first refused piece, so later pieces and concludi() are skipped. The
// reader's own byte count must match the buffer in either outcome.
Esito ricevi(const QList<QByteArray> &pezzi, int64_t massimo = 1 << 20)
{
    QBuffer destinazione;
    destinazione.open(QIODevice::WriteOnly);
    RicevitoreFileSoap r(getFile(), destinazione, massimo);
    bool ok = true;
    for (const QByteArray &p : pezzi)
        ok = ok && r.aggiungi(p);
    ok = ok && r.concludi();
    EXPECT_EQ(r.scritti(), destinazione.data().size());
    return {ok, destinazione.data()};
}

} // namespace

TEST(RicevitoreFile, TheBytesComeOutWholeWhereverTheAnswerIsCut)
{
    const QByteArray intera = risposta(contenuto().toBase64());
    // Both ends are included, so an empty first piece and an empty last piece are tried as well.
    for (qsizetype taglio = 0; taglio <= intera.size(); ++taglio) {
        const Esito e = ricevi({intera.left(taglio), intera.mid(taglio)});
        ASSERT_TRUE(e.riuscito) << taglio;
        ASSERT_EQ(e.scritti, contenuto()) << taglio;
    }
    QList<QByteArray> uno;
    for (char c : intera)
        uno.append(QByteArray(1, c));
    EXPECT_EQ(ricevi(uno).scritti, contenuto());
}

TEST(RicevitoreFile, WrappedTextMarksAndCommentsAreRead)
{
    QByteArray aCapo;
    const QByteArray testo = contenuto().toBase64();
    // The 404 characters make five lines of 76 and one of 24, each closed by CR LF, the last one
    // too.
    for (qsizetype k = 0; k < testo.size(); k += 76)
        aCapo += testo.mid(k, 76) + "\r\n";
    const QByteArray casi[] = {
        risposta(aCapo),
        "\xEF\xBB\xBF" + risposta(testo),
        risposta(testo, "<!-- versione è più nuova -->"),
        risposta(testo, {}, "<!-- fine -->"),
    };
    for (const QByteArray &c : casi) {
        const Esito e = ricevi({c.left(100), c.mid(100)});
        EXPECT_TRUE(e.riuscito) << c.left(60).toStdString();
        EXPECT_EQ(e.scritti, contenuto());
    }
    EXPECT_TRUE(ricevi({risposta(QByteArray())}).riuscito) << "an empty file is a whole answer";
}

TEST(RicevitoreFile, DamagedAnswersFail)
{
    const QByteArray testo = contenuto().toBase64();
    // "QUJD" is a full group; "QQ" needs "==" to complete the second one.
    const QByteArray testoSenzaRiempimento = QByteArray("QUJD") + "QQ";
    const struct
    {
        const char *caso;
        QByteArray risposta;
    } casi[] = {
        {"fault",
         "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<soap:Body><soap:Fault><faultcode>soap:Server</faultcode></soap:Fault></soap:Body>"
         "</soap:Envelope>"},
        {"character outside base64", risposta(testo.left(40) + "*" + testo.mid(40))},
        {"entity in the text", risposta(testo.left(40) + "&#65;" + testo.mid(40))},
        {"text after the padding", risposta("QQ==QUJD")},
        {"missing padding", risposta(testoSenzaRiempimento)},
        {"element inside the result", risposta(testo.left(40) + "<b/>" + testo.mid(40))},
        {"element after the envelope", risposta(testo) + "<altro/>"},
        {"another encoding", risposta(testo).replace("utf-8", "iso-8859-1")},
        {"a DTD", risposta(testo).replace("?>", "?><!DOCTYPE soap:Envelope>")},
        {"unclosed envelope", risposta(testo).chopped(1)},
        {"no result", risposta(testo).replace("GetFileResult", "GetFileRisultato")},
        {"nil result",
         risposta({}).replace("<GetFileResult>", "<GetFileResult xmlns:i=\"http://www.w3.org/2001/"
                                                 "XMLSchema-instance\" i:nil=\"true\">")},
    };
    for (const auto &c : casi)
        EXPECT_FALSE(ricevi({c.risposta}).riuscito) << c.caso;

    const QByteArray intera = risposta(testo);
    // Every proper prefix must fail, from no bytes at all to the answer without its last ">",
    // including those where the base64 text is already complete.
    for (qsizetype n = 0; n < intera.size(); ++n)
        ASSERT_FALSE(ricevi({intera.left(n)}).riuscito) << n;
}

TEST(RicevitoreFile, NoMoreThanTheAnnouncedBytesAreWritten)
{
    const QByteArray intera = risposta(contenuto().toBase64());
    EXPECT_TRUE(ricevi({intera}, contenuto().size()).riuscito);
    // A limit of 300 for 301 bytes: the reader must fail and the excess must not reach the
    // destination.
    const Esito oltre = ricevi({intera}, contenuto().size() - 1);
    EXPECT_FALSE(oltre.riuscito);
    EXPECT_LT(oltre.scritti.size(), contenuto().size());
    // Spaces are legal XML between the declaration and the envelope, so only the limit on the head
    // can refuse this answer. The declaration that risposta() writes is 38 bytes long, hence
    // mid(38).
    const QByteArray testa(RicevitoreFileSoap::TestaMassima + 1, ' ');
    EXPECT_FALSE(ricevi({"<?xml version=\"1.0\"?>" + testa + intera.mid(38)}).riuscito);
}

TEST(RicevitoreFile, MutatedAnswersNeverBreakTheReader)
{
    const QByteArray intera = risposta(contenuto().toBase64());
    int riusciti = 0;
    for (const QByteArray &m : mutazioni(intera, 3000, 5)) {
        const Esito e = ricevi({m.left(m.size() / 2), m.mid(m.size() / 2)}, contenuto().size());
        // A mutation may leave a valid answer, for instance by swapping one base64 letter for
        // another, so a success is counted and not treated as an error. What must hold for each
        // one is the limit of 301 written bytes.
        riusciti += e.riuscito ? 1 : 0;
        EXPECT_LE(e.scritti.size(), contenuto().size());
    }
    EXPECT_LT(riusciti, 3000);
}
