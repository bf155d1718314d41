/*
 * Matches a SOAP answer against its expected path with two counters: the elements now open, and
 * how many of them, from the root down, were the expected ones. A start element is compared only
 * while the two are equal, so the contents of a skipped element are passed over.
 */
#include "update/PercorsoRispostaSoap.h"

#include "update/MessaggioSoap.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace {

const QString nsIstanzaSchema = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

bool nil(const QXmlStreamAttributes &attributi)
{
    const QStringView valore = attributi.value(nsIstanzaSchema, QStringLiteral("nil"));
    return valore == u"true" || valore == u"1";
}

} // namespace

bool PercorsoRispostaSoap::atteso(const QXmlStreamReader &r) const
{
    const QStringView ns = r.namespaceUri();
    const QStringView nome = r.name();
    switch (m_profondita) {
    case 0: return ns == spazioNomiBustaSoap() && nome == u"Envelope";
    case 1: return ns == spazioNomiBustaSoap() && nome == u"Body";
    case 2: return ns == m_op.spazioNomi && nome == m_op.risposta;
    // Accepts the result without a namespace too, as services with unqualified elements send it.
    default: return (ns == m_op.spazioNomi || ns.isEmpty()) && nome == m_op.risultato;
    }
}

PercorsoRispostaSoap::Esito PercorsoRispostaSoap::passo(const QXmlStreamReader &r)
{
    switch (r.tokenType()) {
    case QXmlStreamReader::DTD:
    case QXmlStreamReader::EntityReference: return Rifiuta;
    case QXmlStreamReader::EndElement:
        --m_profondita;
        // Leaving a skipped Header takes the depth from 2 to 1 and the path stays 1; leaving Body
        // lowers both to 1.
        m_percorso = std::min(m_percorso, m_profondita);
        return Prosegui;
    case QXmlStreamReader::StartElement: break;
    default: return Prosegui;
    }
    if (m_percorso == m_profondita && m_profondita <= 3) {
        const bool giusto = atteso(r);
        if (m_profondita == 3 && giusto && !m_risultatoVisto) {
            m_risultatoVisto = true;
            // The depth is not raised, since the caller consumes the end tag; both counters stay
            // at 3.
            return nil(r.attributes()) ? Rifiuta : Risultato;
        }
        if (m_profondita == 2 && (m_rispostaVista || !giusto))
            return Rifiuta; // a fault, another operation's answer, or a second answer
        if (m_profondita < 2 && !giusto &&
            !(m_profondita == 1 && r.namespaceUri() == spazioNomiBustaSoap() && r.name() == u"Header"))
            return Rifiuta;
        if (giusto) {
            m_rispostaVista |= m_profondita == 2;
            ++m_percorso;
        }
    }
    ++m_profondita;
    return Prosegui;
}
