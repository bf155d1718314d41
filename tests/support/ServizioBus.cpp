/*
 * Answers D-Bus calls from a thread of its own, with its own connection and event loop. The
 * constructor starts that thread and waits until it has tried to take the name; from then on each
 * method call is noted in a shared register and answered through the given function. The
 * destructor ends the loop and waits for the thread to clean up.
 */
#include "support/ServizioBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QEventLoop>
#include <QThread>

#include <future>
#include <mutex>

struct ServizioBus::Registro
{
    // Guards the list, which the service's thread appends to while the test's thread may be
    // copying it.
    std::mutex mutex;
    QStringList chiamate;
};

namespace {

class OggettiServizio final : public QDBusVirtualObject
{
public:
    OggettiServizio(ServizioBus::Risposta risposta, std::shared_ptr<ServizioBus::Registro> registro)
        : m_risposta(std::move(risposta)), m_registro(std::move(registro))
    {}

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &messaggio, const QDBusConnection &bus) override
    {
        if (messaggio.type() != QDBusMessage::MethodCallMessage)
            return false;
        {
            // The lock ends with this block, before the answer function runs, so that function may
            // itself ask for the calls so far.
            const std::lock_guard blocco(m_registro->mutex);
            m_registro->chiamate << messaggio.interface() + u'.' + messaggio.member();
        }
        const std::optional<QVariant> risposta = m_risposta(messaggio.interface(), messaggio.member());
        bus.send(risposta ? messaggio.createReply(*risposta)
                          : messaggio.createErrorReply(QDBusError::NotSupported,
                                                       QStringLiteral("Not offered by the test's service")));
        return true;
    }

private:
    ServizioBus::Risposta m_risposta;
    std::shared_ptr<ServizioBus::Registro> m_registro;
};

} // namespace

ServizioBus::ServizioBus(const QByteArray &indirizzo, const QString &nome, Risposta risposta)
    : m_registro(std::make_shared<Registro>())
{
    std::promise<bool> promessa;
    std::future<bool> pronto = promessa.get_future();
    // Named after the object's address, so services alive together don't share a connection.
    const QString connessione = QStringLiteral("servizio-%1").arg(quintptr(this));
    m_filo = QThread::create([&promessa, indirizzo, nome, connessione, risposta = std::move(risposta),
                              registro = m_registro] {
        {
            QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLatin1(indirizzo), connessione);
            OggettiServizio oggetti(risposta, registro);
            // The objects are registered before the name is taken, so a caller that finds the name
            // finds them too.
            const bool preso =
                bus.registerVirtualObject(QStringLiteral("/"), &oggetti, QDBusConnection::SubPath) &&
                bus.registerService(nome);
            promessa.set_value(preso);
            // Runs even when registration failed, so the destructor ends the thread the same way
            // in both cases.
            QEventLoop ciclo;
            ciclo.exec();
            // The handler is a local of this block and must be off the connection before it is
            // destroyed.
            bus.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
        }
        QDBusConnection::disconnectFromBus(connessione);
    });
    m_filo->start();
    m_pronto = pronto.get();
}

ServizioBus::~ServizioBus()
{
    m_filo->quit();
    m_filo->wait();
    delete m_filo;
}

QStringList ServizioBus::chiamate() const
{
    const std::lock_guard blocco(m_registro->mutex);
    return m_registro->chiamate;
}
