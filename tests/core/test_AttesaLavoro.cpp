#include "core/AttesaLavoro.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// A clock whose time passes as the test says, read from any thread.
class OrologioManuale : public Orologio
{
public:
    milliseconds adesso() const override { return milliseconds(m_ora.load()); }
    void avanza(milliseconds quanto) { m_ora += quanto.count(); }

private:
    std::atomic<milliseconds::rep> m_ora{5000};
};

// What work does at a moment of the wait, counted from its start.
struct Evento
{
    enum Cosa { Segno, DomandaAperta, DomandaChiusa, Fine, Stop };
    int momento;
    Cosa cosa;
};

struct Caso
{
    const char *nome;
    LimitiAttesa limiti;
    std::vector<Evento> eventi;
    FineAttesa attesa;
    int finitaA; // the moment the wait ended
};

// Each turn of the wait moves the clock on by a tenth of a second and does what falls then: the wait
// is judged on the work's time alone, however slow the machine.
struct Copione
{
    OrologioManuale orologio;
    SegniLavoro segni{orologio};
    std::vector<Evento> eventi;
    int momento = 0;

    bool turno()
    {
        orologio.avanza(100ms);
        momento += 100;
        bool avanti = true;
        for (const Evento &e : eventi) {
            if (e.momento != momento)
                continue;
            switch (e.cosa) {
            case Evento::Segno: segni.segno(); break;
            case Evento::DomandaAperta: segni.domandaAperta = true; break;
            case Evento::DomandaChiusa: segni.domandaAperta = false; break;
            case Evento::Fine: segni.concludi(); break;
            case Evento::Stop: avanti = false; break;
            }
        }
        return avanti;
    }
};

const Caso Casi[] = {
    {"no sign ever: the first sign's bound, whole", {500ms, 1000ms}, {}, FineAttesa::Silenzio, 1000},
    {"silent after a sign", {500ms, 1000ms}, {{200, Evento::Segno}}, FineAttesa::Silenzio, 700},
    {"each sign puts the end off",
     {500ms, 1000ms},
     {{200, Evento::Segno}, {600, Evento::Segno}, {1000, Evento::Segno}},
     FineAttesa::Silenzio,
     1500},
    {"a question to the user holds the bound, counted anew from its end",
     {500ms, 1000ms},
     {{100, Evento::Segno}, {300, Evento::DomandaAperta}, {2300, Evento::DomandaChiusa}},
     FineAttesa::Silenzio,
     2800},
    {"a question before the first sign holds that bound too",
     {500ms, 1000ms},
     {{100, Evento::DomandaAperta}, {2000, Evento::DomandaChiusa}},
     FineAttesa::Silenzio,
     3000},
    {"work that ends", {500ms, 1000ms}, {{100, Evento::Segno}, {400, Evento::Fine}}, FineAttesa::Finito, 400},
    {"work that ends as it keeps silent past the bound",
     {500ms, 1000ms},
     {{100, Evento::Segno}, {600, Evento::Fine}},
     FineAttesa::Finito,
     600},
    {"the waiter's turn ends it", {500ms, 1000ms}, {{300, Evento::Stop}}, FineAttesa::Interrotta, 300},
};

void verifica(const Caso &caso, bool suAltroThread)
{
    SCOPED_TRACE(caso.nome);
    Copione copione;
    copione.eventi = caso.eventi;
    Attesa attesa(caso.limiti);
    attesa.turno = [&copione](bool) { return copione.turno(); };
    FineAttesa fine{};
    if (suAltroThread)
        std::thread([&] { fine = attendiLavoro(copione.segni, attesa); }).join();
    else
        fine = attendiLavoro(copione.segni, attesa);
    EXPECT_EQ(int(fine), int(caso.attesa));
    EXPECT_EQ(copione.momento, caso.finitaA);
}

} // namespace

// The wait ends once the work has ended, or has kept silent past its bound since its last sign (past
// the first sign's bound where it gave none), a question of the work's to the user holding every
// bound; or where the waiter's own turn ends it. On the window thread and on any other alike.
TEST(AttesaLavoro, EndsAtTheWorksEndOrItsSilencePastTheBound)
{
    for (const bool suAltroThread : {false, true}) {
        SCOPED_TRACE(suAltroThread ? "another thread" : "the window thread");
        for (const Caso &caso : Casi)
            verifica(caso, suAltroThread);
    }
}

// On the window thread the events go on meanwhile: the work's answer, posted there, is handled before
// the wait ends, and so is a timer of the window thread's own.
TEST(AttesaLavoro, TheWindowThreadHandlesItsEventsMeanwhile)
{
    auto segni = std::make_shared<SegniLavoro>();
    auto risposta = std::make_shared<int>(0);
    int battiti = 0;
    QTimer battito;
    QObject::connect(&battito, &QTimer::timeout, [&battiti] { ++battiti; });
    battito.start(1);
    std::thread([segni, risposta] {
        segni->segno();
        // The answer is kept on the window thread, and the work ends there.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [segni, risposta] {
                *risposta = 42;
                segni->concludi();
            },
            Qt::QueuedConnection);
    }).detach();
    EXPECT_EQ(int(attendiLavoro(*segni, Attesa({1min, 1min}))), int(FineAttesa::Finito));
    EXPECT_EQ(*risposta, 42);
    EXPECT_GT(battiti, 0);
}

namespace {

// Every event loop of the window thread is told to end, as the program's end tells them; the next test
// may run loops again.
class FineDelProgramma
{
public:
    ~FineDelProgramma()
    {
        // The application's own loop, run to its end, lets new loops run.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        QCoreApplication::exec();
    }
    static void adesso() { QCoreApplication::exit(0); }
};

} // namespace

// The program ends while the window thread waits: work that must not be left half done is waited for
// all the same, within its bounds, and its end is seen; other waits end at once.
TEST(AttesaLavoro, AnEndOfTheProgramEndsTheWaitOnlyWhereTheWorkMayBeLeft)
{
    for (const bool oltreLaFine : {true, false}) {
        SCOPED_TRACE(oltreLaFine ? "work waited for past the end" : "work left");
        const FineDelProgramma fine;
        auto segni = std::make_shared<SegniLavoro>();
        auto liberata = std::make_shared<std::atomic<bool>>(false);
        std::thread lavoro([segni, liberata] {
            segni->segno();
            liberata->wait(false);
            segni->concludi();
        });
        Attesa attesa({1min, 1min});
        attesa.oltreLaFine = oltreLaFine;
        bool detta = false;
        // The work ends only once the end has been told and the wait has gone on without it.
        attesa.turno = [&](bool conEventi) {
            if (!detta) {
                detta = true;
                FineDelProgramma::adesso();
            } else if (!conEventi) {
                *liberata = true;
                liberata->notify_one();
            }
            return true;
        };
        const FineAttesa esito = attendiLavoro(*segni, attesa);
        *liberata = true;
        liberata->notify_one();
        lavoro.join();
        EXPECT_EQ(int(esito), int(oltreLaFine ? FineAttesa::Finito : FineAttesa::Uscita));
    }
}

// The program ends as the work puts a question to the user, which the window thread, waiting on without
// its events, can no longer show: the question holds no bound then, and the wait ends at the work's
// silence rather than never.
TEST(AttesaLavoro, AQuestionThatCanNoLongerShowHoldsNoBoundOnceTheProgramEnds)
{
    const FineDelProgramma fine;
    Copione copione;
    // Past every bound the wait could have: the waiter gives up, and the test says so.
    copione.eventi = {{100, Evento::DomandaAperta}, {10000, Evento::Stop}};
    Attesa attesa({500ms, 1000ms});
    attesa.oltreLaFine = true;
    bool detta = false;
    attesa.turno = [&](bool) {
        if (!std::exchange(detta, true))
            FineDelProgramma::adesso();
        return copione.turno();
    };
    EXPECT_EQ(int(attendiLavoro(copione.segni, attesa)), int(FineAttesa::Silenzio));
    // The silence counts from the first turn without events, the question gone with them.
    EXPECT_EQ(copione.momento, 1200);
}
