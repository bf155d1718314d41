#include "print/document/VPInterrogazioneStampa.h"

#include "core/AttesaLavoro.h"
#include "core/forms/PuntatoreOccupato.h"
#include "print/document/VPChiediSistemaStampa.h"
#include "print/document/VPSistemaStampa.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

// What the program knows of the printing system. Written on the window thread only: an answer
// from a thread of its own is handed over there.
struct Conoscenza
{
    VPRispostaStampa risposta;
    bool haRisposto = false;
    // Each question is numbered: an answer older than the one kept is dropped.
    unsigned domande = 0, rispostaDi = 0;
    std::vector<std::function<void()>> allaPrimaRisposta;
};

Conoscenza &conoscenza()
{
    static Conoscenza c;
    return c;
}

// Read on whatever thread asks.
std::atomic<std::chrono::milliseconds::rep> limiteInUso{VPInterrogazioneStampa::Limite.count()};

// The bound guards against a system that does not answer, so it counts from when the question's
// thread began asking, not from when the thread was made: on a loaded machine a thread may be slow to
// run at all, and that is no silence of the system. A thread that does not run is waited for no longer
// than the printing library waits.
LimitiAttesa limitiDomanda(std::chrono::milliseconds limite)
{
    return {limite, std::chrono::duration_cast<std::chrono::milliseconds>(VPSistemaStampa::AttesaLibreria)};
}

void conserva(unsigned domanda, const VPRispostaStampa &risposta)
{
    Conoscenza &c = conoscenza();
    if (domanda < c.rispostaDi)
        return;
    c.rispostaDi = domanda;
    c.risposta = risposta;
    // Nobody there tells nothing of the printers: a scheduler that is stopped for a moment has them
    // all the same, and a printer kept from before is checked only once one answers.
    if (!risposta.risponde || c.haRisposto)
        return;
    c.haRisposto = true;
    const auto azioni = std::move(c.allaPrimaRisposta);
    c.allaPrimaRisposta.clear();
    for (const auto &azione : azioni)
        azione();
}

// Asks on a thread of its own, which may outlive the wait for it (the library's own name lookup
// knows no bound), and hands the answer to the window thread, numbered, to be kept there and
// given to allArrivo. The thread shares nothing with its caller but what it captured. Returns the
// question's number.
unsigned chiediSuUnAltroThread(std::chrono::milliseconds limite, const std::optional<QStringList> &perQt,
                               std::function<void(const VPRispostaStampa &)> allArrivo,
                               const std::shared_ptr<SegniLavoro> &segni = {})
{
    const unsigned numero = ++conoscenza().domande;
    std::thread([limite, perQt, numero, allArrivo = std::move(allArrivo), segni] {
        if (segni)
            segni->segno();
        const VPRispostaStampa risposta = VPChiediSistemaStampa(limite, perQt);
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [numero, risposta, allArrivo, segni] {
                    conserva(numero, risposta);
                    if (allArrivo)
                        allArrivo(risposta);
                    if (segni)
                        segni->concludi();
                },
                Qt::QueuedConnection);
    }).detach();
    return numero;
}

// Away from the window thread nothing is pumped: the caller's thread waits for the answer alone.
bool interrogaFuoriDalleFinestre(std::chrono::milliseconds limite, const std::optional<QStringList> &perQt)
{
    struct Domanda
    {
        SegniLavoro segni;
        VPRispostaStampa risposta; // written before the question ends
    };
    auto domanda = std::make_shared<Domanda>();
    std::thread([limite, perQt, domanda] {
        domanda->segni.segno();
        domanda->risposta = VPChiediSistemaStampa(limite, perQt);
        domanda->segni.concludi();
    }).detach();
    if (attendiLavoro(domanda->segni, Attesa(limitiDomanda(limite))) != FineAttesa::Finito)
        return false;
    if (!QCoreApplication::instance())
        conserva(++conoscenza().domande, domanda->risposta);
    return domanda->risposta.risponde;
}

bool chiedi(std::chrono::milliseconds limite, const std::optional<QStringList> &perQt)
{
    if (!sulThreadDelleFinestre())
        return interrogaFuoriDalleFinestre(limite, perQt);
    // The wait ends at the answer, kept on this thread, or at the bound; an answer after it is still
    // kept, the question being numbered.
    auto arrivata = std::make_shared<std::optional<bool>>();
    auto segni = std::make_shared<SegniLavoro>();
    const unsigned numero = chiediSuUnAltroThread(
        limite, perQt, [arrivata](const VPRispostaStampa &risposta) { *arrivata = risposta.risponde; },
        segni);
    std::optional<PuntatoreOccupato> occupato;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        occupato.emplace();
    if (attendiLavoro(*segni, Attesa(limitiDomanda(limite))) != FineAttesa::Finito)
        conserva(numero, VPRispostaStampa{});
    return arrivata->value_or(false);
}

} // namespace

bool VPInterrogazioneStampa::interroga(std::chrono::milliseconds limite)
{
    return chiedi(limite, std::nullopt);
}

void VPInterrogazioneStampa::interrogaInSottofondo()
{
    chiediSuUnAltroThread(limiteDomande(), std::nullopt, {});
}

std::chrono::milliseconds VPInterrogazioneStampa::limiteDomande()
{
    return std::chrono::milliseconds(limiteInUso.load());
}

void VPInterrogazioneStampa::setLimiteDomande(std::chrono::milliseconds limite)
{
    limiteInUso.store(limite.count());
}

const VPRispostaStampa &VPInterrogazioneStampa::risposta()
{
    return conoscenza().risposta;
}

bool VPInterrogazioneStampa::qtNonAttende(const QStringList &stampanti)
{
    const VPRispostaStampa &r = conoscenza().risposta;
    if (r.assente)
        return true;
    // Qt takes the default printer as it makes a printer, then the one it is given; of a printer the
    // system does not have it reads nothing.
    const auto descritta = [&r](const QString &stampante) {
        return !r.stampanti.contains(stampante) || r.descritte.contains(stampante);
    };
    return r.risponde && descritta(r.predefinita) &&
           std::all_of(stampanti.begin(), stampanti.end(), descritta);
}

bool VPInterrogazioneStampa::interrogaPerQt(const QStringList &stampanti)
{
    chiedi(limiteDomande(), stampanti);
    return qtNonAttende(stampanti);
}

bool VPInterrogazioneStampa::haRisposto()
{
    return conoscenza().haRisposto;
}

void VPInterrogazioneStampa::allaPrimaRisposta(std::function<void()> azione)
{
    if (conoscenza().haRisposto)
        azione();
    else
        conoscenza().allaPrimaRisposta.push_back(std::move(azione));
}

void VPInterrogazioneStampa::dimenticaRisposte()
{
    Conoscenza &c = conoscenza();
    c.risposta = VPRispostaStampa{};
    c.haRisposto = false;
    c.allaPrimaRisposta.clear();
    c.rispostaDi = ++c.domande;
}
