/*
 * Plays the download service over TLS on a local port, all of it driven by the event loop. The
 * server hands each encrypted socket to a ConnessioneFinta, which gathers the request, records it
 * in the service, asks risposta() for the scripted answer and writes it. Small answers are written
 * from memory, while generated files are made bit by bit as the socket drains. The connection
 * writes straight into the service's counters and call list, so scripts must be set before the
 * request arrives, and results read after it.
 */
#include "servizio/ServizioFinto.h"

#include "servizio/CertificatoProva.h"

#include <QSslSocket>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <utility>

namespace {

const QByteArray testaBusta =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
    "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
    "<soap:Body>";
const QByteArray codaBusta = "</soap:Body></soap:Envelope>";

// Raw bytes of the generated file per piece sent: a multiple of 3, so that pieces encode alone.
constexpr qint64 pezzoGenerato = 48 * 1024;
// The socket is fed while it holds fewer bytes than this.
constexpr qint64 codaSocket = 1024 * 1024;

// Codes not listed share one phrase: 503 goes out as "503 Stato".
QByteArray testoStato(int stato)
{
    switch (stato) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Stato";
    }
}

} // namespace

// One HTTP/1.1 exchange on one TLS connection: the request read whole, one answer, then close.
class ConnessioneFinta : public QObject
{
public:
    // The connection is a child of its socket, so the deleteLater on disconnection frees both, and
    // pending timers with them.
    ConnessioneFinta(ServizioFinto &servizio, QSslSocket *socket)
        : QObject(socket), m_servizio(servizio), m_socket(socket)
    {
        connect(socket, &QSslSocket::readyRead, this, &ConnessioneFinta::leggi);
        connect(socket, &QSslSocket::encryptedBytesWritten, this, &ConnessioneFinta::alimenta);
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes that came before readyRead was connected may raise no further signal, so they are
        // read now.
        leggi();
    }

private:
    void leggi();
    void rispondi(const RispostaFinta &r, const QString &metodo);
    void invia(int stato, const QByteArray &corpo, qint64 taglio, const QByteArray &intestazioni = {});
    void inviaAPezzi(QByteArray resto, int pezzi);
    void alimenta();
    void chiudi();

    ServizioFinto &m_servizio;
    QSslSocket *m_socket;
    QByteArray m_ricevuti;
    // Set once the request is whole. Later bytes are still read off the socket but start no second
    // answer.
    bool m_gestita = false;
    // How the body of the answer goes out: in this many pieces, each this long after the one before.
    int m_pezzi = 1;
    int m_intervalloPezzi = 0;

    // A generated file being sent: text ready to go, the raw bytes made so far out of the total
    // (negative when nothing is being sent), the envelope's end, and the body bytes still
    // allowed (fewer than the header announced when the answer is cut).
    QByteArray m_pronti;
    qint64 m_generati = 0;
    qint64 m_totale = -1;
    QByteArray m_chiusura;
    qint64 m_daInviare = 0;
};

// Runs at each readyRead and parses again from the start of m_ricevuti until the header and the
// announced body are both there, so a request may arrive split at any byte.
void ConnessioneFinta::leggi()
{
    m_ricevuti += m_socket->readAll();
    if (m_gestita)
        return;
    const qsizetype fineTesta = m_ricevuti.indexOf("\r\n\r\n");
    if (fineTesta < 0)
        return;
    const QList<QByteArray> righe = m_ricevuti.left(fineTesta).split('\n');
    const QList<QByteArray> prima = righe.value(0).trimmed().split(' ');
    // Stays 0 when no length is announced, as in a GET: the request is then whole as soon as its
    // header ends.
    qint64 lunghezza = 0;
    QByteArray azione;
    for (const QByteArray &riga : righe.mid(1)) {
        // Splitting at the line feed leaves a carriage return, which trimmed() removes:
        // "Content-Length: 12" gives the name "content-length" and the value 12.
        const qsizetype duepunti = riga.indexOf(':');
        const QByteArray nome = riga.left(duepunti).trimmed().toLower();
        const QByteArray valore = riga.mid(duepunti + 1).trimmed();
        if (nome == "content-length")
            lunghezza = valore.toLongLong();
        else if (nome == "soapaction")
            azione = valore;
    }
    const QByteArray corpo = m_ricevuti.mid(fineTesta + 4);
    if (corpo.size() < lunghezza)
        return;
    // Set before answering, since a delayed answer returns to the event loop, where more bytes
    // could otherwise start another one.
    m_gestita = true;

    // GET requests are counted but do not enter m_chiamate. A scripted answer serves whatever path
    // is asked for; without one, a path ending in "?WSDL" gets the WSDL and others a 404.
    if (prima.value(0) == "GET") {
        ++m_servizio.m_richiesteWsdl;
        if (prima.value(1).endsWith("?WSDL") && !m_servizio.m_rispostaWsdl)
            return invia(200, m_servizio.m_wsdl.testo(), -1);
        if (m_servizio.m_rispostaWsdl)
            return rispondi(*m_servizio.m_rispostaWsdl, QString());
        return invia(404, QByteArray(), -1);
    }

    ServizioFinto::Chiamata chiamata;
    chiamata.azione = azione;
    QXmlStreamReader r(corpo);
    int profondita = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++profondita;
            // The envelope is at depth 1, its body at 2, the method at 3 and the arguments at 4.
            // Arguments are kept by position, without their names: a GetFile for item 7 gives "7",
            // the email and the password, in the order the client sent them.
            if (profondita == 3) {
                chiamata.metodo = r.name().toString();
            } else if (profondita == 4) {
                chiamata.argomenti.append(r.readElementText());
                // readElementText() has already consumed the closing tag, so the loop will not see
                // it. Without this step the next argument would count as depth 5 and be lost.
                --profondita;
            }
        } else if (r.isEndElement()) {
            --profondita;
        }
    }
    // Recorded before answering, so calls that get silence, a fault or a cut body are counted too.
    // Malformed XML ends the loop above early, and what was read until then is recorded.
    m_servizio.m_chiamate.append(chiamata);
    rispondi(m_servizio.risposta(chiamata), chiamata.metodo);
}

// Wraps the scripted value in the envelope and picks how it is sent. Silence is tested first, so
// it wins over a delay: nothing is written and the socket stays open until the client leaves.
void ConnessioneFinta::rispondi(const RispostaFinta &r, const QString &metodo)
{
    if (r.tipo == RispostaFinta::Tipo::Silenzio)
        return;
    m_pezzi = r.pezzi;
    m_intervalloPezzi = r.intervalloPezziMs;
    if (r.ritardoMs > 0) {
        // The timer gets its own copy, as r may be gone when it fires, with the delay cleared so
        // that the second pass answers instead of waiting again.
        RispostaFinta subito = r;
        subito.ritardoMs = 0;
        QTimer::singleShot(r.ritardoMs, this, [this, subito, metodo] { rispondi(subito, metodo); });
        return;
    }
    const QByteArray nome = metodo.toUtf8();
    // Read from the WSDL at each answer, so a namespace changed by a test holds for both the
    // description and the answers.
    const QByteArray ns = m_servizio.m_wsdl.spazioNomi.toUtf8();
    const QByteArray apri = "<" + nome + "Response xmlns=\"" + ns + "\"><" + nome + "Result>";
    const QByteArray chiudiRisultato = "</" + nome + "Result></" + nome + "Response>";
    switch (r.tipo) {
    case RispostaFinta::Tipo::Valore:
        // Escaping keeps a value holding & or an angle bracket from breaking the envelope.
        return invia(r.stato,
                     testaBusta + apri + r.testo.toHtmlEscaped().toUtf8() + chiudiRisultato + codaBusta,
                     r.taglio);
    case RispostaFinta::Tipo::Guasto:
        return invia(500,
                     testaBusta +
                         "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Errore del servizio"
                         "</faultstring></soap:Fault>" +
                         codaBusta,
                     r.taglio);
    case RispostaFinta::Tipo::Grezza: return invia(r.stato, r.corpo, r.taglio, r.intestazioni);
    case RispostaFinta::Tipo::File:
        if (r.generati < 0)
            return invia(r.stato, testaBusta + apri + r.corpo.toBase64() + chiudiRisultato + codaBusta,
                         r.taglio);
        break;
    case RispostaFinta::Tipo::Silenzio: return;
    }
    // A generated file goes out piece by piece as the socket drains.
    const QByteArray coda = chiudiRisultato + codaBusta;
    m_totale = r.generati;
    m_generati = 0;
    // The length must be known before any byte of the file is made. Base64 turns each started
    // group of 3 bytes into 4 characters: 1000 bytes give 1002 / 3 = 334 groups, so 1336
    // characters.
    const qint64 lunghezza = testaBusta.size() + apri.size() + (r.generati + 2) / 3 * 4 + coda.size();
    // A cut lowers what is sent but not the announced length, so the client sees the connection
    // end early.
    m_daInviare = r.taglio >= 0 ? r.taglio : lunghezza;
    m_pronti = testaBusta + apri;
    m_chiusura = coda;
    m_socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
                    QByteArray::number(lunghezza) + "\r\nConnection: close\r\n\r\n");
    alimenta();
}

// Started by rispondi() and resumed by encryptedBytesWritten. It stops when enough is queued, so a
// huge file never sits whole in memory, and does nothing while m_totale is negative.
void ConnessioneFinta::alimenta()
{
    while (m_totale >= 0 && m_socket->bytesToWrite() + m_socket->encryptedBytesToWrite() < codaSocket) {
        if (m_pronti.isEmpty()) {
            if (m_generati < m_totale) {
                // 100000 bytes go as 49152, 49152 and 1696. The first two encode without padding,
                // so the joined pieces read as one base64 text of the announced length.
                const qint64 n = std::min(pezzoGenerato, m_totale - m_generati);
                m_pronti = ServizioFinto::contenutoGenerato(m_generati, n).toBase64();
                m_generati += n;
            } else if (!m_chiusura.isEmpty()) {
                // Taking the closing text empties m_chiusura, so it is sent once. The branch after
                // it is reached when the cut lies beyond the end of the body.
                m_pronti = std::exchange(m_chiusura, QByteArray());
            } else {
                m_totale = -1;
                return chiudi();
            }
        }
        const qint64 n = std::min<qint64>(m_pronti.size(), m_daInviare);
        m_socket->write(m_pronti.first(n));
        m_pronti.remove(0, n);
        m_daInviare -= n;
        if (m_daInviare == 0) {
            // Cleared before closing, because the bytes still draining raise
            // encryptedBytesWritten, which calls this method again.
            m_totale = -1;
            return chiudi();
        }
    }
}

// Announces the size of the full body even when taglio sends less of it. A negative taglio sends
// it all.
void ConnessioneFinta::invia(int stato, const QByteArray &corpo, qint64 taglio,
                             const QByteArray &intestazioni)
{
    m_socket->write("HTTP/1.1 " + QByteArray::number(stato) + ' ' + testoStato(stato) +
                    "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: " +
                    QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n" + intestazioni + "\r\n");
    const QByteArray daInviare = taglio >= 0 ? corpo.left(taglio) : corpo;
    if (m_pezzi > 1)
        return inviaAPezzi(daInviare, m_pezzi);
    m_socket->write(daInviare);
    chiudi();
}

// Each step sends the remaining bytes divided by the remaining pieces, and the last takes the
// rest: 10 bytes in 3 pieces go as 3, 3 and 4. With fewer bytes than pieces, the early ones are
// empty.
void ConnessioneFinta::inviaAPezzi(QByteArray resto, int pezzi)
{
    QTimer::singleShot(m_intervalloPezzi, this, [this, resto, pezzi]() mutable {
        const qsizetype n = pezzi > 1 ? resto.size() / pezzi : resto.size();
        m_socket->write(resto.first(n));
        resto.remove(0, n);
        if (pezzi > 1)
            inviaAPezzi(resto, pezzi - 1);
        else
            chiudi();
    });
}

void ConnessioneFinta::chiudi()
{
    // Qt closes after the queued bytes are written, so calling this right after write() loses
    // nothing.
    m_socket->disconnectFromHost();
}

ServizioFinto::ServizioFinto()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(CertificatoProva::certificato());
    tls.setPrivateKey(CertificatoProva::chiave());
    // Clients are not asked for a certificate of their own.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(tls);
    // Counted as the handshake starts, so a client that rejects the certificate still shows up
    // here, though it never becomes a ConnessioneFinta.
    connect(&m_server, &QSslServer::startedEncryptionHandshake, this, [this] { ++m_connessioni; });
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &ServizioFinto::nuovaConnessione);
    // Port 0 lets the system pick a free one, which indirizzo() reports, so several services can
    // run side by side.
    m_server.listen(QHostAddress::LocalHost, 0);
}

ServizioFinto::~ServizioFinto() = default;

void ServizioFinto::nuovaConnessione()
{
    while (QTcpSocket *s = m_server.nextPendingConnection())
        new ConnessioneFinta(*this, static_cast<QSslSocket *>(s));
}

QString ServizioFinto::indirizzo() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_server.serverPort());
}

void ServizioFinto::imposta(const QString &metodo, const RispostaFinta &r)
{
    m_perMetodo.insert(metodo, r);
}

void ServizioFinto::imposta(const QString &metodo, int fileId, const RispostaFinta &r)
{
    // Keyed as "GetFile/7", the same text risposta() builds from the method and its first
    // argument.
    m_perVoce.insert(metodo + QLatin1Char('/') + QString::number(fileId), r);
}

QStringList ServizioFinto::metodiChiamati() const
{
    QStringList m;
    for (const Chiamata &c : m_chiamate)
        m.append(c.metodo);
    return m;
}

int ServizioFinto::conta(const QString &metodo, std::optional<int> fileId) const
{
    return int(std::count_if(m_chiamate.begin(), m_chiamate.end(), [&](const Chiamata &c) {
        // The first argument is the item's id except for GetStatus, where it is the email; with a
        // fileId, GetStatus therefore counts 0.
        return c.metodo == metodo && (!fileId || (c.metodo != QLatin1String("GetStatus") &&
                                                  c.argomenti.value(0) == QString::number(*fileId)));
    }));
}

// Scripted answers stay in place; just the records start again.
void ServizioFinto::azzeraRegistro()
{
    m_chiamate.clear();
    m_richiesteWsdl = 0;
    m_connessioni = 0;
}

QByteArray ServizioFinto::contenutoGenerato(qint64 da, qint64 n)
{
    // A pattern with a prime period, so that no power-of-two piece of it repeats, copied out of
    // one table: making the bytes costs little beside sending them.
    constexpr qint64 periodo = 65521;
    // The table holds two periods, so a full period can be copied in one go from any start:
    // position 65520 reads on without wrapping. The division by 251 shifts the pattern, which the
    // product alone would repeat every 256 bytes.
    static const QByteArray tabella = [] {
        QByteArray t(periodo * 2, Qt::Uninitialized);
        for (qint64 k = 0; k < t.size(); ++k)
            t[k] = char(((k % periodo) * 131 + (k % periodo) / 251) & 0xFF);
        return t;
    }();
    QByteArray b;
    b.reserve(n);
    while (b.size() < n) {
        // For 100000 bytes from 0, the first round copies 65521 and the second 34479, again from
        // the table's start.
        const qint64 inizio = (da + b.size()) % periodo;
        b.append(tabella.constData() + inizio, std::min(n - b.size(), periodo));
    }
    return b;
}

// The answer for one item wins over the one for the method, which wins over the defaults. A fault
// set for GetFile and item 7 thus leaves the other items downloading.
RispostaFinta ServizioFinto::risposta(const Chiamata &c) const
{
    const QString id = c.argomenti.value(0);
    if (c.metodo != QLatin1String("GetStatus")) {
        const auto perVoce = m_perVoce.constFind(c.metodo + QLatin1Char('/') + id);
        if (perVoce != m_perVoce.cend())
            return *perVoce;
    }
    const auto perMetodo = m_perMetodo.constFind(c.metodo);
    if (perMetodo != m_perMetodo.cend())
        return *perMetodo;
    if (c.metodo == QLatin1String("TestConnessione"))
        return RispostaFinta::valore(QStringLiteral("OK"));
    if (c.metodo == QLatin1String("GetStatus"))
        return RispostaFinta::valore(QStringLiteral("4"));
    if (c.metodo == QLatin1String("GetFileVersion"))
        return RispostaFinta::valore(QStringLiteral("99.0.0"));
    if (c.metodo == QLatin1String("GetFileDate"))
        return RispostaFinta::valore(QStringLiteral("2026-12-12T10:00:00"));
    // Must agree with the 1000 bytes GetFile generates by default, or the announced size and the
    // file would differ.
    if (c.metodo == QLatin1String("GetFileSize"))
        return RispostaFinta::valore(QStringLiteral("1000"));
    if (c.metodo == QLatin1String("GetFileDescription"))
        return RispostaFinta::valore(QStringLiteral("Voce ") + id);
    if (c.metodo == QLatin1String("GetFileLock"))
        return RispostaFinta::valore(QStringLiteral("N"));
    if (c.metodo == QLatin1String("GetFile"))
        return RispostaFinta::fileGenerato(1000);
    // Reached by unknown methods and by requests in which no method could be read.
    return RispostaFinta::guasto();
}
