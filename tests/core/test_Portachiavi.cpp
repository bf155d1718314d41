#include "core/BusSessione.h"
#include "core/MessaggiBus.h"
#include "core/portachiavi/PortachiaviQtKeychain.h"
#include "support/BusMuto.h"
#include "support/LimiteAttesa.h"
#include "support/ParteMancante.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A session bus of the test's own, a real dbus-daemon on a socket in a temporary folder; no address
// where it could not start.
class BusVero
{
public:
    BusVero()
    {
        const QString percorso = m_cartella.filePath(QStringLiteral("bus"));
        m_demone.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--nopidfile"), QStringLiteral("--print-address"),
                        QStringLiteral("--address=unix:path=") + percorso});
        // It prints its address once it listens.
        if (m_demone.waitForReadyRead(int(LimiteAttesa.count())))
            m_indirizzo = m_demone.readLine().trimmed();
        m_percorso = QFile::encodeName(percorso);
    }
    ~BusVero()
    {
        m_demone.kill();
        m_demone.waitForFinished();
    }
    BusVero(const BusVero &) = delete;
    BusVero &operator=(const BusVero &) = delete;

    const QByteArray &indirizzo() const { return m_indirizzo; }
    const QByteArray &percorso() const { return m_percorso; }

private:
    QTemporaryDir m_cartella;
    QProcess m_demone;
    QByteArray m_indirizzo;
    QByteArray m_percorso;
};

// An accessibility service on the bus at percorso that takes its name and answers nothing after, as
// one that hangs. Ends with the object.
class AccessibilitaMuta
{
public:
    explicit AccessibilitaMuta(const QByteArray &percorso)
    {
        sockaddr_un dove{};
        dove.sun_family = AF_UNIX;
        m_presa = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_presa < 0 || size_t(percorso.size()) >= sizeof dove.sun_path)
            return;
        std::copy(percorso.cbegin(), percorso.cend(), dove.sun_path);
        QByteArray corpo;
        MessaggiBus::aggiungiStringa(corpo, "org.a11y.Bus");
        MessaggiBus::aggiungiNumero(corpo, 4); // never queued behind another owner
        const QByteArray bus("org.freedesktop.DBus");
        const QByteArray domande =
            QByteArray("\0AUTH EXTERNAL ", 15) + QByteArray::number(::getuid()).toHex() + "\r\nBEGIN\r\n" +
            MessaggiBus::saluto(1) +
            MessaggiBus::chiamata(2, bus, "/org/freedesktop/DBus", bus, "RequestName", "su", corpo);
        if (::connect(m_presa, reinterpret_cast<const sockaddr *>(&dove), sizeof dove) != 0 ||
            ::write(m_presa, domande.constData(), size_t(domande.size())) != domande.size())
            return;
        // The bus's line of welcome, then the answers to Hello and to the name's request.
        QByteArray flusso;
        int risposte = 0;
        const QDeadlineTimer limite(LimiteAttesa);
        while (risposte < 2 && !limite.hasExpired()) {
            pollfd attesa{m_presa, POLLIN, 0};
            char parte[512];
            const ssize_t n = ::poll(&attesa, 1, int(limite.remainingTime())) > 0
                                  ? ::read(m_presa, parte, sizeof parte)
                                  : 0;
            if (n <= 0)
                return;
            flusso += QByteArray(parte, n);
            if (!m_benvenuto) {
                const qsizetype fine = flusso.indexOf("\r\n");
                if (fine < 0)
                    continue;
                m_benvenuto = true;
                flusso.remove(0, fine + 2);
            }
            const QList<MessaggiBus::Tipo> tipi = MessaggiBus::estrai(flusso);
            for (const MessaggiBus::Tipo tipo : tipi)
                risposte += tipo == MessaggiBus::Risposta ? 1 : 0;
        }
        m_pronto = risposte == 2;
    }
    ~AccessibilitaMuta()
    {
        if (m_presa >= 0)
            ::close(m_presa);
    }
    AccessibilitaMuta(const AccessibilitaMuta &) = delete;
    AccessibilitaMuta &operator=(const AccessibilitaMuta &) = delete;

    bool pronto() const { return m_pronto; }

private:
    int m_presa = -1;
    bool m_benvenuto = false;
    bool m_pronto = false;
};

} // namespace

// Whatever the desktop offers, the keyring answers for itself: a secret written is read back,
// and without a keyring nothing is kept, the call does not hang, and the refusal has its reason.
TEST(PortachiaviQtKeychain, KeepsASecretOnlyWhereAKeyringAnswers)
{
    PortachiaviQtKeychain portachiavi;
    const QString servizio = QStringLiteral("Corvalindo prova");
    const QString voce = QStringLiteral("Password");
    QElapsedTimer tempo;
    tempo.start();
    const bool scritto = portachiavi.scrivi(servizio, voce, QStringLiteral("segreta"));
    const std::optional<QString> letto = portachiavi.leggi(servizio, voce);
    if (scritto) {
        EXPECT_EQ(letto, QStringLiteral("segreta"));
        EXPECT_TRUE(portachiavi.scrivi(servizio, voce, QString()));
        EXPECT_FALSE(portachiavi.leggi(servizio, voce).has_value());
    } else {
        EXPECT_FALSE(letto.has_value());
        EXPECT_FALSE(portachiavi.motivoRifiuto().isEmpty()) << "a refusal with no reason for the user";
    }
    EXPECT_LT(tempo.elapsed(), 60000);
}

// The session bus as the program finds it before anything asks it: none, one that answers, one that
// takes the connection and then says nothing (at once, or after the first line, where a bus library
// waits for ever), and one whose accessibility service says nothing, told within the bound.
TEST(BusSessione, TellsABusThatAnswersFromOneThatHoldsWithinTheBound)
{
    const BusVero vero;
    if (vero.indirizzo().isEmpty())
        SALTA_SENZA_PARTE("dbus-daemon") << "dbus-daemon is part of tools/setup-debian.sh";
    const BusMuto muto;
    const BusMuto soloAutenticazione(true);
    ASSERT_FALSE(muto.indirizzo().isEmpty());
    QTemporaryDir vuota;
    const struct
    {
        const char *nome;
        QByteArray indirizzo;
        BusSessione::Stato stato;
    } casi[] = {
        {"no address", "", BusSessione::Stato::Assente},
        {"no bus, said", "disabled:", BusSessione::Stato::Assente},
        {"a socket nobody listens on", "unix:path=" + QFile::encodeName(vuota.filePath("bus")),
         BusSessione::Stato::Assente},
        {"an address of another kind", "tcp:host=localhost,port=1", BusSessione::Stato::NonVerificabile},
        {"a bus that answers", vero.indirizzo(), BusSessione::Stato::Risponde},
        {"the same, escaped, after another kind",
         "tcp:host=localhost,port=1;" + QByteArray(vero.indirizzo()).replace("/", "%2f"),
         BusSessione::Stato::Risponde},
        {"a bus that never answers", muto.indirizzo(), BusSessione::Stato::NonRisponde},
        {"a bus that answers the first line only", soloAutenticazione.indirizzo(),
         BusSessione::Stato::NonRisponde},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        QElapsedTimer tempo;
        tempo.start();
        // A bus that answers is given what only a hung one reaches, a silent one the program's bound.
        const bool silenzio = c.stato == BusSessione::Stato::NonRisponde;
        EXPECT_EQ(BusSessione::verifica(c.indirizzo, silenzio ? BusSessione::LimiteRisposta : LimiteAttesa),
                  c.stato);
        EXPECT_LT(tempo.elapsed(), 20000);
    }

    // An accessibility service that takes its name and then says nothing: the bus answers, the
    // service is told apart.
    const AccessibilitaMuta accessibilita(vero.percorso());
    ASSERT_TRUE(accessibilita.pronto());
    EXPECT_EQ(BusSessione::verifica(vero.indirizzo()), BusSessione::Stato::AccessibilitaMuta);
}

// A desktop whose session bus answers and offers no keyring: the keyring's job, on its own thread,
// comes back well within the bound with its reason, for a write and for a read.
TEST(PortachiaviQtKeychain, ABusWithNoKeyringIsToldAtOnce)
{
    const BusVero vero;
    if (vero.indirizzo().isEmpty())
        SALTA_SENZA_PARTE("dbus-daemon") << "dbus-daemon is part of tools/setup-debian.sh";
    const QByteArray busDelTest = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", vero.indirizzo());
    const auto ripristina = qScopeGuard([&] { qputenv("DBUS_SESSION_BUS_ADDRESS", busDelTest); });
    PortachiaviQtKeychain portachiavi;
    const QString servizio = QStringLiteral("Corvalindo prova");
    const QString voce = QStringLiteral("Password");
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_FALSE(portachiavi.scrivi(servizio, voce, QStringLiteral("segreta")));
    EXPECT_EQ(portachiavi.motivoRifiuto(), QStringLiteral("il desktop non offre un portachiavi."));
    EXPECT_FALSE(portachiavi.leggi(servizio, voce).has_value());
    EXPECT_EQ(portachiavi.motivoRifiuto(), QStringLiteral("il desktop non offre un portachiavi."));
    EXPECT_LT(tempo.elapsed(), 20000);
}
