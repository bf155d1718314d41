#include "update/TrasportoHttps.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <openssl/crypto.h>

namespace {

// QNetworkAccessManager's destructor waits for its network thread's event loop to end, not for
// the thread itself: OpenSSL's per-thread destructor still frees that thread's TLS state
// afterwards. OpenSSL's own clean-up at exit frees the state of every thread, so a process
// ending right after a manager went away could free it twice. The process hands that memory
// back as it ends, so OpenSSL is told to leave it alone. Only OpenSSL's first initialisation
// decides this, so it is made as the program loads, before anything else uses TLS.
[[maybe_unused]] const bool tlsSenzaPuliziaAllUscita =
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;

// Bytes the network layer holds before the answer's reader takes them.
constexpr qint64 bufferLettura = 256 * 1024;
// Bytes handed to the answer's reader at a time.
constexpr qint64 pezzoLettura = 64 * 1024;

std::function<bool(QByteArrayView)> accumula(QByteArray &corpo, qint64 massimo)
{
    return [&corpo, massimo](QByteArrayView dati) {
        if (corpo.size() + dati.size() > massimo)
            return false;
        corpo.append(dati);
        return true;
    };
}

} // namespace

TrasportoHttps::TrasportoHttps(QSslConfiguration tls, int tempoMassimoMs)
    : m_tls(std::move(tls)), m_tempoMassimo(tempoMassimoMs)
{
    m_rete.setAutoDeleteReplies(false);
}

std::optional<QByteArray> TrasportoHttps::leggi(const QUrl &url, qint64 massimo)
{
    QByteArray corpo;
    if (!esegui(url, nullptr, nullptr, accumula(corpo, massimo)))
        return std::nullopt;
    return corpo;
}

std::optional<QByteArray> TrasportoHttps::invia(const QUrl &url, const QString &azione,
                                                const QByteArray &corpo, qint64 massimo)
{
    QByteArray risposta;
    if (!esegui(url, &azione, &corpo, accumula(risposta, massimo)))
        return std::nullopt;
    return risposta;
}

bool TrasportoHttps::inviaFlusso(const QUrl &url, const QString &azione, const QByteArray &corpo,
                                 const std::function<bool(QByteArrayView)> &ricevi)
{
    return esegui(url, &azione, &corpo, ricevi);
}

void TrasportoHttps::interrompi()
{
    if (m_corrente)
        m_corrente->abort();
}

bool TrasportoHttps::esegui(const QUrl &url, const QString *azione, const QByteArray *corpo,
                            const std::function<bool(QByteArrayView)> &ricevi)
{
    // Nothing, a password least of all, goes out in clear or to a peer that is known silent.
    if (m_muto || !url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return false;

    QNetworkRequest richiesta(url);
    richiesta.setSslConfiguration(m_tls);
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    richiesta.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    richiesta.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    QNetworkReply *risposta = nullptr;
    if (corpo) {
        richiesta.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
        richiesta.setRawHeader("SOAPAction", '"' + azione->toUtf8() + '"');
        risposta = m_rete.post(richiesta, *corpo);
    } else {
        risposta = m_rete.get(richiesta);
    }
    risposta->setReadBufferSize(bufferLettura);
    m_corrente = risposta;

    QEventLoop attesa;
    QTimer silenzio;
    silenzio.setSingleShot(true);
    // A coarse timer may fire up to 5% early: a peer is never called silent before its time.
    silenzio.setTimerType(Qt::PreciseTimer);
    silenzio.setInterval(m_tempoMassimo);
    bool scaduto = false;
    bool rifiutato = false;
    auto progresso = [&silenzio] { silenzio.start(); };
    QObject::connect(&silenzio, &QTimer::timeout, risposta, [&] {
        scaduto = true;
        risposta->abort();
    });
    QObject::connect(risposta, &QNetworkReply::uploadProgress, &attesa, progresso);
    QObject::connect(risposta, &QNetworkReply::downloadProgress, &attesa, progresso);
    QObject::connect(risposta, &QNetworkReply::readyRead, &attesa, [&] {
        silenzio.start();
        // Taken a piece at a time: the network layer may have gathered megabytes.
        while (risposta->bytesAvailable() > 0) {
            const QByteArray dati = risposta->read(pezzoLettura);
            if (rifiutato)
                continue;
            // Any other answer than a good one is read to its end and dropped; only the reader
            // refusing a good answer stops the transfer.
            const bool buona = risposta->error() == QNetworkReply::NoError &&
                               risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
            if (!buona) {
                rifiutato = true;
            } else if (!ricevi(dati)) {
                rifiutato = true;
                risposta->abort();
                return;
            }
        }
    });
    QObject::connect(risposta, &QNetworkReply::finished, &attesa, &QEventLoop::quit);
    silenzio.start();
    if (!risposta->isFinished())
        attesa.exec();

    bool riuscito = !rifiutato && !scaduto && risposta->error() == QNetworkReply::NoError &&
                    risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    while (riuscito && risposta->bytesAvailable() > 0)
        riuscito = ricevi(risposta->read(pezzoLettura));
    m_muto = m_muto || scaduto;
    m_corrente = nullptr;
    delete risposta;
    return riuscito;
}
