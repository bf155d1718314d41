/*
 * Writes the request envelope of a SOAP call and extracts the result text from its answer. The
 * operation drives both: its names shape the request, and PercorsoRispostaSoap checks the answer
 * against them. Reading goes on to the end of the document after the result is found, so a fault
 * in the XML further on still voids it.
 */
#include "update/MessaggioSoap.h"

#include "update/PercorsoRispostaSoap.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

std::optional<QString> leggiRisultato(QXmlStreamReader &r, const OperazioneSoap &operazione)
{
    PercorsoRispostaSoap percorso(operazione);
    std::optional<QString> risultato;
    while (!r.atEnd()) {
        r.readNext();
        switch (percorso.passo(r)) {
        case PercorsoRispostaSoap::Rifiuta: return std::nullopt;
        case PercorsoRispostaSoap::Risultato:
            // Consumes the result's end tag too, which passo must not see; a child element raises
            // a reader error, caught after the loop.
            risultato = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            break;
        case PercorsoRispostaSoap::Prosegui: break;
        }
    }
    if (r.hasError())
        return std::nullopt;
    return risultato;
}

} // namespace

QString spazioNomiBustaSoap()
{
    return QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
}

QByteArray richiestaSoap(const OperazioneSoap &operazione, const QStringList &argomenti)
{
    QByteArray corpo;
    QXmlStreamWriter w(&corpo);
    w.writeStartDocument();
    w.writeNamespace(spazioNomiBustaSoap(), QStringLiteral("soap"));
    w.writeStartElement(spazioNomiBustaSoap(), QStringLiteral("Envelope"));
    w.writeStartElement(spazioNomiBustaSoap(), QStringLiteral("Body"));
    if (!operazione.spazioNomi.isEmpty())
        w.writeNamespace(operazione.spazioNomi, QStringLiteral("m"));
    w.writeStartElement(operazione.spazioNomi, operazione.richiesta);
    for (qsizetype k = 0; k < operazione.parametri.size(); ++k) {
        // Past the end of the list this is an empty string, so a missing argument is still sent as
        // an empty element; surplus arguments are ignored.
        const QString valore = argomenti.value(k);
        if (operazione.parametriQualificati)
            w.writeTextElement(operazione.spazioNomi, operazione.parametri[k], valore);
        else
            w.writeTextElement(operazione.parametri[k], valore);
    }
    w.writeEndDocument();
    return corpo;
}

std::optional<QString> risultatoSoap(const QByteArray &risposta, const OperazioneSoap &operazione)
{
    if (risposta.size() > DimensioneMassimaRispostaSoap)
        return std::nullopt;
    QXmlStreamReader r(risposta);
    return leggiRisultato(r, operazione);
}
