#pragma once

#include "update/DescrizioneServizio.h"
#include "update/ServizioDownload.h"
#include "update/TrasportoHttps.h"

#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <optional>

// The download service over SOAP 1.1 and HTTPS. Operation names, namespace and parameter names
// come from the service's WSDL, read once at the first call; requests go only to the address
// configured, whatever endpoint the WSDL names.
class ServizioDownloadSoap final : public ServizioDownload
{
public:
    // Largest file accepted from the service.
    static constexpr int64_t DimensioneMassimaFile = int64_t(4) * 1024 * 1024 * 1024;

    // indirizzo is the service's base address, "https://host[:port][/path]".
    explicit ServizioDownloadSoap(const QString &indirizzo,
                                  QSslConfiguration tls = QSslConfiguration::defaultConfiguration(),
                                  int tempoMassimoMs = TrasportoHttps::TempoMassimoPredefinitoMs);

    bool configurato() const override;
    bool prepara() override;
    std::optional<QString> TestConnessione() override;
    std::optional<int32_t> GetStatus(const QString &email, const QString &password) override;
    std::optional<QString> GetFileVersion(int32_t fileId) override;
    std::optional<QDateTime> GetFileDate(int32_t fileId) override;
    std::optional<int64_t> GetFileSize(int32_t fileId) override;
    std::optional<QString> GetFileDescription(int32_t fileId) override;
    std::optional<QString> GetFileLock(int32_t fileId) override;
    bool GetFile(int32_t fileId, const QString &email, const QString &password, QIODevice &destinazione,
                 int64_t massimo) override;

    // Ends the call under way.
    void interrompi() { m_trasporto.interrompi(); }
    const TrasportoHttps &trasporto() const { return m_trasporto; }

private:
    std::optional<QString> chiama(const QString &metodo, const QStringList &argomenti);

    QUrl m_endpoint;
    TrasportoHttps m_trasporto;
    std::optional<DescrizioneServizio> m_descrizione;
};
