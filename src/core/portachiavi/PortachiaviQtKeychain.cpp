#include "core/portachiavi/PortachiaviQtKeychain.h"

#include "core/BusSessione.h"

#include <QCoreApplication>
#include <QThread>
#include <qt6keychain/keychain.h>

#ifdef CV_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#endif

struct PortachiaviQtKeychain::FuoriUso
{
    QString motivo;
};

namespace {

const QString nessunPortachiavi = QStringLiteral("il desktop non offre un portachiavi.");

// The thread the keyring's jobs run on, in its event loop. A keyring that never answers holds its job
// for good: the thread is never waited for, at the end either, so it is never ended.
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
// session bus. Asked on the keyring's thread, each question within the bus's bound.
bool portachiaviSulBus()
{
#ifdef CV_DBUS
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const auto attesaMs = int(BusSessione::LimiteRisposta.count());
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

// Why the keyring cannot be reached on the session bus; empty where the bus answers. A bus the start
// found silent was left out for the run, which its libraries then take for none: it is still the bus
// that did not answer.
QString motivoDelBus()
{
    BusSessione::Stato stato = BusSessione::verifica();
    if (stato == BusSessione::Stato::Assente &&
        BusSessione::statoAllAvvio() == BusSessione::Stato::NonRisponde)
        stato = BusSessione::Stato::NonRisponde;
    switch (stato) {
    case BusSessione::Stato::Assente: return nessunPortachiavi;
    case BusSessione::Stato::NonRisponde:
        return QStringLiteral("il bus di sessione del desktop (D-Bus) non risponde, e il portachiavi non si "
                              "può raggiungere.");
    default: return {};
    }
}

} // namespace

PortachiaviQtKeychain::PortachiaviQtKeychain() : m_fuoriUso(std::make_shared<FuoriUso>()) {}

void PortachiaviQtKeychain::chiedi(std::function<QKeychain::Job *()> crea, const QString &voce, Esito esito)
{
    // Hands the answer to the window thread, where the keyring is put out of use for the run by a
    // refusal, or by a question the user cancelled.
    const std::weak_ptr<FuoriUso> memoria = m_fuoriUso;
    auto consegna = [memoria, esito = std::move(esito)](const Risposta &risposta) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [memoria, esito, risposta] {
                const std::shared_ptr<FuoriUso> fuoriUso = memoria.lock();
                if (!fuoriUso)
                    return;
                fuoriUso->motivo = risposta.riuscita ? QString() : risposta.motivo;
                esito(risposta);
            },
            Qt::QueuedConnection);
    };
    if (!m_fuoriUso->motivo.isEmpty()) {
        consegna({false, std::nullopt, m_fuoriUso->motivo});
        return;
    }
    // Nothing of the window thread's is handed to the keyring's thread but the way back.
    QMetaObject::invokeMethod(
        filo(),
        [consegna, crea = std::move(crea), voce] {
            if (const QString motivoBus = motivoDelBus(); !motivoBus.isEmpty()) {
                consegna({false, std::nullopt, motivoBus});
                return;
            }
            QKeychain::Job *lavoro = crea();
            lavoro->setAutoDelete(true);
            lavoro->setInsecureFallback(false);
            lavoro->setKey(voce);
            QObject::connect(lavoro, &QKeychain::Job::finished, lavoro, [consegna](QKeychain::Job *finito) {
                const QKeychain::Error errore = finito->error();
                Risposta risposta;
                risposta.riuscita = errore == QKeychain::NoError || errore == QKeychain::EntryNotFound;
                if (auto *lettura = qobject_cast<QKeychain::ReadPasswordJob *>(finito);
                    lettura && errore == QKeychain::NoError)
                    risposta.segreto = lettura->textData();
                if (!risposta.riuscita)
                    risposta.motivo = motivo(errore);
                consegna(risposta);
            });
            lavoro->start();
        },
        Qt::QueuedConnection);
}

void PortachiaviQtKeychain::leggi(const QString &servizio, const QString &voce, Esito esito)
{
    chiedi([servizio] { return new QKeychain::ReadPasswordJob(servizio); }, voce, std::move(esito));
}

void PortachiaviQtKeychain::scrivi(const QString &servizio, const QString &voce, const QString &segreto,
                                   Esito esito)
{
    if (segreto.isEmpty()) {
        chiedi([servizio] { return new QKeychain::DeletePasswordJob(servizio); }, voce, std::move(esito));
        return;
    }
    chiedi(
        [servizio, segreto] {
            auto *lavoro = new QKeychain::WritePasswordJob(servizio);
            lavoro->setTextData(segreto);
            return lavoro;
        },
        voce, std::move(esito));
}
