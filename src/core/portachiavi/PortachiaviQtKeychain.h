#pragma once

#include "core/Portachiavi.h"

#include <chrono>

// The desktop keyring (Secret Service or KWallet) reached through QtKeychain. The keyring and the
// session bus it lives on are asked on a thread of their own, the window thread waiting within a
// bound with its windows drawn; a desktop without a keyring answers at once with an error, and the
// secret is then neither read nor kept anywhere else, the refusal's reason kept for the user. A
// keyring that refused, whose question the user cancelled, or that did not answer within the bound
// is asked nothing more in the run: each later call fails at once with the same reason.
class PortachiaviQtKeychain final : public Portachiavi
{
public:
    // How long the keyring may take: long enough for the user to answer its own question (unlock,
    // create a keyring); a keyring past it is held by something no one answers.
    static constexpr std::chrono::milliseconds LimiteRisposta = std::chrono::minutes(1);

    std::optional<QString> leggi(const QString &servizio, const QString &voce) override;
    bool scrivi(const QString &servizio, const QString &voce, const QString &segreto) override;
    QString motivoRifiuto() const override { return m_motivo; }

private:
    QString m_motivo;
    // Why the keyring is asked nothing more in the run; empty while it may be asked.
    QString m_fuoriUso;
};
