#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

// A key and a self-signed certificate for 127.0.0.1, made once per test program with the
// openssl command. Nothing trusts it unless a test says so.
class CertificatoProva
{
public:
    static const QSslCertificate &certificato();
    static const QSslKey &chiave();
    // The default TLS configuration plus this certificate as a trusted authority.
    static QSslConfiguration configurazioneClient();
    // Makes the program-wide default configuration trust it, for tests of the program's own
    // wiring; the object restores the old default when it goes.
    class FiduciaPredefinita
    {
    public:
        FiduciaPredefinita();
        ~FiduciaPredefinita();
        FiduciaPredefinita(const FiduciaPredefinita &) = delete;
        FiduciaPredefinita &operator=(const FiduciaPredefinita &) = delete;

    private:
        QSslConfiguration m_precedente;
    };
};
