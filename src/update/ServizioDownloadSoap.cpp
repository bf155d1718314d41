/*
 * Carries out each call of the service as one SOAP post to m_endpoint. The calls that return a
 * value go through chiama, which makes sure the WSDL is loaded, builds the request, sends it and
 * extracts the result's text; the public methods then convert and check that text. GetFile instead
 * streams the answer through a RicevitoreFileSoap into the caller's device. All share m_trasporto,
 * so after one time-out the remaining calls fail at once.
 */
#include "update/ServizioDownloadSoap.h"

#include "update/MessaggioSoap.h"
#include "update/RicevitoreFileSoap.h"

#include <limits>

namespace {

const QString pagina = QStringLiteral("/DownloadService.asmx");

// The service's page from the address as typed: its base, or the page itself.
QUrl endpointDa(const QString &indirizzo)
{
    // Trailing slashes go first, so that "/app/" does not yield a double slash and the page typed
    // with a slash after it is still recognised.
    QString testo = indirizzo.trimmed();
    while (testo.endsWith(QLatin1Char('/')))
        testo.chop(1);
    if (testo.isEmpty())
        return {};
    if (!testo.endsWith(pagina, Qt::CaseInsensitive))
        testo += pagina;
    // An empty QUrl is not valid, and that is how configurato() learns that the address was
    // refused. The scheme is not tested here: an address other than https counts as configured,
    // but TrasportoHttps refuses to send to it.
    QUrl url(testo, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment() ||
        !url.userInfo().isEmpty())
        return {};
    return url;
}

// Both limits are included, and a number outside them is refused, not clamped: with a maximum of
// 4294967296, the text "4294967297" gives no value. Empty text, trailing letters and numbers too
// large for 64 bits fail in the conversion.
std::optional<int64_t> intero(const std::optional<QString> &testo, int64_t minimo, int64_t massimo)
{
    if (!testo)
        return std::nullopt;
    bool ok = false;
    const qlonglong valore = testo->trimmed().toLongLong(&ok, 10);
    if (!ok || valore < minimo || valore > massimo)
        return std::nullopt;
    return valore;
}

} // namespace

ServizioDownloadSoap::ServizioDownloadSoap(const QString &indirizzo, QSslConfiguration tls,
                                           int tempoMassimoMs)
    : m_endpoint(endpointDa(indirizzo)), m_trasporto(std::move(tls), tempoMassimoMs)
{}

bool ServizioDownloadSoap::configurato() const
{
    return m_endpoint.isValid();
}

bool ServizioDownloadSoap::prepara()
{
    // A description once read is kept for the life of the object. After a failed read it stays
    // empty, so the next call tries again.
    if (m_descrizione)
        return true;
    if (!configurato())
        return false;
    QUrl wsdl = m_endpoint;
    wsdl.setQuery(QStringLiteral("WSDL"));
    if (const auto testo = m_trasporto.leggi(wsdl, DescrizioneServizio::DimensioneMassima))
        m_descrizione = DescrizioneServizio::leggi(*testo);
    return m_descrizione.has_value();
}

// The arguments carry no names, so callers must pass them in the order of the operation's
// parameters. Every failure, from a missing operation to a refused answer, ends in the same empty
// result.
std::optional<QString> ServizioDownloadSoap::chiama(const QString &metodo, const QStringList &argomenti)
{
    if (!prepara())
        return std::nullopt;
    const auto operazione = m_descrizione->operazione(metodo);
    if (!operazione)
        return std::nullopt;
    const auto risposta = m_trasporto.invia(
        m_endpoint, operazione->azione, richiestaSoap(*operazione, argomenti), DimensioneMassimaRispostaSoap);
    if (!risposta)
        return std::nullopt;
    return risultatoSoap(*risposta, *operazione);
}

std::optional<QString> ServizioDownloadSoap::TestConnessione()
{
    return chiama(QStringLiteral("TestConnessione"), {});
}

std::optional<int32_t> ServizioDownloadSoap::GetStatus(const QString &email, const QString &password)
{
    // The limits are those of int32_t, so the cast below cannot lose anything; negative states
    // pass.
    const auto stato = intero(chiama(QStringLiteral("GetStatus"), {email, password}),
                              std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    return stato ? std::optional<int32_t>(int32_t(*stato)) : std::nullopt;
}

std::optional<QString> ServizioDownloadSoap::GetFileVersion(int32_t fileId)
{
    return chiama(QStringLiteral("GetFileVersion"), {QString::number(fileId)});
}

std::optional<QDateTime> ServizioDownloadSoap::GetFileDate(int32_t fileId)
{
    const auto testo = chiama(QStringLiteral("GetFileDate"), {QString::number(fileId)});
    if (!testo)
        return std::nullopt;
    // On a machine one hour ahead of UTC, 23:30 marked as UTC becomes 00:30 of the next day, while
    // 23:30 without a zone stays as it is.
    const QDateTime data = QDateTime::fromString(testo->trimmed(), Qt::ISODateWithMs);
    if (!data.isValid())
        return std::nullopt;
    // A date with its zone is a moment; one without is the server's calendar date, as ours.
    return data.timeSpec() == Qt::LocalTime ? data : data.toLocalTime();
}

std::optional<int64_t> ServizioDownloadSoap::GetFileSize(int32_t fileId)
{
    return intero(chiama(QStringLiteral("GetFileSize"), {QString::number(fileId)}), 0, DimensioneMassimaFile);
}

std::optional<QString> ServizioDownloadSoap::GetFileDescription(int32_t fileId)
{
    return chiama(QStringLiteral("GetFileDescription"), {QString::number(fileId)});
}

std::optional<QString> ServizioDownloadSoap::GetFileLock(int32_t fileId)
{
    return chiama(QStringLiteral("GetFileLock"), {QString::number(fileId)});
}

bool ServizioDownloadSoap::GetFile(int32_t fileId, const QString &email, const QString &password,
                                   QIODevice &destinazione, int64_t massimo)
{
    if (!prepara())
        return false;
    const auto operazione = m_descrizione->operazione(QStringLiteral("GetFile"));
    if (!operazione)
        return false;
    // The caller's limit can only lower the service's own: 10 GiB asked for still stops at 4 GiB.
    // The receiver keeps a reference to the operation, which must therefore outlive it.
    RicevitoreFileSoap ricevitore(*operazione, destinazione, std::min(massimo, DimensioneMassimaFile));
    const bool arrivata =
        m_trasporto.inviaFlusso(m_endpoint, operazione->azione,
                                richiestaSoap(*operazione, {QString::number(fileId), email, password}),
                                [&ricevitore](QByteArrayView dati) { return ricevitore.aggiungi(dati); });
    // A complete HTTP transfer is not enough, as the envelope may still be cut short or wrong;
    // concludi settles that. On false the device may already hold part of the file, which the
    // caller must not take for the whole.
    return arrivata && ricevitore.concludi();
}
