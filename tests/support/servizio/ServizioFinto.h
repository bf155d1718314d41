#pragma once

#include "servizio/RispostaFinta.h"
#include "servizio/WsdlFinto.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSslServer>
#include <QString>
#include <QStringList>

#include <optional>

class QSslSocket;

// A download service for tests: HTTPS on 127.0.0.1 with the test certificate, serving its
// WSDL and answering each method as scripted (by default: "OK", status 4, version "99.0.0",
// a date, size 1000, description "Voce <id>", lock "N", and 1000 pattern bytes). It records
// every call it reads. It lives on the test's thread: the client's waits let it work.
class ServizioFinto : public QObject
{
public:
    struct Chiamata
    {
        QString metodo;
        QStringList argomenti;
        QByteArray azione;
    };

    ServizioFinto();
    ~ServizioFinto() override;

    // "https://127.0.0.1:<port>"
    QString indirizzo() const;
    WsdlFinto &wsdl() { return m_wsdl; }
    // The answer to the WSDL request; unset, the WSDL itself.
    void impostaRispostaWsdl(const RispostaFinta &r) { m_rispostaWsdl = r; }

    // The answer to every call of a method, or to the calls for one item.
    void imposta(const QString &metodo, const RispostaFinta &r);
    void imposta(const QString &metodo, int fileId, const RispostaFinta &r);

    const QList<Chiamata> &chiamate() const { return m_chiamate; }
    QStringList metodiChiamati() const;
    // Calls of one method, for one item when fileId is given.
    int conta(const QString &metodo, std::optional<int> fileId = std::nullopt) const;
    int richiesteWsdl() const { return m_richiesteWsdl; }
    // Connections that reached the service, finished handshake or not.
    int connessioni() const { return m_connessioni; }
    void azzeraRegistro();

    // The bytes of the generated file of `n` bytes from position `da`.
    static QByteArray contenutoGenerato(qint64 da, qint64 n);

private:
    friend class ConnessioneFinta;
    RispostaFinta risposta(const Chiamata &c) const;
    void nuovaConnessione();

    QSslServer m_server;
    WsdlFinto m_wsdl;
    std::optional<RispostaFinta> m_rispostaWsdl;
    QHash<QString, RispostaFinta> m_perMetodo;
    QHash<QString, RispostaFinta> m_perVoce;
    QList<Chiamata> m_chiamate;
    int m_richiesteWsdl = 0;
    int m_connessioni = 0;
};
