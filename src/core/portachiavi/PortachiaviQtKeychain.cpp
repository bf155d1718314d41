#include "core/portachiavi/PortachiaviQtKeychain.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

// Runs a keyring job to its end; true when it succeeded.
bool esegui(QKeychain::Job &lavoro, const QString &voce)
{
    lavoro.setAutoDelete(false);
    lavoro.setInsecureFallback(false);
    lavoro.setKey(voce);
    QEventLoop attesa;
    QObject::connect(&lavoro, &QKeychain::Job::finished, &attesa, &QEventLoop::quit);
    lavoro.start();
    attesa.exec(QEventLoop::ExcludeUserInputEvents);
    return lavoro.error() == QKeychain::NoError;
}

} // namespace

std::optional<QString> PortachiaviQtKeychain::leggi(const QString &servizio, const QString &voce)
{
    QKeychain::ReadPasswordJob lavoro(servizio);
    if (!esegui(lavoro, voce))
        return std::nullopt;
    return lavoro.textData();
}

bool PortachiaviQtKeychain::scrivi(const QString &servizio, const QString &voce, const QString &segreto)
{
    if (segreto.isEmpty()) {
        QKeychain::DeletePasswordJob lavoro(servizio);
        return esegui(lavoro, voce) || lavoro.error() == QKeychain::EntryNotFound;
    }
    QKeychain::WritePasswordJob lavoro(servizio);
    lavoro.setTextData(segreto);
    return esegui(lavoro, voce);
}
