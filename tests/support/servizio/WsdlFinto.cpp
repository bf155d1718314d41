/*
 * Builds the service description as text from the method list and the struct's fields. For each
 * method, parametri() and tipoRisultato() shape the schema, and testo() adds the messages, the
 * port operation and two bindings before filling one outer template. Nothing is cached apart from
 * the method names, so a field changed by a test shows in the next request for the WSDL. Values go
 * in without XML escaping and must already be valid there.
 */
#include "servizio/WsdlFinto.h"

namespace {

// tipo comes without its prefix: "int" becomes "s:int".
QString elemento(const QString &nome, const QString &tipo)
{
    return QStringLiteral("<s:element minOccurs=\"0\" maxOccurs=\"1\" name=\"%1\" type=\"s:%2\"/>")
        .arg(nome, tipo);
}

} // namespace

// A method added here also needs a default in ServizioFinto::risposta(), or calls to it get a
// fault, and falls into the last case of parametri() and tipoRisultato() unless given its own.
const QStringList &WsdlFinto::metodi()
{
    static const QStringList m = {QStringLiteral("TestConnessione"), QStringLiteral("GetStatus"),
                                  QStringLiteral("GetFileVersion"),  QStringLiteral("GetFileDate"),
                                  QStringLiteral("GetFileSize"),     QStringLiteral("GetFileDescription"),
                                  QStringLiteral("GetFileLock"),     QStringLiteral("GetFile")};
    return m;
}

// The order counts: ServizioFinto takes the first argument as the item's id, except for GetStatus,
// which has none.
QStringList WsdlFinto::parametri(const QString &metodo) const
{
    if (metodo == QLatin1String("TestConnessione"))
        return {};
    if (metodo == QLatin1String("GetStatus"))
        return {parametroEmail, parametroPassword};
    if (metodo == QLatin1String("GetFile"))
        return {parametroFile, parametroEmail, parametroPassword};
    return {parametroFile};
}

QString WsdlFinto::tipoRisultato(const QString &metodo)
{
    if (metodo == QLatin1String("GetStatus") || metodo == QLatin1String("GetFileSize"))
        return QStringLiteral("int");
    if (metodo == QLatin1String("GetFileDate"))
        return QStringLiteral("dateTime");
    if (metodo == QLatin1String("GetFile"))
        return QStringLiteral("base64Binary");
    return QStringLiteral("string");
}

QByteArray WsdlFinto::testo() const
{
    QString schema, messaggi, porta, legame11, legame12;
    for (const QString &m : metodi()) {
        QString campi;
        // The type follows the current name of the file parameter, so renaming it keeps it an int;
        // the email and password are strings.
        for (const QString &p : parametri(m))
            campi += elemento(p, p == parametroFile ? QStringLiteral("int") : QStringLiteral("string"));
        // Each method gets a request element and a response wrapper: GetFileSize yields
        // GetFileSizeResponse holding GetFileSizeResult of type int, the names
        // ConnessioneFinta::rispondi() writes.
        schema +=
            QStringLiteral("<s:element name=\"%1\"><s:complexType><s:sequence>%2</s:sequence></s:complexType>"
                           "</s:element><s:element name=\"%1Response\"><s:complexType><s:sequence>%3"
                           "</s:sequence></s:complexType></s:element>")
                .arg(m, campi, elemento(m + QStringLiteral("Result"), tipoRisultato(m)));
        messaggi +=
            QStringLiteral("<wsdl:message name=\"%1SoapIn\"><wsdl:part name=\"parameters\" "
                           "element=\"tns:%1\"/></wsdl:message><wsdl:message name=\"%1SoapOut\">"
                           "<wsdl:part name=\"parameters\" element=\"tns:%1Response\"/></wsdl:message>")
                .arg(m);
        porta += QStringLiteral("<wsdl:operation name=\"%1\"><wsdl:input message=\"tns:%1SoapIn\"/>"
                                "<wsdl:output message=\"tns:%1SoapOut\"/></wsdl:operation>")
                     .arg(m);
        // A template filled twice, once per SOAP version. The action is the namespace followed by
        // the method name.
        const QString operazione =
            QStringLiteral("<wsdl:operation name=\"%1\"><%2:operation soapAction=\"%3%1\" "
                           "style=\"document\"/><wsdl:input><%2:body use=\"literal\"/>"
                           "</wsdl:input><wsdl:output><%2:body use=\"literal\"/>"
                           "</wsdl:output></wsdl:operation>");
        legame11 += operazione.arg(m, QStringLiteral("soap"), spazioNomi);
        // The extra "v12/" makes the two actions differ, so the recorded azione tells which
        // binding a client used.
        legame12 += operazione.arg(m, QStringLiteral("soap12"), spazioNomi + QStringLiteral("v12/"));
    }
    // The SOAP 1.2 binding comes first (%6 before %5), while the service's port names the 1.1 one:
    // a client taking the first binding it meets sends the other action. All values go in with a
    // single arg() call, so a percent sign inside one is not taken for a placeholder.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
               "<wsdl:definitions xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" "
               "xmlns:soap12=\"http://schemas.xmlsoap.org/wsdl/soap12/\" xmlns:tns=\"%1\" "
               "xmlns:s=\"http://www.w3.org/2001/XMLSchema\" xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
               "targetNamespace=\"%1\">"
               "<wsdl:types><s:schema elementFormDefault=\"qualified\" targetNamespace=\"%1\">%2</s:schema>"
               "</wsdl:types>%3<wsdl:portType name=\"DownloadServiceSoap\">%4</wsdl:portType>"
               "<wsdl:binding name=\"DownloadServiceSoap12\" type=\"tns:DownloadServiceSoap\">"
               "<soap12:binding transport=\"http://schemas.xmlsoap.org/soap/http\"/>%6</wsdl:binding>"
               "<wsdl:binding name=\"DownloadServiceSoap\" type=\"tns:DownloadServiceSoap\">"
               "<soap:binding transport=\"http://schemas.xmlsoap.org/soap/http\"/>%5</wsdl:binding>"
               "<wsdl:service name=\"DownloadService\"><wsdl:port name=\"DownloadServiceSoap\" "
               "binding=\"tns:DownloadServiceSoap\"><soap:address "
               "location=\"%7\"/></wsdl:port></wsdl:service>"
               "</wsdl:definitions>\n")
        .arg(spazioNomi, schema, messaggi, porta, legame11, legame12, endpoint)
        .toUtf8();
}
