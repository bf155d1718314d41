#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkReply;

// Requests over HTTPS only, with the full certificate checks of the TLS configuration given,
// never following a redirect. Each call waits in a local event loop, so that windows stay
// live, and ends when the peer has sent nothing for the time-out. After one time-out the peer
// counts as silent: every further call of this transport fails at once.
class TrasportoHttps
{
public:
    static constexpr int TempoMassimoPredefinitoMs = 30000;

    explicit TrasportoHttps(QSslConfiguration tls = QSslConfiguration::defaultConfiguration(),
                            int tempoMassimoMs = TempoMassimoPredefinitoMs);

    // The body of a 200 answer to a GET, at most `massimo` bytes.
    std::optional<QByteArray> leggi(const QUrl &url, qint64 massimo);
    // The body of a 200 answer to a SOAP 1.1 post, at most `massimo` bytes.
    std::optional<QByteArray> invia(const QUrl &url, const QString &azione, const QByteArray &corpo,
                                    qint64 massimo);
    // A SOAP 1.1 post whose answer is handed to `ricevi` as it arrives; true when a 200 answer
    // arrived whole and `ricevi` took every byte of it. `ricevi` returns false to stop.
    bool inviaFlusso(const QUrl &url, const QString &azione, const QByteArray &corpo,
                     const std::function<bool(QByteArrayView)> &ricevi);

    // Ends the call under way, which then fails.
    void interrompi();
    bool muto() const { return m_muto; }
    int tempoMassimoMs() const { return m_tempoMassimo; }

private:
    bool esegui(const QUrl &url, const QString *azione, const QByteArray *corpo,
                const std::function<bool(QByteArrayView)> &ricevi);

    QNetworkAccessManager m_rete;
    QSslConfiguration m_tls;
    int m_tempoMassimo;
    bool m_muto = false;
    QPointer<QNetworkReply> m_corrente;
};
