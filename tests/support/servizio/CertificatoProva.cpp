/*
 * Runs openssl into a temporary folder and keeps the resulting key and certificate in memory as
 * one static pair. The first accessor called pays for that run and may throw. Clients gain trust
 * through a copy of the default TLS configuration with the certificate added, either returned or
 * installed program-wide while a guard object lives.
 */
#include "servizio/CertificatoProva.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

struct Coppia
{
    QSslCertificate certificato;
    QSslKey chiave;
};

// A file that cannot be opened gives empty bytes, hence a null certificate or key, and crea()
// throws.
QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Coppia crea()
{
    QTemporaryDir cartella;
    const QString chiave = cartella.filePath(QStringLiteral("chiave.pem"));
    const QString certificato = cartella.filePath(QStringLiteral("certificato.pem"));
    QProcess openssl;
    openssl.start(
        QStringLiteral("openssl"),
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
         QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
         QStringLiteral("-keyout"), chiave, QStringLiteral("-out"), certificato, QStringLiteral("-days"),
         QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=Servizio di prova"),
         QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        throw std::runtime_error("openssl could not make the test certificate");
    // Both files are read before cartella goes and deletes them. QSsl::Ec must match the key type
    // asked of openssl.
    Coppia c{QSslCertificate(leggi(certificato), QSsl::Pem), QSslKey(leggi(chiave), QSsl::Ec, QSsl::Pem)};
    if (c.certificato.isNull() || c.chiave.isNull())
        throw std::runtime_error("the test certificate cannot be read");
    return c;
}

const Coppia &coppia()
{
    // If crea() throws, the static stays unset and the next call tries again.
    static const Coppia c = crea();
    return c;
}

} // namespace

const QSslCertificate &CertificatoProva::certificato()
{
    return coppia().certificato;
}

const QSslKey &CertificatoProva::chiave()
{
    return coppia().chiave;
}

QSslConfiguration CertificatoProva::configurazioneClient()
{
    QSslConfiguration c = QSslConfiguration::defaultConfiguration();
    c.addCaCertificate(certificato());
    return c;
}

CertificatoProva::FiduciaPredefinita::FiduciaPredefinita()
    : m_precedente(QSslConfiguration::defaultConfiguration())
{
    QSslConfiguration::setDefaultConfiguration(configurazioneClient());
}

CertificatoProva::FiduciaPredefinita::~FiduciaPredefinita()
{
    // Overlapping guards must end in reverse order, or the last to go puts back a default that
    // still trusts the certificate.
    QSslConfiguration::setDefaultConfiguration(m_precedente);
}
