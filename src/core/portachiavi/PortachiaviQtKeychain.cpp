#include "core/portachiavi/PortachiaviQtKeychain.h"

#include "core/AttesaLavoro.h"
#include "core/BusSessione.h"

#include <QThread>
#include <qt6keychain/keychain.h>

#include <functional>
#include <memory>
#include <mutex>

#ifdef CV_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#endif

namespace {

const QString nessunPortachiavi = QStringLiteral("il desktop non offre un portachiavi.");

// What a keyring's job came to, handed from the keyring's thread to the window thread. The window
// thread may stop waiting for it first: whichever of the two ends last frees it.
struct Esito
{
    std::mutex mutex;
    QKeychain::Error errore = QKeychain::NoError;
    QString testo;
    QString motivo;
    SegniLavoro segni;
};

// The thread the keyring's jobs run on, each in turn, in its event loop. A keyring that never answers
// holds it for good: it is never waited for, at the end either, so it is never ended.
QObject *filo()
{
    static QObject *contesto = [] {
        auto *thread = new QThread;
        thread->setObjectName(QStringLiteral("Portachiavi"));
        auto *oggetto = new QObject;
        oggetto->moveToThread(thread);
        thread->start();
        return oggetto;
    }();
    return contesto;
}

// Whether a keyring service (the freedesktop Secret Service, KDE's wallet) is on the desktop's
// session bus. Asked on the keyring's thread, within the window thread's bound.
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
// from other failures only on some desktops: where it does not, the session bus says. A keyring on
// the bus fails with no reason of its own where the user cancels its question (to unlock it, to
// create one): the Secret Service reports a dismissed question as a mere failure.
QString motivo(QKeychain::Error errore)
{
    switch (errore) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented: return nessunPortachiavi;
    case QKeychain::AccessDeniedByUser:
        return QStringLiteral("la richiesta del portachiavi del desktop è stata annullata dall'utente.");
    case QKeychain::AccessDenied:
        return QStringLiteral("il portachiavi del desktop non ne permette l'accesso (può essere bloccato).");
    default:
        return portachiaviSulBus()
                   ? QStringLiteral("la richiesta del portachiavi del desktop è stata annullata dall'utente, "
                                    "o il portachiavi non l'ha accettata.")
                   : nessunPortachiavi;
    }
}

// Why the keyring cannot be reached on the session bus; empty where the bus answers.
QString motivoDelBus()
{
    switch (BusSessione::verifica()) {
    case BusSessione::Stato::Assente: return nessunPortachiavi;
    case BusSessione::Stato::NonRisponde:
        return QStringLiteral("il bus di sessione del desktop (D-Bus) non risponde, e il portachiavi non si "
                              "può raggiungere.");
    default: return {};
    }
}

// The job crea() makes, run on the keyring's thread to its end where the session bus answers; the
// window thread waits for it within limite, drawing its windows meanwhile. Nothing on the esito when
// it did not end in time.
std::shared_ptr<Esito> esegui(std::function<QKeychain::Job *()> crea, const QString &voce,
                              std::chrono::milliseconds limite)
{
    auto esito = std::make_shared<Esito>();
    QMetaObject::invokeMethod(
        filo(),
        [esito, crea = std::move(crea), voce] {
            if (const QString motivoBus = motivoDelBus(); !motivoBus.isEmpty()) {
                const std::lock_guard<std::mutex> blocco(esito->mutex);
                esito->errore = QKeychain::NoBackendAvailable;
                esito->motivo = motivoBus;
                esito->segni.concludi();
                return;
            }
            QKeychain::Job *lavoro = crea();
            lavoro->setAutoDelete(true);
            lavoro->setInsecureFallback(false);
            lavoro->setKey(voce);
            QObject::connect(lavoro, &QKeychain::Job::finished, lavoro, [esito](QKeychain::Job *finito) {
                const QKeychain::Error errore = finito->error();
                const std::lock_guard<std::mutex> blocco(esito->mutex);
                esito->errore = errore;
                if (auto *lettura = qobject_cast<QKeychain::ReadPasswordJob *>(finito))
                    esito->testo = lettura->textData();
                if (errore != QKeychain::NoError && errore != QKeychain::EntryNotFound)
                    esito->motivo = motivo(errore);
                esito->segni.concludi();
            });
            lavoro->start();
        },
        Qt::QueuedConnection);

    // Nothing of the window thread is handed to the keyring's thread, which may outlive the wait. The
    // keyring gives no sign before its answer: the bound runs whole from the call.
    attendiLavoro(esito->segni, Attesa({limite, limite}));
    return esito;
}

// The keyring's job; the keyring is out of use for the run (fuoriUso) where it, or its bus, refused
// the job or did not answer in time. Nothing where it was not asked or did not answer.
std::shared_ptr<Esito> chiama(QString &motivo, QString &fuoriUso, std::function<QKeychain::Job *()> crea,
                              const QString &voce)
{
    if (!fuoriUso.isEmpty()) {
        motivo = fuoriUso;
        return nullptr;
    }
    auto esito = esegui(std::move(crea), voce, PortachiaviQtKeychain::LimiteRisposta);
    if (!esito->segni.finito()) {
        motivo = fuoriUso = QStringLiteral("il portachiavi del desktop non ha risposto entro un minuto.");
        return nullptr;
    }
    const std::lock_guard<std::mutex> blocco(esito->mutex);
    motivo = fuoriUso = esito->motivo;
    return esito;
}

} // namespace

std::optional<QString> PortachiaviQtKeychain::leggi(const QString &servizio, const QString &voce)
{
    const auto esito = chiama(
        m_motivo, m_fuoriUso, [servizio] { return new QKeychain::ReadPasswordJob(servizio); }, voce);
    if (!esito || esito->errore != QKeychain::NoError)
        return std::nullopt;
    return esito->testo;
}

bool PortachiaviQtKeychain::scrivi(const QString &servizio, const QString &voce, const QString &segreto)
{
    if (segreto.isEmpty()) {
        const auto esito = chiama(
            m_motivo, m_fuoriUso, [servizio] { return new QKeychain::DeletePasswordJob(servizio); }, voce);
        return esito && (esito->errore == QKeychain::NoError || esito->errore == QKeychain::EntryNotFound);
    }
    const auto esito = chiama(
        m_motivo, m_fuoriUso,
        [servizio, segreto] {
            auto *lavoro = new QKeychain::WritePasswordJob(servizio);
            lavoro->setTextData(segreto);
            return lavoro;
        },
        voce);
    return esito && esito->errore == QKeychain::NoError;
}
