#include "support/IndirizzoSistemaStampa.h"
#include "support/LimiteAttesa.h"
#include "support/LimiteSistemaStampa.h"
#include "support/SistemaStampaMuto.h"
#include "support/SistemaStampaProva.h"
#include "support/SistemaStampaSpezzato.h"
#include "support/StampaQt.h"

#include "print/document/VPDocumento.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPSistemaStampa.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPageSize>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

// The program asks the printing system in one place, within a bound: a system that takes the
// connection and never answers is told as one that does not answer once the bound has passed, never
// after the minute and more the printing library waits; one that is not there at all (no socket, a
// socket nobody listens on, a port that refuses the connection) is told as such, at once, and a
// listener whose queue is full, which fails as fast, as one that does not answer.

namespace {

using namespace std::chrono_literals;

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

template <class T>
std::shared_ptr<void> tenuto(std::unique_ptr<T> oggetto)
{
    return std::shared_ptr<void>(std::move(oggetto));
}

struct Caso
{
    const char *nome;
    // Nothing there at all: the printing library is told at once, so Qt's printer would not wait.
    bool assente;
    // Whether the question waits its bound out; else the system is told at once.
    bool attende;
    // Makes the printing system not answer for the object's life; empty where nothing answers at
    // the tests' own address, which nobody listens to.
    std::function<std::shared_ptr<void>()> muto;
};

std::function<std::shared_ptr<void>()> muto(SistemaStampaMuto::Dove dove)
{
    return [dove] {
        auto m = std::make_unique<SistemaStampaMuto>(dove);
        EXPECT_TRUE(m->inAscolto()) << m->motivo().toStdString();
        return tenuto(std::move(m));
    };
}

} // namespace

TEST(VPInterrogazioneStampa, ASystemThatDoesNotAnswerIsToldWithinTheBoundWhileTheWindowsRepaint)
{
    using Dove = SistemaStampaMuto::Dove;
    const Caso casi[] = {
        {"nobody listening", true, false, {}},
        {"a socket file nobody listens on", true, false, muto(Dove::PresaAbbandonata)},
        {"a port that refuses the connection", true, false, muto(Dove::PortaRifiutata)},
        {"silent local socket", false, true, muto(Dove::Presa)},
        {"silent port", false, true, muto(Dove::Porta)},
        // A scheduler that stopped taking connections: the library is refused at once, as where
        // nobody listens, but Qt's printer would wait on it.
        {"listener whose queue is full", false, false, muto(Dove::PresaPiena)},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const std::shared_ptr<void> muto = c.muto ? c.muto() : nullptr;
        Osservatore finestra;
        QElapsedTimer tempo;
        tempo.start();
        EXPECT_FALSE(VPInterrogazioneStampa::interroga());
        if (c.attende) {
            EXPECT_TRUE(alLimiteDelSistemaStampa(tempo.elapsed()));
        } else {
            // Well before the three seconds the program waits at most.
            EXPECT_LT(tempo.elapsed(), 2000) << "waited on a refusal";
        }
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
    // As at the program's start, whatever the tests before this one were told.
    VPInterrogazioneStampa::dimenticaRisposte();
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio")));
    ASSERT_TRUE(cups.aggiungiCodaConCarte(QStringLiteral("Lettere"), {SistemaStampaProva::Letter}, true));
    ASSERT_TRUE(cups.blocca());
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_FALSE(VPInterrogazioneStampa::interroga());
    EXPECT_TRUE(alLimiteDelSistemaStampa(tempo.elapsed()));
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

// A scheduler on a loaded machine writes the head of an answer and, a while after, its body: that is
// an answer all the same, with the printers, the default one and its paper, not a system that does
// not answer, nor one that has no default printer.
TEST(VPInterrogazioneStampa, AnAnswerWhoseBodyComesAWhileAfterItsHeadIsAnAnswer)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio")));
    ASSERT_TRUE(cups.aggiungiCodaConCarte(QStringLiteral("Lettere"), {SistemaStampaProva::Letter}, true));
    const SistemaStampaSpezzato spezzato(cups.indirizzo(), 200ms);
    ASSERT_TRUE(spezzato.inAscolto()) << spezzato.motivo().toStdString();
    ASSERT_TRUE(VPInterrogazioneStampa::interroga());
    const VPRispostaStampa &r = VPInterrogazioneStampa::risposta();
    EXPECT_EQ(r.stampanti, (QStringList{QStringLiteral("Lettere"), QStringLiteral("Ufficio")}));
    EXPECT_EQ(r.predefinita, QStringLiteral("Lettere"));
    EXPECT_EQ(r.cartaPredefinita, int(QPageSize::Letter));
}

// The start-up's question never waits: it returns at once, the windows go on, and its answer is
// taken when it comes, running what waits for the first answer then, once.
TEST(VPInterrogazioneStampa, TheStartUpsQuestionNeverWaitsAndItsAnswerComesLater)
{
    VPInterrogazioneStampa::dimenticaRisposte();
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
    EXPECT_EQ(VPInterrogazioneStampa::risposta().stampanti, QStringList{QStringLiteral("Ufficio")});
    EXPECT_EQ(VPInterrogazioneStampa::risposta().predefinita, QStringLiteral("Ufficio"));
    EXPECT_EQ(prime, 1);
    ASSERT_TRUE(VPInterrogazioneStampa::interroga());
    int dopo = 0;
    VPInterrogazioneStampa::allaPrimaRisposta([&dopo] { ++dopo; });
    EXPECT_EQ(prime, 1);
    EXPECT_EQ(dopo, 1) << "registered after the first answer, run at once";
}

// The tests that need a system that has never answered forget what the tests before them were told:
// the next answer is the first again, and runs what waits for the first.
TEST(VPInterrogazioneStampa, OnceTheAnswersAreForgottenTheNextAnswerIsTheFirst)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio"), true));
    ASSERT_TRUE(VPInterrogazioneStampa::interroga());
    VPInterrogazioneStampa::dimenticaRisposte();
    EXPECT_FALSE(VPInterrogazioneStampa::haRisposto());
    EXPECT_FALSE(VPInterrogazioneStampa::risposta().risponde);
    EXPECT_TRUE(VPInterrogazioneStampa::risposta().stampanti.isEmpty());
    int prime = 0;
    VPInterrogazioneStampa::allaPrimaRisposta([&prime] { ++prime; });
    EXPECT_EQ(prime, 0);
    ASSERT_TRUE(VPInterrogazioneStampa::interroga());
    EXPECT_TRUE(VPInterrogazioneStampa::haRisposto());
    EXPECT_EQ(VPInterrogazioneStampa::risposta().stampanti, QStringList{QStringLiteral("Ufficio")});
    EXPECT_EQ(prime, 1);
}

// An older question's non-answer comes after a newer question's answer: the newer answer stays, its
// printers listed and a new report on the default one, rather than lists gone empty and prints
// refused until the system is asked again.
TEST(VPInterrogazioneStampa, ALateAnswerDoesNotReplaceANewerOne)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio"), true));
    std::optional<SistemaStampaMuto> muto(std::in_place);
    ASSERT_TRUE(muto->inAscolto()) << muto->motivo().toStdString();
    bool nuovaRisposta = false;
    QTimer vigilanza;
    // Once the older question waits on the silent system, a newer one asks the test's own, and has
    // its answer; only then does the older question's connection end, its non-answer coming late.
    QObject::connect(&vigilanza, &QTimer::timeout, [&] {
        if (!muto->chiamato())
            return;
        vigilanza.stop();
        {
            const IndirizzoSistemaStampa altrove(cups.indirizzo());
            nuovaRisposta = VPInterrogazioneStampa::interroga(LimiteAttesa);
        }
        muto.reset();
    });
    vigilanza.start(10);
    EXPECT_FALSE(VPInterrogazioneStampa::interroga(LimiteAttesa));
    ASSERT_FALSE(muto.has_value()) << "the older question never reached the silent system";
    ASSERT_TRUE(nuovaRisposta) << "the newer question had no answer";
    const VPRispostaStampa &r = VPInterrogazioneStampa::risposta();
    EXPECT_TRUE(r.risponde);
    EXPECT_EQ(r.stampanti, QStringList{QStringLiteral("Ufficio")});
    EXPECT_EQ(r.predefinita, QStringLiteral("Ufficio"));
    EXPECT_TRUE(VPInterrogazioneStampa::haRisposto());
    EXPECT_EQ(VPDocumento().Device(), QStringLiteral("Ufficio")) << "a new report has no printer";
}

// A question to a system that takes the connection and never answers ends at its bound, and so does
// its connection: the thread that asks leaves nothing waiting on the system once the bound has
// passed, for the next question to pile up on.
TEST(VPInterrogazioneStampa, TheConnectionToASilentSystemClosesSoonAfterTheBound)
{
    for (const auto dove : {SistemaStampaMuto::Dove::Presa, SistemaStampaMuto::Dove::Porta}) {
        SCOPED_TRACE(dove == SistemaStampaMuto::Dove::Presa ? "local socket" : "port");
        SistemaStampaMuto muto(dove);
        ASSERT_TRUE(muto.inAscolto()) << muto.motivo().toStdString();
        QElapsedTimer tempo;
        tempo.start();
        EXPECT_FALSE(VPInterrogazioneStampa::interroga());
        // The three seconds of the bound, the second the library takes to give the connection up, and a
        // loaded machine's while more: nothing near the three quarters of an hour the library would
        // wait told the bound in the wrong units.
        constexpr qint64 Chiusa = 3000 + 3000;
        while (!muto.connessioniChiuse() && tempo.elapsed() < Chiusa)
            QThread::msleep(10);
        EXPECT_TRUE(muto.connessioniChiuse())
            << "a connection still open " << tempo.elapsed() << " ms after the question";
    }
}

// A print server that answers every question at once but takes long over each printer's description,
// which Qt's printer and print dialog read as they take a printer: the program's printers still come
// at once, but asked for what Qt will read (the default printer's description, and the named one's)
// the system does not answer, told within the bound. Once the descriptions come, Qt may take the
// default printer and the one named.
TEST(VPInterrogazioneStampa, ADescriptionHeldPastTheBoundIsNoAnswer)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio"), true));
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Secondo")));
    SistemaStampaSpezzato lento(cups.indirizzo(), 20s, SistemaStampaSpezzato::Pausa::SulleDescrizioni);
    ASSERT_TRUE(lento.inAscolto()) << lento.motivo().toStdString();
    const LimiteDomandeStampa limite(VPInterrogazioneStampa::Limite);
    ASSERT_TRUE(VPInterrogazioneStampa::interroga());
    EXPECT_EQ(VPInterrogazioneStampa::risposta().stampanti,
              (QStringList{QStringLiteral("Secondo"), QStringLiteral("Ufficio")}));
    EXPECT_FALSE(VPInterrogazioneStampa::qtNonAttende()) << "no description was asked for";
    for (const QStringList &stampanti : {QStringList(), QStringList{QStringLiteral("Secondo")}}) {
        SCOPED_TRACE(stampanti.join(QLatin1Char(' ')).toStdString());
        QElapsedTimer tempo;
        tempo.start();
        EXPECT_FALSE(VPInterrogazioneStampa::interrogaPerQt(stampanti));
        EXPECT_TRUE(alLimiteDelSistemaStampa(tempo.elapsed()));
        EXPECT_FALSE(VPInterrogazioneStampa::risposta().risponde);
        EXPECT_FALSE(VPInterrogazioneStampa::risposta().assente);
        EXPECT_EQ(VPSistemaStampa::testoSenzaRisposta(), NonRisponde);
    }

    lento.trattieni(false);
    ASSERT_TRUE(VPInterrogazioneStampa::interrogaPerQt({QStringLiteral("Secondo")}));
    EXPECT_EQ(VPInterrogazioneStampa::risposta().descritte,
              (QStringList{QStringLiteral("Ufficio"), QStringLiteral("Secondo")}));
    EXPECT_TRUE(VPInterrogazioneStampa::qtNonAttende({QStringLiteral("Secondo")}));
}

// Nobody at the printing system, at the tests' own address or at a port that refuses the connection,
// is no answer, least of all the first: the start-up's question and one that waits tell it, and what
// waits for the first answer waits on, until a system answers.
TEST(VPInterrogazioneStampa, NobodyThereIsNotTheFirstAnswer)
{
    int prime = 0;
    for (const bool portaRifiutata : {false, true}) {
        SCOPED_TRACE(portaRifiutata ? "a refused port" : "nobody at the tests' own address");
        std::optional<SistemaStampaMuto> porta;
        if (portaRifiutata) {
            porta.emplace(SistemaStampaMuto::Dove::PortaRifiutata);
            ASSERT_TRUE(porta->inAscolto()) << porta->motivo().toStdString();
        }
        // As at the program's start: nothing known yet, and something waiting for the first answer.
        VPInterrogazioneStampa::dimenticaRisposte();
        VPInterrogazioneStampa::allaPrimaRisposta([&prime] { ++prime; });
        VPInterrogazioneStampa::interrogaInSottofondo();
        QEventLoop attesa;
        QTimer guardia;
        QObject::connect(&guardia, &QTimer::timeout, &attesa, [&] {
            if (VPInterrogazioneStampa::risposta().assente)
                attesa.quit();
        });
        guardia.start(10);
        QTimer::singleShot(LimiteAttesa, &attesa, &QEventLoop::quit);
        attesa.exec();
        ASSERT_TRUE(VPInterrogazioneStampa::risposta().assente) << "the start-up's question was never told";
        EXPECT_FALSE(VPInterrogazioneStampa::haRisposto());
        EXPECT_FALSE(VPInterrogazioneStampa::interroga());
        EXPECT_TRUE(VPInterrogazioneStampa::risposta().assente);
        EXPECT_FALSE(VPInterrogazioneStampa::haRisposto());
        EXPECT_EQ(prime, 0);
    }
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio"), true));
    ASSERT_TRUE(VPInterrogazioneStampa::interroga());
    EXPECT_TRUE(VPInterrogazioneStampa::haRisposto());
    EXPECT_EQ(prime, 1) << "what waited for the first answer, once";
}

// A queue with no description, as a raw one that hands its jobs on untouched: Qt finds no description
// of it to read, and the system that has it has answered all the same, the default printer or one
// named, not told as one that does not answer.
TEST(VPInterrogazioneStampa, AQueueWithNoDescriptionHasAnswered)
{
    const QString grezza = QStringLiteral("Grezza");
    const QString ufficio = QStringLiteral("Ufficio");
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCodaSenzaDescrizione(grezza, true));
    ASSERT_TRUE(cups.aggiungiCoda(ufficio));
    for (const QStringList &stampanti : {QStringList(), QStringList{grezza}, QStringList{ufficio, grezza}}) {
        SCOPED_TRACE(stampanti.join(QLatin1Char(' ')).toStdString());
        EXPECT_TRUE(VPInterrogazioneStampa::interrogaPerQt(stampanti));
        const VPRispostaStampa &r = VPInterrogazioneStampa::risposta();
        EXPECT_TRUE(r.risponde);
        EXPECT_EQ(r.predefinita, grezza);
        EXPECT_TRUE(r.descritte.contains(grezza)) << r.descritte.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(VPInterrogazioneStampa::qtNonAttende(stampanti));
        EXPECT_EQ(VPSistemaStampa::sistemaMuto(), QString());
    }
}
