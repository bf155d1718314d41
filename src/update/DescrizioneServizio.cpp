/*
 * Turns a WSDL into a table of callable operations, looked up by name. LettoreWsdl walks the XML
 * once, collecting schema elements, messages, port types and bindings by local name; operazioni
 * then joins them, from bound operation to port type, to messages, to request and response
 * elements. As the join waits for the end of the reading, these sections may come in any order.
 * Within a section order matters, because children are filed under the current names set when
 * their parent was opened.
 */
#include "update/DescrizioneServizio.h"

#include <QList>
#include <QXmlStreamReader>

namespace {

const QString nsWsdl = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
const QString nsSoap11 = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");
const QString nsSchema = QStringLiteral("http://www.w3.org/2001/XMLSchema");

// A reference such as "tns:GetStatus" by its local name: the service's names live in one
// namespace, the WSDL's own.
QString nomeLocale(QStringView riferimento)
{
    // With no colon the index is -1 and the whole name is kept; in "tns:GetStatus" it is 3, so the
    // copy starts at 4.
    const qsizetype duepunti = riferimento.lastIndexOf(QLatin1Char(':'));
    return riferimento.mid(duepunti + 1).toString();
}

// A top-level schema element; figli holds its children's names in document order, which become the
// parameters of a request or, for a response, give the result.
struct ElementoSchema
{
    QString spazioNomi;
    bool qualificato = false;
    QStringList figli;
};

// The local names of an operation's two messages, each a key into m_messaggi.
struct OperazioneAstratta
{
    QString ingresso;
    QString uscita;
};

// An operation listed by a SOAP 1.1 binding; tipo and nome together form its key into m_astratte.
struct OperazioneLegata
{
    QString tipo;
    QString nome;
    QString azione;
    bool documento = true;
    bool letterale = true;
};

struct Nodo
{
    QString ns;
    QString nome;
};

class LettoreWsdl
{
public:
    bool leggi(const QByteArray &wsdl);
    QHash<QString, OperazioneSoap> operazioni() const;

private:
    void inizio(QXmlStreamReader &r);
    // Level 0 is the parent of the element being started, 1 its grandparent; a level above the
    // root gives false.
    bool dentro(int livelliSu, const QString &ns, const QString &nome) const
    {
        const qsizetype k = m_pila.size() - 1 - livelliSu;
        return k >= 0 && m_pila[k].ns == ns && m_pila[k].nome == nome;
    }

    QList<Nodo> m_pila;
    // These two follow the schema element opened last, as a WSDL may hold several with different
    // settings.
    QString m_schemaNs;
    bool m_schemaQualificato = false;
    QString m_elementoCorrente;
    QHash<QString, ElementoSchema> m_elementi;
    // From message name to the element its part refers to; with several parts the last one stays.
    QHash<QString, QString> m_messaggi;
    QString m_messaggioCorrente;
    QString m_tipoPorta;
    QString m_operazioneAstratta;
    QHash<QString, OperazioneAstratta> m_astratte; // by port type + "/" + operation
    QString m_legame;
    QString m_tipoLegame;
    bool m_legameSoap11 = false;
    QString m_stileLegame;
    QList<OperazioneLegata> m_legate;
};

bool LettoreWsdl::leggi(const QByteArray &wsdl)
{
    if (wsdl.size() > DescrizioneServizio::DimensioneMassima)
        return false;
    QXmlStreamReader r(wsdl);
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference: return false;
        case QXmlStreamReader::StartElement:
            // Must come before the push: dentro counts on the top of the stack being the parent,
            // not the element itself.
            inizio(r);
            m_pila.append({r.namespaceUri().toString(), r.name().toString()});
            break;
        case QXmlStreamReader::EndElement:
            if (!m_pila.isEmpty())
                m_pila.removeLast();
            break;
        default: break;
        }
    }
    // Text cut short also ends the loop with an error, so a partial WSDL is refused here.
    return !r.hasError();
}

void LettoreWsdl::inizio(QXmlStreamReader &r)
{
    const QString ns = r.namespaceUri().toString();
    const QStringView nome = r.name();
    const QXmlStreamAttributes a = r.attributes();
    if (ns == nsSchema) {
        if (nome == u"schema") {
            m_schemaNs = a.value(QStringLiteral("targetNamespace")).toString();
            m_schemaQualificato = a.value(QStringLiteral("elementFormDefault")) == u"qualified";
        } else if (nome == u"element" && dentro(0, nsSchema, QStringLiteral("schema"))) {
            m_elementoCorrente = a.value(QStringLiteral("name")).toString();
            m_elementi.insert(m_elementoCorrente, {m_schemaNs, m_schemaQualificato, {}});
        } else if (nome == u"element" && dentro(0, nsSchema, QStringLiteral("sequence")) &&
                   dentro(1, nsSchema, QStringLiteral("complexType")) &&
                   dentro(2, nsSchema, QStringLiteral("element")) &&
                   dentro(3, nsSchema, QStringLiteral("schema"))) {
            // Only the sequence of an inline complexType counts, so elements nested deeper are not
            // taken for parameters. An element that points to a named type keeps an empty list.
            m_elementi[m_elementoCorrente].figli.append(a.value(QStringLiteral("name")).toString());
        }
    } else if (ns == nsWsdl) {
        if (nome == u"message") {
            m_messaggioCorrente = a.value(QStringLiteral("name")).toString();
        } else if (nome == u"part" && dentro(0, nsWsdl, QStringLiteral("message"))) {
            m_messaggi.insert(m_messaggioCorrente, nomeLocale(a.value(QStringLiteral("element"))));
        } else if (nome == u"portType") {
            m_tipoPorta = a.value(QStringLiteral("name")).toString();
        } else if (nome == u"operation" && dentro(0, nsWsdl, QStringLiteral("portType"))) {
            m_operazioneAstratta =
                m_tipoPorta + QLatin1Char('/') + a.value(QStringLiteral("name")).toString();
        } else if ((nome == u"input" || nome == u"output") &&
                   dentro(0, nsWsdl, QStringLiteral("operation")) &&
                   dentro(1, nsWsdl, QStringLiteral("portType"))) {
            // The first of the two creates the entry, so input and output may come in either
            // order.
            OperazioneAstratta &op = m_astratte[m_operazioneAstratta];
            (nome == u"input" ? op.ingresso : op.uscita) = nomeLocale(a.value(QStringLiteral("message")));
        } else if (nome == u"binding") {
            m_legame = a.value(QStringLiteral("name")).toString();
            m_tipoLegame = nomeLocale(a.value(QStringLiteral("type")));
            // Reset at each binding, so that one binding's SOAP version and style do not leak into
            // the next.
            m_legameSoap11 = false;
            m_stileLegame = QStringLiteral("document");
        } else if (nome == u"operation" && dentro(0, nsWsdl, QStringLiteral("binding")) && m_legameSoap11) {
            // Relies on the soap:binding element coming before the operations: until it is seen,
            // m_legameSoap11 is false and nothing is added.
            m_legate.append({m_tipoLegame, a.value(QStringLiteral("name")).toString(), {}, true, true});
            m_legate.last().documento = m_stileLegame == u"document";
        }
    } else if (ns == nsSoap11) {
        if (nome == u"binding" && dentro(0, nsWsdl, QStringLiteral("binding"))) {
            m_legameSoap11 = true;
            if (a.hasAttribute(QStringLiteral("style")))
                m_stileLegame = a.value(QStringLiteral("style")).toString();
        } else if (nome == u"operation" && dentro(0, nsWsdl, QStringLiteral("operation")) &&
                   dentro(1, nsWsdl, QStringLiteral("binding")) && m_legameSoap11 && !m_legate.isEmpty()) {
            m_legate.last().azione = a.value(QStringLiteral("soapAction")).toString();
            // The operation's own style overrides the one inherited from its binding.
            if (a.hasAttribute(QStringLiteral("style")))
                m_legate.last().documento = a.value(QStringLiteral("style")) == u"document";
        } else if (nome == u"body" && dentro(2, nsWsdl, QStringLiteral("binding")) && m_legameSoap11 &&
                   !m_legate.isEmpty()) {
            // The ancestors here are input or output, then operation, then binding, hence level 2
            // above. One body that is not literal, in either direction, rules the operation out,
            // as nothing sets the flag back.
            if (a.hasAttribute(QStringLiteral("use")) && a.value(QStringLiteral("use")) != u"literal")
                m_legate.last().letterale = false;
        }
    }
}

QHash<QString, OperazioneSoap> LettoreWsdl::operazioni() const
{
    QHash<QString, OperazioneSoap> risultato;
    for (const OperazioneLegata &legata : m_legate) {
        // The first usable binding of a name wins; one that is skipped leaves the name free for a
        // later binding.
        if (!legata.documento || !legata.letterale || risultato.contains(legata.nome))
            continue;
        // For example, type "PortaSoap" and name "GetStatus" look up "PortaSoap/GetStatus", whose
        // message names then lead through m_messaggi to the two elements.
        const auto astratta = m_astratte.constFind(legata.tipo + QLatin1Char('/') + legata.nome);
        if (astratta == m_astratte.cend())
            continue;
        const QString richiesta = m_messaggi.value(astratta->ingresso);
        const QString risposta = m_messaggi.value(astratta->uscita);
        const auto ingresso = m_elementi.constFind(richiesta);
        const auto uscita = m_elementi.constFind(risposta);
        // The response needs a child because its first one is taken as the result; a request
        // without children is kept as an operation with no parameters.
        if (ingresso == m_elementi.cend() || uscita == m_elementi.cend() || uscita->figli.isEmpty())
            continue;
        risultato.insert(legata.nome, {legata.azione, ingresso->spazioNomi, richiesta, ingresso->figli,
                                       ingresso->qualificato, risposta, uscita->figli.first()});
    }
    return risultato;
}

} // namespace

std::optional<DescrizioneServizio> DescrizioneServizio::leggi(const QByteArray &wsdl)
{
    LettoreWsdl lettore;
    if (!lettore.leggi(wsdl))
        return std::nullopt;
    DescrizioneServizio d;
    d.m_operazioni = lettore.operazioni();
    if (d.m_operazioni.isEmpty())
        return std::nullopt;
    return d;
}

std::optional<OperazioneSoap> DescrizioneServizio::operazione(const QString &nome) const
{
    const auto trovata = m_operazioni.constFind(nome);
    if (trovata == m_operazioni.cend())
        return std::nullopt;
    return *trovata;
}
