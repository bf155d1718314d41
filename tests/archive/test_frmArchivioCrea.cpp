#include "ArchivioProva.h"

#include "archive/forms/frmArchivioCrea.h"
#include "archive/forms/frmArchivioCreaAnalisi.h"
#include "core/avvio/ControlliAvvio.h"
#include "support/AvanzamentoSubito.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QProgressBar>
#include <QScopeGuard>

#include <chrono>
#include <functional>
#include <memory>

namespace {

using namespace std::chrono_literals;

// A clock whose time moves on by the same step at each reading: none, and time stands still.
class OrologioAPassi : public Orologio
{
public:
    explicit OrologioAPassi(std::chrono::milliseconds passo) : m_passo(passo) {}
    std::chrono::milliseconds adesso() const override { return m_ora += m_passo; }

private:
    std::chrono::milliseconds m_passo;
    mutable std::chrono::milliseconds m_ora{1000};
};

// How often events are let through: an event of its own, posted again each time it arrives,
// arrives once at each pass over the queue.
class ContaPompe : public QObject
{
public:
    ContaPompe() { QCoreApplication::postEvent(this, new QEvent(tipo())); }
    int volte = 0;

protected:
    bool event(QEvent *evento) override
    {
        if (evento->type() != tipo())
            return QObject::event(evento);
        ++volte;
        QCoreApplication::postEvent(this, new QEvent(tipo()));
        return true;
    }

private:
    static QEvent::Type tipo()
    {
        static const auto t = QEvent::Type(QEvent::registerEventType());
        return t;
    }
};

// The paints of a widget and the values its bar took.
class ContaDisegni : public QObject
{
public:
    explicit ContaDisegni(QProgressBar &barra)
    {
        barra.installEventFilter(this);
        connect(&barra, &QProgressBar::valueChanged, this, [this](int v) { valori << v; });
    }
    int disegni = 0;
    QList<int> valori;

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint)
            ++disegni;
        return false;
    }
};

constexpr int Estrazioni = 20'000;
// The rebuild reports every hundred draws, and three times more while it writes the tables.
constexpr int Resoconti = Estrazioni / 100 + 3;

class RicostruzioneConFinestra : public CartellaArchivio
{
protected:
    void SetUp() override
    {
        CartellaArchivio::SetUp();
        gArchivioFiltroDa = 0;
        gArchivioFiltroA = 0;
        std::vector<RecordEstrazione> v;
        const QDate primo(2024, 1, 1);
        for (int k = 1; k <= Estrazioni; ++k) {
            const QDate giorno = primo.addDays(k - 1);
            v.push_back(estrazione(k, giorno.day(), giorno.month(), giorno.year(), {k % 20 + 1, 2, 3}, 4));
        }
        scriviArchivio(v);
    }

    struct Conteggi
    {
        int disegni = 0;
        int pompe = 0;
        QList<int> valori;
        int massimo = 0;
        std::chrono::milliseconds durata{0};
    };

    // Rebuilds the statistics in the window, its bar watched from when it shows.
    Conteggi ricostruisci(frmArchivioCrea &crea)
    {
        auto *barra = crea.findChild<QProgressBar *>(QStringLiteral("Status"));
        EXPECT_NE(barra, nullptr);
        ContaDisegni disegni(*barra);
        ContaPompe pompe;
        QElapsedTimer durata;
        durata.start();
        EXPECT_TRUE(crea.RunMe());
        Conteggi c{disegni.disegni, pompe.volte, disegni.valori, barra->maximum(),
                   std::chrono::milliseconds(durata.elapsed())};
        EXPECT_TRUE(StatisticheComplete(gArchivioPath));
        return c;
    }

    // The window shows from the work's first step.
    AvanzamentoSubito subito;
};

} // namespace

// The rebuild's window shows its progress as time passes, not as the draws go by: while no time
// passes it paints its bar once, when it comes on the screen, and lets the events through once,
// whatever number of draws the rebuild reports; when a second passes between the clock's readings,
// each report is shown, to the last.
TEST_F(RicostruzioneConFinestra, ItsWindowDrawsAndLetsEventsThroughByTheClockNotByTheDraws)
{
    {
        const OrologioAPassi fermo(0ms);
        frmArchivioCrea crea(nullptr, fermo);
        const Conteggi c = ricostruisci(crea);
        EXPECT_LE(c.disegni, 2) << "the bar painted over a rebuild of " << Estrazioni
                                << " draws, no time passing";
        EXPECT_LE(c.pompe, 2) << "events let through over the same rebuild";
        EXPECT_TRUE(c.valori.isEmpty()) << "the bar moved on, no time passing";
    }
    {
        const OrologioAPassi veloce(1000ms);
        frmArchivioCrea crea(nullptr, veloce);
        const Conteggi c = ricostruisci(crea);
        EXPECT_GE(c.valori.size(), Resoconti - 2) << "each report a second apart is shown";
        ASSERT_FALSE(c.valori.isEmpty());
        EXPECT_EQ(c.valori.back(), c.massimo) << "the last report is the whole work";
        EXPECT_EQ(c.massimo, Estrazioni + 200);
        EXPECT_GE(c.pompe, Resoconti - 2);
    }
}

// With the machine's clock, as the program runs it: the bar is painted no more often than every
// 100 ms of the rebuild and the events get through no more often than every 30 ms, however fast or
// slow this machine runs the rebuild.
TEST_F(RicostruzioneConFinestra, ItsWindowKeepsToTheProgramsPaceOnTheMachinesClock)
{
    frmArchivioCrea crea;
    const Conteggi c = ricostruisci(crea);
    const auto durata = int(c.durata.count());
    // Once on coming on the screen, and at most once in each 100 ms (30 ms) of the rebuild.
    EXPECT_LE(c.disegni, 2 + durata / 100 + 1) << "the bar painted in a rebuild of " << durata << " ms";
    EXPECT_LE(c.pompe, durata / 30 + 2) << "events let through in a rebuild of " << durata << " ms";
}

// The wait windows of the archive are wide enough for the title bar to show their whole title, in
// the title bar's font (the common window systems draw it bold), at the desktops' usual types, and
// still fit the smallest screen with a frame.
TEST(FinestreAttesaArchivio, AreWideEnoughForTheirWholeTitle)
{
    struct Caso
    {
        const char *titolo;
        std::function<std::unique_ptr<QWidget>()> crea;
    };
    const Caso casi[] = {
        {"A T T E N D E R E !  Allineamento archivi in corso...",
         [] { return std::make_unique<frmArchivioCrea>(); }},
        {"A T T E N D E R E !  Analisi in corso...",
         [] { return std::make_unique<frmArchivioCreaAnalisi>(); }},
    };
    const QFont prima = QApplication::font();
    const auto ripristina = qScopeGuard([prima] { QApplication::setFont(prima); });
    for (const int punti : {9, 10, 12}) {
        QFont carattere = prima;
        carattere.setPointSize(punti);
        QApplication::setFont(carattere);
        for (const Caso &caso : casi) {
            const std::unique_ptr<QWidget> finestra = caso.crea();
            EXPECT_EQ(finestra->windowTitle(), QString::fromLatin1(caso.titolo));
            QFont barra = QApplication::font("QTitleBar");
            barra.setBold(true);
            const int titolo = QFontMetrics(barra).horizontalAdvance(QString::fromLatin1(caso.titolo));
            // The width it takes when it shows.
            const int larghezza = finestra->sizeHint().expandedTo(finestra->minimumSize()).width();
            EXPECT_GE(larghezza, titolo) << caso.titolo << " at " << punti << " points";
            EXPECT_LE(larghezza + 10, 800) << caso.titolo << " at " << punti << " points";
        }
    }
}
