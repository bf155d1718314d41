#pragma once

#include "core/Portachiavi.h"

#include <functional>
#include <memory>

namespace QKeychain {
class Job;
}

// The desktop keyring (Secret Service or KWallet) reached through QtKeychain. The keyring and the
// session bus it lives on are asked on a thread of their own, the window thread never waiting for
// them: a desktop without a keyring answers at once with an error, and the secret is then neither read
// nor kept anywhere else, the refusal's reason kept for the user. A keyring that refused, or whose
// question the user cancelled, is asked nothing more in the run: each later call fails, through the
// event loop as any answer, with the same reason.
class PortachiaviQtKeychain final : public Portachiavi
{
public:
    PortachiaviQtKeychain();

    void leggi(const QString &servizio, const QString &voce, Esito esito) override;
    void scrivi(const QString &servizio, const QString &voce, const QString &segreto, Esito esito) override;

private:
    // Runs the job crea() makes on the keyring's thread, for the entry voce, and hands its answer to
    // esito as it comes.
    void chiedi(std::function<QKeychain::Job *()> crea, const QString &voce, Esito esito);

    // Why the keyring is asked nothing more in the run, shared with the answers on their way, which
    // are dropped where the object has gone.
    struct FuoriUso;
    std::shared_ptr<FuoriUso> m_fuoriUso;
};
