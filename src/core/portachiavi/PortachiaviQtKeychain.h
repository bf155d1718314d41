#pragma once

#include "core/Portachiavi.h"

// The desktop keyring (Secret Service or KWallet) reached through QtKeychain. Each call waits
// for the keyring's answer; a desktop without a keyring answers at once with an error, and
// the secret is then neither read nor kept anywhere else, the refusal's reason kept for the user.
class PortachiaviQtKeychain final : public Portachiavi
{
public:
    std::optional<QString> leggi(const QString &servizio, const QString &voce) override;
    bool scrivi(const QString &servizio, const QString &voce, const QString &segreto) override;
    QString motivoRifiuto() const override { return m_motivo; }

private:
    QString m_motivo;
};
