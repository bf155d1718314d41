#include "core/portachiavi/PortachiaviQtKeychain.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

#ifdef CV_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#endif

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

// Whether a keyring service (the freedesktop Secret Service, KDE's wallet) is on the desktop's
// session bus. The bus answers within its bound of a few seconds, or counts as none.
bool portachiaviSulBus()
{
#ifdef CV_DBUS
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    constexpr int attesaMs = 3000;
    for (const char *nome : {"org.freedesktop.secrets", "org.kde.kwalletd6", "org.kde.kwalletd5"}) {
        QDBusMessage domanda = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
        domanda << QString::fromLatin1(nome);
        const QDBusMessage risposta = bus.call(domanda, QDBus::Block, attesaMs);
        if (risposta.type() == QDBusMessage::ReplyMessage && risposta.arguments().value(0).toBool())
            return true;
    }
    return false;
#else
    return true;
#endif
}

// What the user reads of a keyring's refusal. The library tells a desktop with no keyring service
// from other failures only on some desktops: where it does not, the session bus says.
QString motivo(QKeychain::Error errore)
{
    switch (errore) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented: return QStringLiteral("il desktop non offre un portachiavi.");
    case QKeychain::AccessDeniedByUser:
        return QStringLiteral("la richiesta di accesso al portachiavi del desktop è stata respinta.");
    case QKeychain::AccessDenied:
        return QStringLiteral("il portachiavi del desktop non ne permette l'accesso (può essere bloccato).");
    default:
        return portachiaviSulBus() ? QStringLiteral("il portachiavi del desktop non l'ha accettata.")
                                   : QStringLiteral("il desktop non offre un portachiavi.");
    }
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
    m_motivo.clear();
    if (segreto.isEmpty()) {
        QKeychain::DeletePasswordJob lavoro(servizio);
        if (esegui(lavoro, voce) || lavoro.error() == QKeychain::EntryNotFound)
            return true;
        m_motivo = motivo(lavoro.error());
        return false;
    }
    QKeychain::WritePasswordJob lavoro(servizio);
    lavoro.setTextData(segreto);
    if (esegui(lavoro, voce))
        return true;
    m_motivo = motivo(lavoro.error());
    return false;
}
