/*
 * Answers the Secret Service's D-Bus calls out of a map of items in memory, on a private bus and a
 * thread of its own. Each call goes through handleMessage to rispostaA; while the keyring is
 * locked, Unlock and CreateItem leave a Domanda instead of a result, the client's Prompt call
 * marks it shown, and rispondi then runs or abandons it and signals Completed. The test's thread
 * reads and changes the same items, questions and lock flag directly, so both sides take the one
 * mutex first.
 */
#include "support/ServizioSegretiProva.h"
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMutex>

#include <functional>
#include <map>
#include <vector>

namespace ProvaSegreti {

// A secret as the Secret Service hands it over: in the clear, the session being a plain one.
struct Segreto
{
    QDBusObjectPath sessione;
    QByteArray parametri;
    QByteArray valore;
    QString tipo;
};

// The order of the fields is the wire format, (oayays), that clients expect of a secret;
// qDBusRegisterMetaType also derives the type's signature from what is written here.
QDBusArgument &operator<<(QDBusArgument &argomento, const Segreto &s)
{
    argomento.beginStructure();
    argomento << s.sessione << s.parametri << s.valore << s.tipo;
    argomento.endStructure();
    return argomento;
}

// Reads the fields in the order operator<< writes them; the two must change together.
const QDBusArgument &operator>>(const QDBusArgument &argomento, Segreto &s)
{
    argomento.beginStructure();
    argomento >> s.sessione >> s.parametri >> s.valore >> s.tipo;
    argomento.endStructure();
    return argomento;
}

using Attributi = QMap<QString, QString>;
using Percorsi = QList<QDBusObjectPath>;

} // namespace ProvaSegreti

// Stands outside the namespace because the macro specialises a template of Qt's, and comes before
// the first QVariant::fromValue or qdbus_cast of the type.
Q_DECLARE_METATYPE(ProvaSegreti::Segreto)

using namespace ProvaSegreti;

namespace {

const QString radice = QStringLiteral("/org/freedesktop/secrets");
// Built from radice, so it must stay below it: constants of one source file are initialised in the
// order they are written.
const QString collezione = radice + QStringLiteral("/collection/login");
const QString sessione = radice + QStringLiteral("/session/1");
// The protocol's way to say "no object": as a prompt's path it tells the client that there is
// nothing to wait for.
const QString nessuno = QStringLiteral("/");
const QString iServizio = QStringLiteral("org.freedesktop.Secret.Service");
const QString iCollezione = QStringLiteral("org.freedesktop.Secret.Collection");
const QString iElemento = QStringLiteral("org.freedesktop.Secret.Item");
const QString iDomanda = QStringLiteral("org.freedesktop.Secret.Prompt");
const QString iProprieta = QStringLiteral("org.freedesktop.DBus.Properties");

// For places whose D-Bus type is a variant, such as the reply to Get or the result in Completed. A
// bare QVariant would be sent as the type it holds, and the signature would not match.
QVariant variante(const QVariant &valore)
{
    return QVariant::fromValue(QDBusVariant(valore));
}

// Gives an array of object paths (ao); the QStringList itself would go out as an array of strings
// (as).
QVariant percorsi(const QStringList &elenco)
{
    Percorsi p;
    for (const QString &percorso : elenco)
        p.append(QDBusObjectPath(percorso));
    return QVariant::fromValue(p);
}

} // namespace

// Lives on the service's thread, while the test's thread calls its public members. The mutex is
// not recursive: handleMessage locks it for the whole call, the outer class locks it before
// calling in, and so no other method here may lock it.
class ServizioSegretiProva::Servizio final : public QDBusVirtualObject
{
public:
    explicit Servizio(const QDBusConnection &bus) : m_bus(bus) {}

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &m, const QDBusConnection &bus) override
    {
        const QMutexLocker blocco(&mutex);
        // rispostaA returns a default-built message, whose type is InvalidMessage, for what it
        // does not know; the client then gets an error at once instead of waiting for its timeout.
        QDBusMessage risposta = rispostaA(m);
        if (risposta.type() == QDBusMessage::InvalidMessage)
            risposta = m.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                          m.interface() + u'.' + m.member());
        bus.send(risposta);
        // True tells Qt that the call is dealt with, so that it sends no error reply of its own.
        return true;
    }

    // Answers the questions the user was shown; mutex held.
    void rispondi(bool sblocca)
    {
        // The shown questions leave the list before any is answered, so none can be answered
        // twice; those not yet shown by a Prompt call stay for a later answer.
        std::vector<Domanda> mostrate;
        std::erase_if(domande, [&mostrate](Domanda &d) {
            if (!d.mostrata)
                return false;
            mostrate.push_back(std::move(d));
            return true;
        });
        for (Domanda &d : mostrate) {
            QDBusMessage fine = QDBusMessage::createSignal(d.percorso, iDomanda, QStringLiteral("Completed"));
            if (sblocca) {
                // Unlocked before esito runs, so a write that waited is stored now, in an open
                // keyring. Completed carries "dismissed" first, false here, then the result: for a
                // waiting CreateItem, the new item's path.
                bloccato = false;
                fine << false << variante(d.esito());
            } else {
                fine << true << variante(d.rinuncia);
            }
            m_bus.send(fine);
        }
    }

    struct Elemento
    {
        Attributi attributi;
        QByteArray valore;
    };
    // What a locked call leaves behind: its work put off, under the object path that the client
    // was given as its prompt.
    struct Domanda
    {
        QString percorso;
        // What the answer that unlocks the keyring does, and gives back; what a cancelled one gives
        // back, of the same type.
        std::function<QVariant()> esito;
        QVariant rinuncia;
        // Set by the client's Prompt call; until then the question is neither counted by
        // domandeInAttesa nor answered by rispondi.
        bool mostrata = false;
    };

    mutable QMutex mutex;
    bool bloccato = false;
    // The key is the last part of the item's path. Numbers only grow, so going through the map
    // gives the items from the oldest to the newest.
    std::map<int, Elemento> elementi;
    std::vector<Domanda> domande;

    // Overwrites the item whose attributes are exactly the same and keeps its path, so writing an
    // entry twice leaves one item. Otherwise the next number is taken: the first item becomes
    // /org/freedesktop/secrets/collection/login/1.
    QString conserva(const Attributi &attributi, const QByteArray &valore)
    {
        for (auto &[numero, elemento] : elementi)
            if (elemento.attributi == attributi) {
                elemento.valore = valore;
                return percorso(numero);
            }
        elementi[m_prossimo] = Elemento{attributi, valore};
        return percorso(m_prossimo++);
    }

private:
    static QString percorso(int numero) { return collezione + u'/' + QString::number(numero); }

    // The reverse of percorso: a path ending in /collection/login/3 gives 3, but only while item 3
    // is held. Other paths, a last part that is not a number and deleted items give nothing, so
    // callers may use elementi.at() on the result.
    std::optional<int> numero(const QString &via) const
    {
        if (!via.startsWith(collezione + u'/'))
            return std::nullopt;
        bool ok = false;
        const int n = via.mid(collezione.size() + 1).toInt(&ok);
        return ok && elementi.count(n) ? std::optional<int>(n) : std::nullopt;
    }

    // An item matches when it has each attribute asked for; those it has besides do not count. A
    // search by server and user thus finds an item that also carries a type, and a search without
    // attributes finds them all.
    QStringList trovati(const Attributi &cercati) const
    {
        QStringList elenco;
        for (const auto &[n, elemento] : elementi) {
            bool tutti = true;
            for (auto a = cercati.cbegin(); a != cercati.cend(); ++a)
                tutti = tutti && elemento.attributi.value(a.key()) == a.value();
            if (tutti)
                elenco.append(percorso(n));
        }
        return elenco;
    }

    // Only queues the question and gives its path, such as /org/freedesktop/secrets/prompt/1; the
    // caller must return that path to the client, which has to call Prompt on it.
    QString nuovaDomanda(std::function<QVariant()> esito, QVariant rinuncia)
    {
        const QString via = radice + QStringLiteral("/prompt/") + QString::number(m_prossimaDomanda++);
        domande.push_back({via, std::move(esito), std::move(rinuncia), false});
        return via;
    }

    // An empty map means that the object or interface is not known: GetAll sends it as it is,
    // while Get ends in the unknown method error.
    QVariantMap proprieta(const QString &via, const QString &interfaccia) const
    {
        if (interfaccia == iServizio)
            return {{QStringLiteral("Collections"), percorsi({collezione})}};
        if (interfaccia == iCollezione) {
            QStringList tutti;
            for (const auto &[n, e] : elementi)
                tutti.append(percorso(n));
            // The types matter as much as the values: the times are quint64 because the interface
            // declares them as unsigned 64-bit, and a plain 0 would go out as a 32-bit integer.
            return {{QStringLiteral("Items"), percorsi(tutti)},
                    {QStringLiteral("Label"), QStringLiteral("Login")},
                    {QStringLiteral("Locked"), bloccato},
                    {QStringLiteral("Created"), quint64(0)},
                    {QStringLiteral("Modified"), quint64(0)}};
        }
        if (const std::optional<int> n = numero(via); n && interfaccia == iElemento)
            return {{QStringLiteral("Attributes"), QVariant::fromValue(elementi.at(*n).attributi)},
                    {QStringLiteral("Label"), QString()},
                    {QStringLiteral("Locked"), bloccato},
                    {QStringLiteral("Created"), quint64(0)},
                    {QStringLiteral("Modified"), quint64(0)}};
        return {};
    }

    // The item must exist, as at() throws otherwise; callers check with numero first. The
    // parameters stay empty, a plain session having no use for them.
    Segreto segreto(int n) const
    {
        return {QDBusObjectPath(sessione), {}, elementi.at(n).valore, QStringLiteral("text/plain")};
    }

    // Chooses by method name, looking at the interface only for properties and for SearchItems,
    // which two interfaces share. Runs with the mutex held, so the lock flag cannot change halfway
    // through an answer.
    QDBusMessage rispostaA(const QDBusMessage &m)
    {
        const QString &nome = m.member();
        const QList<QVariant> argomenti = m.arguments();
        // Arrays of paths, maps and structures arrive still marshalled, as a QDBusArgument, and
        // need qdbus_cast; plain strings are read directly from argomenti.
        const auto argomento = [&argomenti](int i) { return argomenti.value(i).value<QDBusArgument>(); };
        if (m.interface() == iProprieta) {
            const QVariantMap tutte = proprieta(m.path(), argomenti.value(0).toString());
            if (nome == QStringLiteral("GetAll"))
                return m.createReply(QVariant(tutte));
            if (nome == QStringLiteral("Get") && tutte.contains(argomenti.value(1).toString()))
                return m.createReply(variante(tutte.value(argomenti.value(1).toString())));
            return {};
        }
        if (nome == QStringLiteral("OpenSession")) {
            // A client that first proposes an encrypted session gets NotSupported, which leaves it
            // free to ask again for a plain one.
            if (argomenti.value(0).toString() != QStringLiteral("plain"))
                return m.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
                                          QStringLiteral("solo plain"));
            return m.createReply({variante(QString()), QVariant::fromValue(QDBusObjectPath(sessione))});
        }
        if (nome == QStringLiteral("ReadAlias"))
            return m.createReply(QVariant::fromValue(QDBusObjectPath(collezione)));
        if (nome == QStringLiteral("SearchItems")) {
            const QStringList elenco = trovati(qdbus_cast<Attributi>(argomento(0)));
            // The collection's method returns a single list, the service's returns two, unlocked
            // items and then locked ones. There is one lock for everything, so one of the two is
            // always empty.
            if (m.interface() == iCollezione)
                return m.createReply(percorsi(elenco));
            return m.createReply(
                {percorsi(bloccato ? QStringList() : elenco), percorsi(bloccato ? elenco : QStringList())});
        }
        if (nome == QStringLiteral("Unlock")) {
            const auto oggetti = qdbus_cast<Percorsi>(argomento(0));
            // Already open: all the objects come back as unlocked, with no prompt. When locked,
            // the first list is empty and the same objects come back later, in the result of
            // Completed.
            if (!bloccato)
                return m.createReply(
                    {QVariant::fromValue(oggetti), QVariant::fromValue(QDBusObjectPath(nessuno))});
            // The objects are captured by copy, since the function runs long after this call has
            // returned.
            const QString via =
                nuovaDomanda([oggetti] { return QVariant::fromValue(oggetti); }, percorsi({}));
            return m.createReply({percorsi({}), QVariant::fromValue(QDBusObjectPath(via))});
        }
        if (nome == QStringLiteral("GetSecrets")) {
            QMap<QDBusObjectPath, Segreto> dati;
            // Items that are locked or not held are left out, not reported: a locked keyring gives
            // an empty map.
            for (const QDBusObjectPath &p : qdbus_cast<Percorsi>(argomento(0)))
                if (const std::optional<int> n = numero(p.path()); n && !bloccato)
                    dati.insert(p, segreto(*n));
            return m.createReply(QVariant::fromValue(dati));
        }
        if (nome == QStringLiteral("GetSecret")) {
            const std::optional<int> n = numero(m.path());
            if (!n || bloccato)
                return m.createErrorReply(QStringLiteral("org.freedesktop.Secret.Error.IsLocked"), QString());
            return m.createReply(QVariant::fromValue(segreto(*n)));
        }
        if (nome == QStringLiteral("CreateItem")) {
            const QVariantMap dati = qdbus_cast<QVariantMap>(argomento(0));
            // The attributes are a map inside a variant of the properties map, so they are still
            // marshalled after the first cast and need one of their own.
            const auto attributi = qdbus_cast<Attributi>(
                dati.value(QStringLiteral("org.freedesktop.Secret.Item.Attributes")).value<QDBusArgument>());
            const QByteArray valore = qdbus_cast<Segreto>(argomento(1)).valore;
            if (!bloccato)
                return m.createReply({QVariant::fromValue(QDBusObjectPath(conserva(attributi, valore))),
                                      QVariant::fromValue(QDBusObjectPath(nessuno))});
            // Nothing is stored yet: the attributes and the value wait inside the question, and
            // are lost if it is cancelled. The client gets "/" for the item and, say, /prompt/2
            // for the question; the item's real path comes with Completed.
            const QString via = nuovaDomanda(
                [this, attributi, valore] {
                    return QVariant::fromValue(QDBusObjectPath(conserva(attributi, valore)));
                },
                QVariant::fromValue(QDBusObjectPath(nessuno)));
            return m.createReply(
                {QVariant::fromValue(QDBusObjectPath(nessuno)), QVariant::fromValue(QDBusObjectPath(via))});
        }
        if (nome == QStringLiteral("Delete")) {
            if (const std::optional<int> n = numero(m.path()))
                elementi.erase(*n);
            return m.createReply(QVariant::fromValue(QDBusObjectPath(nessuno)));
        }
        if (nome == QStringLiteral("Prompt")) {
            // Keeps the marks already set and adds this one. The reply only says that the question
            // is on the screen; its outcome comes with Completed.
            for (Domanda &d : domande)
                d.mostrata = d.mostrata || d.percorso == m.path();
            return m.createReply();
        }
        if (nome == QStringLiteral("Dismiss")) {
            // The signal goes out before the question is erased, because it needs the question's
            // rinuncia.
            for (const Domanda &d : domande)
                if (d.percorso == m.path())
                    m_bus.send(QDBusMessage::createSignal(m.path(), iDomanda, QStringLiteral("Completed"))
                               << true << variante(d.rinuncia));
            std::erase_if(domande, [&m](const Domanda &d) { return d.percorso == m.path(); });
            return m.createReply();
        }
        return {};
    }

    QDBusConnection m_bus;
    // Neither counter goes back, not even in svuota, so a path that a client still holds never
    // comes to mean another item or question.
    int m_prossimo = 1;
    int m_prossimaDomanda = 1;
};

// Goes from the bus to the connection, the objects and last the name, stopping at the first
// failure with m_motivo set.
ServizioSegretiProva::ServizioSegretiProva()
{
    qDBusRegisterMetaType<Segreto>();
    qDBusRegisterMetaType<Attributi>();
    qDBusRegisterMetaType<Percorsi>();
    qDBusRegisterMetaType<QMap<QDBusObjectPath, Segreto>>();

    // A session bus that starts nothing: no folder of services, the machine's or any.
    const QByteArray indirizzo = m_bus.indirizzo();
    if (indirizzo.isEmpty()) {
        m_motivo = QStringLiteral("dbus-daemon did not start");
        return;
    }

    // The object's own address makes the name unique among living objects; connectToBus would give
    // back an existing connection if the name were in use.
    m_connessione = QStringLiteral("servizio-segreti-%1").arg(quintptr(this));
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLatin1(indirizzo), m_connessione);
    m_servizio = std::make_unique<Servizio>(bus);
    // SubPath brings in the calls to all paths below the root too, as items and prompts have no
    // objects of their own.
    const bool registrato =
        bus.isConnected() && bus.registerVirtualObject(radice, m_servizio.get(), QDBusConnection::SubPath);
    m_filo.setObjectName(QStringLiteral("ServizioSegreti"));
    // The thread runs and owns the service before the name is claimed, so whoever finds the name
    // on the bus finds it answered.
    m_filo.start();
    m_servizio->moveToThread(&m_filo);
    if (!registrato || !bus.registerService(QStringLiteral("org.freedesktop.secrets"))) {
        m_motivo = QStringLiteral("the Secret Service could not take its place on the bus: ") +
                   bus.lastError().message();
        return;
    }
    // Set last, so an address that is not empty means that the service is in place.
    m_indirizzo = indirizzo;
}

// The order matters: calls are cut off first, then the thread is stopped and waited for, and only
// then is the service deleted, when no handleMessage can still be using it.
ServizioSegretiProva::~ServizioSegretiProva()
{
    if (!m_connessione.isEmpty()) {
        QDBusConnection(m_connessione).unregisterObject(radice, QDBusConnection::UnregisterTree);
        QDBusConnection::disconnectFromBus(m_connessione);
    }
    m_filo.quit();
    m_filo.wait();
    m_servizio.reset();
}

// Touches only the flag: questions already waiting stay, even when this unlocks the keyring.
void ServizioSegretiProva::blocca(bool bloccato)
{
    if (!m_servizio)
        return;
    const QMutexLocker blocco(&m_servizio->mutex);
    m_servizio->bloccato = bloccato;
}

int ServizioSegretiProva::domandeInAttesa() const
{
    if (!m_servizio)
        return 0;
    const QMutexLocker blocco(&m_servizio->mutex);
    return int(std::count_if(m_servizio->domande.cbegin(), m_servizio->domande.cend(),
                             [](const Servizio::Domanda &d) { return d.mostrata; }));
}

void ServizioSegretiProva::rispondi(bool sblocca)
{
    if (!m_servizio)
        return;
    const QMutexLocker blocco(&m_servizio->mutex);
    m_servizio->rispondi(sblocca);
}

// Looks at the items directly, so it works while the keyring is locked and asks nothing. An entry
// kept with an empty secret gives an empty string, a missing one nullopt.
std::optional<QString> ServizioSegretiProva::segreto(const QString &servizio, const QString &voce) const
{
    if (!m_servizio)
        return std::nullopt;
    const QMutexLocker blocco(&m_servizio->mutex);
    for (const auto &[n, elemento] : m_servizio->elementi)
        if (elemento.attributi.value(QStringLiteral("server")) == servizio &&
            elemento.attributi.value(QStringLiteral("user")) == voce)
            return QString::fromUtf8(elemento.valore);
    return std::nullopt;
}

void ServizioSegretiProva::conserva(const QString &servizio, const QString &voce, const QString &segreto)
{
    if (!m_servizio)
        return;
    const QMutexLocker blocco(&m_servizio->mutex);
    // The three attributes together decide whether an item is overwritten: one with the same
    // server and user but another type stays beside the new one. The lock is not consulted.
    m_servizio->conserva({{QStringLiteral("server"), servizio},
                          {QStringLiteral("user"), voce},
                          {QStringLiteral("type"), QStringLiteral("plaintext")}},
                         segreto.toUtf8());
}

void ServizioSegretiProva::svuota()
{
    if (!m_servizio)
        return;
    const QMutexLocker blocco(&m_servizio->mutex);
    m_servizio->bloccato = false;
    m_servizio->elementi.clear();
    // The questions are dropped without a Completed signal, and the writes they held are never
    // made.
    m_servizio->domande.clear();
}
