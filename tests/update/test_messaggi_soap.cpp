// The SOAP envelopes: what the WSDL says of the operations, the requests we write, and the
// result read back from answers good and bad.
#include "Mutazioni.h"
#include "servizio/WsdlFinto.h"
#include "update/DescrizioneServizio.h"
#include "update/MessaggioSoap.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Namespaces are compared as plain text, so the final slash belongs to the name.
const QString ns = QStringLiteral("http://ombracolino.it/DownloadService/");

// Falls back to an empty operation when the WSDL or the method cannot be read, so a broken reader
// shows as failed expectations and not as a crash.
OperazioneSoap operazione(const QString &metodo)
{
    const auto d = DescrizioneServizio::leggi(WsdlFinto().testo());
    return d ? d->operazione(metodo).value_or(OperazioneSoap{}) : OperazioneSoap{};
}

// Wraps a body in a SOAP 1.1 envelope, with an optional header before it. The xsi prefix is
// declared here because the nil result in the table below uses it.
QByteArray busta(const QByteArray &corpo, const QByteArray &testa = {})
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">" +
           testa + "<soap:Body>" + corpo + "</soap:Body></soap:Envelope>";
}

// The result inside inherits the service namespace from the response element, unless it sets its
// own. Naming another method gives the answer to a different operation.
QByteArray risposta(const QByteArray &risultato, const QByteArray &metodo = "GetFileDescription")
{
    return busta("<" + metodo + "Response xmlns=\"" + ns.toUtf8() + "\">" + risultato + "</" + metodo +
                 "Response>");
}

} // namespace

TEST(DescrizioneServizio, TheWsdlNamesEveryOperationOfTheSoap11Binding)
{
    WsdlFinto wsdl;
    // Renaming one parameter shows that the names come from the WSDL and are not built into the
    // reader.
    wsdl.parametroEmail = QStringLiteral("Posta");
    const auto d = DescrizioneServizio::leggi(wsdl.testo());
    ASSERT_TRUE(d);
    for (const QString &m : WsdlFinto::metodi()) {
        const auto op = d->operazione(m);
        ASSERT_TRUE(op) << m.toStdString();
        EXPECT_EQ(op->azione, ns + m) << "not the SOAP 1.2 binding's action";
        EXPECT_EQ(op->spazioNomi, ns);
        EXPECT_EQ(op->richiesta, m);
        EXPECT_EQ(op->parametri, wsdl.parametri(m));
        EXPECT_EQ(op->risposta, m + QStringLiteral("Response"));
        EXPECT_EQ(op->risultato, m + QStringLiteral("Result"));
    }
    // An operation the WSDL does not name gives an empty optional, not a guess built from the
    // method name.
    EXPECT_FALSE(d->operazione(QStringLiteral("Altro")));
}

TEST(DescrizioneServizio, AWsdlWeCannotUseIsRefused)
{
    // Each of the two changes touches the binding alone; the document stays well-formed XML, so
    // the refusal is due to the style or the encoding.
    QByteArray rpc = WsdlFinto().testo();
    rpc.replace("style=\"document\"", "style=\"rpc\"");
    QByteArray codificato = WsdlFinto().testo();
    codificato.replace("use=\"literal\"", "use=\"encoded\"");
    // Besides the two bindings: a document type declaration is refused even when the rest is
    // usable, as are a web page in place of the WSDL, an empty answer and one longer than the size
    // limit.
    const QByteArray casi[] = {
        rpc,
        codificato,
        "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"b\">]>" + WsdlFinto().testo().mid(39),
        "<html><body>Servizio non disponibile</body></html>",
        QByteArray(),
        QByteArray(DescrizioneServizio::DimensioneMassima + 1, ' ') + WsdlFinto().testo(),
    };
    for (const QByteArray &c : casi)
        EXPECT_FALSE(DescrizioneServizio::leggi(c)) << c.left(80).toStdString();
}

TEST(DescrizioneServizio, SurvivesEveryTruncationAndRandomMutations)
{
    const QByteArray wsdl = WsdlFinto().testo();
    // Cuts at every seventh byte. A document cut short lacks its closing tags, so no description
    // may come out of it.
    for (qsizetype n = 0; n < wsdl.size(); n += 7)
        EXPECT_FALSE(DescrizioneServizio::leggi(wsdl.left(n))) << n;
    // The result is ignored, since a changed byte may well leave a usable WSDL; what counts is
    // that the reader comes back from all 500.
    for (const QByteArray &m : mutazioni(wsdl, 500, 7))
        DescrizioneServizio::leggi(m);
}

TEST(MessaggioSoap, TheRequestCarriesTheArgumentsInOrderAndEscaped)
{
    // Arguments are matched to the parameters by position. The password holds characters that XML
    // reserves, so it survives the reading below only if the request escaped it.
    const QByteArray r = richiestaSoap(operazione(QStringLiteral("GetStatus")),
                                       {QStringLiteral("a@b.it"), QStringLiteral("<&>\"pw")});
    QXmlStreamReader x(r);
    QStringList nomi, testi;
    // Goes down into the first child at each step. readElementText() uses up the closing tag, so
    // the next step finds the following parameter, and the loop ends at the closing tag of
    // GetStatus.
    while (x.readNextStartElement()) {
        if (x.name() == u"email" || x.name() == u"password") {
            EXPECT_EQ(x.namespaceUri(), ns);
            nomi.append(x.name().toString());
            testi.append(x.readElementText());
        } else if (x.name() == u"GetStatus") {
            EXPECT_EQ(x.namespaceUri(), ns);
        }
    }
    EXPECT_FALSE(x.hasError());
    EXPECT_EQ(nomi, QStringList({QStringLiteral("email"), QStringLiteral("password")}));
    EXPECT_EQ(testi, QStringList({QStringLiteral("a@b.it"), QStringLiteral("<&>\"pw")}));
}

TEST(MessaggioSoap, TheResultOfGoodAndBadAnswers)
{
    const QByteArray risultato = "<GetFileDescriptionResult>Dati &amp; archivi</GetFileDescriptionResult>";
    const struct
    {
        const char *caso;
        QByteArray risposta;
        // An empty optional means no usable result; an empty string is a good answer that happens
        // to hold no text, as in the second row.
        std::optional<QString> atteso;
    } casi[] = {
        {"value", risposta(risultato), QStringLiteral("Dati & archivi")},
        {"empty value", risposta("<GetFileDescriptionResult/>"), QString()},
        {"header first",
         busta("<GetFileDescriptionResponse xmlns=\"" + ns.toUtf8() + "\">" + risultato +
                   "</GetFileDescriptionResponse>",
               "<soap:Header><x>1</x></soap:Header>"),
         QStringLiteral("Dati & archivi")},
        {"unqualified result", risposta("<GetFileDescriptionResult xmlns=\"\">x</GetFileDescriptionResult>"),
         QStringLiteral("x")},
        {"comment and blanks", risposta("\n <!-- c --> " + risultato), QStringLiteral("Dati & archivi")},
        {"fault", busta("<soap:Fault><faultcode>soap:Server</faultcode></soap:Fault>"), std::nullopt},
        {"another operation", risposta(risultato, "GetFileLock"), std::nullopt},
        {"missing result", risposta(""), std::nullopt},
        {"nil result", risposta("<GetFileDescriptionResult xsi:nil=\"true\"/>"), std::nullopt},
        {"result with an element", risposta("<GetFileDescriptionResult><b>x</b></GetFileDescriptionResult>"),
         std::nullopt},
        {"two answers",
         busta("<GetFileDescriptionResponse xmlns=\"" + ns.toUtf8() + "\">" + risultato +
               "</GetFileDescriptionResponse><GetFileDescriptionResponse xmlns=\"" + ns.toUtf8() + "\"/>"),
         std::nullopt},
        {"wrong namespace",
         busta("<GetFileDescriptionResponse xmlns=\"urn:altro\">" + risultato +
               "</GetFileDescriptionResponse>"),
         std::nullopt},
        {"DTD", "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x \"y\">]>" + risposta(risultato).mid(38),
         std::nullopt},
        {"undeclared entity", risposta("<GetFileDescriptionResult>&x;</GetFileDescriptionResult>"),
         std::nullopt},
        {"trailing element", risposta(risultato) + "<a/>", std::nullopt},
        {"over the cap",
         risposta("<GetFileDescriptionResult>" + QByteArray(DimensioneMassimaRispostaSoap, 'x') +
                  "</GetFileDescriptionResult>"),
         std::nullopt},
        {"not xml", "OK", std::nullopt},
    };
    // Supplies the names and namespace an answer is held to. A result element without a namespace
    // is accepted, but a response element from another namespace, or named after another
    // operation, is not. Two responses in one body, markup inside the result and anything after
    // the envelope also void the answer. In the cap row the text alone is as long as the limit, so
    // the envelope takes it over.
    const OperazioneSoap op = operazione(QStringLiteral("GetFileDescription"));
    for (const auto &c : casi)
        EXPECT_EQ(risultatoSoap(c.risposta, op), c.atteso) << c.caso;
}

TEST(MessaggioSoap, EveryTruncationFailsAndMutationsNeverBreakTheReader)
{
    const OperazioneSoap op = operazione(QStringLiteral("GetFileSize"));
    const QByteArray buona = risposta("<GetFileSizeResult>1000</GetFileSizeResult>", "GetFileSize");
    // The intact answer must be readable first, otherwise the failures of the shortened ones would
    // prove nothing.
    ASSERT_EQ(risultatoSoap(buona, op), QStringLiteral("1000"));
    // Goes byte by byte up to the answer that lacks just its last character; even there the
    // envelope is not closed, and the number already read must not be returned.
    for (qsizetype n = 0; n < buona.size(); ++n)
        EXPECT_FALSE(risultatoSoap(buona.left(n), op)) << n;
    // Some changes leave the answer readable, for instance one digit turned into another, so
    // successes are counted rather than forbidden. At least one of the 3000 must be refused, which
    // shows that the changes do reach the reader.
    int lette = 0;
    for (const QByteArray &m : mutazioni(buona, 3000, 11))
        lette += risultatoSoap(m, op).has_value() ? 1 : 0;
    EXPECT_LT(lette, 3000);
}
