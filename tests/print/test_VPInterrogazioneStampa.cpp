#include "support/IndirizzoSistemaStampa.h"
#include "support/LimiteAttesa.h"
#include "support/SistemaStampaMuto.h"
#include "support/SistemaStampaProva.h"
#include "support/StampaQt.h"

#include "print/document/VPDocumento.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPSistemaStampa.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

// The program asks the printing system in one place, within a bound: a system that takes the
// connection and never answers is told as one that does not answer once the bound has passed, never
// after the minute and more the printing library waits; one that is not there at all (no socket, a
// socket nobody listens on, a port that refuses the connection) is told as such, at once, and a
// listener whose queue is full, which fails as fast, as one that does not answer.

namespace {

using namespace std::chrono_literals;

// Far beyond the bound of a few seconds the question has, however loaded the machine; far below
// the minute the printing library waits on a system that does not answer.
constexpr auto OltreIlLimite = 30s;

const QString NonRisponde = QStringLiteral("Il sistema di stampa non risponde.");
const QString Nessuno = QStringLiteral("Nessun sistema di stampa è in funzione su questo computer.");

// What the user sees while the program asks: the windows repaint, the pointer is the wait cursor.
class Osservatore : public QWidget
{
public:
    Osservatore()
    {
        resize(100, 100);
        show();
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            ++m_battiti;
            if (const QCursor *c = QGuiApplication::overrideCursor(); c && c->shape() == Qt::WaitCursor)
                m_attesaMostrata = true;
            m_dipinto = false;
            update();
        });
        m_timer.start(50);
    }
    bool ridipintoDurante() const { return m_ridipinti > 0; }
    bool attesaMostrata() const { return m_attesaMostrata; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_battiti > 0 && !m_dipinto)
            ++m_ridipinti;
        m_dipinto = true;
    }

private:
    QTimer m_timer;
    int m_battiti = 0, m_ridipinti = 0;
    bool m_dipinto = false, m_attesaMostrata = false;
};

struct Caso
{
    const char *nome;
    // Nothing there at all: the printing library is told at once, so Qt's printer would not wait.
    bool assente;
    // The question waits its bound: the connection is taken and nothing answers.
    bool attende;
    // Points the process at a printing system that does not answer for the object's life; empty for
    // the tests' own address, which nobody listens to.
    std::function<std::shared_ptr<void>()> muto;
};

template <class T>
std::shared_ptr<void> tenuto(std::unique_ptr<T> oggetto)
{
    return std::shared_ptr<void>(std::move(oggetto));
}

// Where a scheduler that crashed leaves its socket: the file is there, nobody listens on it.
class PresaAbbandonata
{
public:
    PresaAbbandonata()
    {
        const QByteArray percorso = QFile::encodeName(m_cartella.filePath(QStringLiteral("cups.sock")));
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const int presa = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_cartella.isValid() && presa >= 0 && size_t(percorso.size()) < sizeof(a.sun_path)) {
            std::memcpy(a.sun_path, percorso.constData(), size_t(percorso.size()));
            if (::bind(presa, reinterpret_cast<sockaddr *>(&a), sizeof(a)) == 0 && ::listen(presa, 1) == 0)
                m_indirizzo.emplace(percorso);
        }
        if (presa >= 0)
            ::close(presa);
    }
    bool pronta() const
    {
        return m_indirizzo.has_value() && QFileInfo::exists(m_cartella.filePath(QStringLiteral("cups.sock")));
    }

private:
    QTemporaryDir m_cartella;
    std::optional<IndirizzoSistemaStampa> m_indirizzo;
};

// A listener that takes no connection: its queue is full, so the next connection fails at once as
// it does where nobody listens. That is a scheduler that hangs, not one that is gone.
class PresaPiena
{
public:
    PresaPiena()
    {
        const QByteArray percorso = QFile::encodeName(m_cartella.filePath(QStringLiteral("cups.sock")));
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        m_presa = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (!m_cartella.isValid() || m_presa < 0 || size_t(percorso.size()) >= sizeof(a.sun_path))
            return;
        std::memcpy(a.sun_path, percorso.constData(), size_t(percorso.size()));
        if (::bind(m_presa, reinterpret_cast<sockaddr *>(&a), sizeof(a)) != 0 || ::listen(m_presa, 0) != 0)
            return;
        // Connections queue until the kernel takes no more.
        for (int i = 0; i < 64; ++i) {
            const int c = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (c < 0)
                return;
            m_attese.push_back(c);
            if (::connect(c, reinterpret_cast<sockaddr *>(&a), sizeof(a)) != 0) {
                if (errno == EAGAIN)
                    m_indirizzo.emplace(percorso);
                return;
            }
        }
    }
    ~PresaPiena()
    {
        m_indirizzo.reset();
        for (const int c : m_attese)
            ::close(c);
        if (m_presa >= 0)
            ::close(m_presa);
    }
    PresaPiena(const PresaPiena &) = delete;
    PresaPiena &operator=(const PresaPiena &) = delete;
    bool pronta() const { return m_indirizzo.has_value(); }

private:
    QTemporaryDir m_cartella;
    int m_presa = -1;
    std::vector<int> m_attese;
    std::optional<IndirizzoSistemaStampa> m_indirizzo;
};

// A port of the loopback nobody listens on: bound a moment ago and let go, it refuses every
// connection.
class PortaRifiutata
{
public:
    PortaRifiutata()
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t lunghezza = sizeof(a);
        const int presa = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (presa >= 0 && ::bind(presa, reinterpret_cast<sockaddr *>(&a), sizeof(a)) == 0 &&
            ::getsockname(presa, reinterpret_cast<sockaddr *>(&a), &lunghezza) == 0)
            m_indirizzo.emplace("127.0.0.1:" + QByteArray::number(ntohs(a.sin_port)));
        if (presa >= 0)
            ::close(presa);
    }
    bool pronta() const { return m_indirizzo.has_value(); }

private:
    std::optional<IndirizzoSistemaStampa> m_indirizzo;
};

template <class T>
std::shared_ptr<void> pronto(const char *cosa)
{
    auto p = std::make_unique<T>();
    EXPECT_TRUE(p->pronta()) << "no " << cosa;
    return tenuto(std::move(p));
}

} // namespace

TEST(VPInterrogazioneStampa, ASystemThatDoesNotAnswerIsToldWithinTheBoundWhileTheWindowsRepaint)
{
    const Caso casi[] = {
        {"nobody listening", true, false, {}},
        {"a socket file nobody listens on", true, false,
         [] { return pronto<PresaAbbandonata>("abandoned socket"); }},
        {"a port that refuses the connection", true, false,
         [] { return pronto<PortaRifiutata>("refused port"); }},
        {"a listener whose queue is full", false, false, [] { return pronto<PresaPiena>("full listener"); }},
        {"silent local socket", false, true,
         [] {
             auto m = std::make_unique<SistemaStampaMuto>(SistemaStampaMuto::Dove::Presa);
             EXPECT_TRUE(m->inAscolto()) << m->motivo().toStdString();
             return tenuto(std::move(m));
         }},
        {"silent port", false, true,
         [] {
             auto m = std::make_unique<SistemaStampaMuto>(SistemaStampaMuto::Dove::Porta);
             EXPECT_TRUE(m->inAscolto()) << m->motivo().toStdString();
             return tenuto(std::move(m));
         }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const std::shared_ptr<void> muto = c.muto ? c.muto() : nullptr;
        Osservatore finestra;
        QElapsedTimer tempo;
        tempo.start();
        EXPECT_FALSE(VPInterrogazioneStampa::interroga());
        EXPECT_LT(tempo.elapsed(), std::chrono::milliseconds(OltreIlLimite).count());
        EXPECT_FALSE(VPInterrogazioneStampa::risposta().risponde);
        EXPECT_EQ(VPInterrogazioneStampa::risposta().assente, c.assente);
        EXPECT_EQ(VPInterrogazioneStampa::qtNonAttende(), c.assente);
        EXPECT_TRUE(VPInterrogazioneStampa::risposta().stampanti.isEmpty());
        // Nobody there is told as such, at once; a system that takes the connection, as one that
        // does not answer.
        EXPECT_EQ(VPSistemaStampa::stampanteMancante(QStringLiteral("Ufficio")),
                  c.assente ? Nessuno : NonRisponde);
        if (c.attende) {
            // Only a wait that lasts shows anything: what takes no connection is told at once.
            EXPECT_TRUE(finestra.attesaMostrata());
            EXPECT_TRUE(finestra.ridipintoDurante());
        }
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

// A scheduler that hangs takes the connection and answers nothing: told within the bound; once it
// runs again, the next question has its printers, its default one and that one's paper, which a
// new document takes.
TEST(VPInterrogazioneStampa, AHungSchedulerIsToldWithinTheBoundAndAnswersOnceItRunsAgain)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio")));
    ASSERT_TRUE(cups.aggiungiCodaConCarte(QStringLiteral("Lettere"), {SistemaStampaProva::Letter}, true));
    ASSERT_TRUE(cups.blocca());
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_FALSE(VPInterrogazioneStampa::interroga());
    EXPECT_LT(tempo.elapsed(), std::chrono::milliseconds(OltreIlLimite).count());
    EXPECT_EQ(VPSistemaStampa::sistemaMuto(), NonRisponde);
    EXPECT_FALSE(VPInterrogazioneStampa::qtNonAttende()) << "Qt's printer would wait on it";
    EXPECT_FALSE(VPInterrogazioneStampa::haRisposto());
    {
        const VPDocumento nuovo;
        EXPECT_EQ(nuovo.Device(), QString()) << "no default printer is known yet";
        EXPECT_EQ(nuovo.PaperSize(), int(QPageSize::A4));
    }

    ASSERT_TRUE(cups.ripartiDaBlocco());
    ASSERT_TRUE(VPInterrogazioneStampa::interroga());
    EXPECT_TRUE(VPInterrogazioneStampa::haRisposto());
    const VPRispostaStampa &r = VPInterrogazioneStampa::risposta();
    EXPECT_EQ(r.stampanti, (QStringList{QStringLiteral("Lettere"), QStringLiteral("Ufficio")}));
    EXPECT_EQ(r.predefinita, QStringLiteral("Lettere"));
    EXPECT_EQ(r.cartaPredefinita, int(QPageSize::Letter));
    EXPECT_EQ(VPSistemaStampa::sistemaMuto(), QString());
    EXPECT_EQ(VPSistemaStampa::stampanteMancante(QStringLiteral("Sparita")),
              QStringLiteral("La stampante <Sparita> non è installata."));
    const VPDocumento nuovo;
    EXPECT_EQ(nuovo.Device(), QStringLiteral("Lettere"));
    EXPECT_EQ(nuovo.PaperSize(), int(QPageSize::Letter));
}

// The start-up's question never waits: it returns at once, the windows go on, and its answer is
// taken when it comes, running what waits for the first answer then, once.
TEST(VPInterrogazioneStampa, TheStartUpsQuestionNeverWaitsAndItsAnswerComesLater)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio"), true));
    int prime = 0;
    VPInterrogazioneStampa::allaPrimaRisposta([&prime] { ++prime; });
    ASSERT_TRUE(cups.blocca());
    QElapsedTimer tempo;
    tempo.start();
    VPInterrogazioneStampa::interrogaInSottofondo();
    // Well below the three seconds a question may wait.
    EXPECT_LT(tempo.elapsed(), 2000) << "the start-up waited for the printing system";
    EXPECT_EQ(prime, 0);
    ASSERT_TRUE(cups.ripartiDaBlocco());
    VPInterrogazioneStampa::interrogaInSottofondo();
    QEventLoop attesa;
    QTimer guardia;
    QObject::connect(&guardia, &QTimer::timeout, &attesa, [&] {
        if (VPInterrogazioneStampa::haRisposto())
            attesa.quit();
    });
    guardia.start(10);
    QTimer::singleShot(LimiteAttesa, &attesa, &QEventLoop::quit);
    attesa.exec();
    ASSERT_TRUE(VPInterrogazioneStampa::haRisposto()) << "no answer came";
    EXPECT_EQ(VPInterrogazioneStampa::risposta().predefinita, QStringLiteral("Ufficio"));
    EXPECT_EQ(prime, 1);
    ASSERT_TRUE(VPInterrogazioneStampa::interroga());
    int dopo = 0;
    VPInterrogazioneStampa::allaPrimaRisposta([&dopo] { ++dopo; });
    EXPECT_EQ(prime, 1);
    EXPECT_EQ(dopo, 1) << "registered after the first answer, run at once";
}
