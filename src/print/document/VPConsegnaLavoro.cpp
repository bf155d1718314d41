#include "print/document/VPConsegnaLavoro.h"

// Elsewhere Qt's printer hands the job over itself (VPDisegno).
#ifdef CV_CUPS

#include "core/AttesaLavoro.h"
#include "core/Avanzamento.h"
#include "print/document/VPConnessioneStampa.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPSistemaStampa.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Cronometro = std::chrono::steady_clock;

// The document goes in pieces of this size, each a sign that the system still takes it.
constexpr qint64 Pezzo = 64 * 1024;

// What the thread of the hand-over and the thread that waits for it share.
struct Consegna
{
    enum class Fase { Connessione, Creazione, Documento };

    // The system's signs of life as the thread meets them (its start, an answer, a piece taken), and
    // the hand-over's end.
    SegniLavoro segni;
    std::atomic<Fase> fase{Fase::Connessione};
    // The job's number, once the system gave it.
    std::atomic<int> numero{0};
    std::atomic<qint64> inviati{0};
    // Set by the waiting thread: the user stopped the print, or the system's silence passed the bound.
    std::atomic<bool> rinunciata{false};
    std::atomic<Cronometro::rep> rinunciaDa{0};

    // Written by the hand-over's thread before its end, read only after.
    bool connessa = false, presa = false, annullata = false;
    int statoIpp = 0;
    QString testoIpp;

    void rinuncia()
    {
        rinunciaDa = Cronometro::now().time_since_epoch().count();
        rinunciata = true;
    }
};

// The library's waits on the connection go on while the print is the program's; once given up, only
// the job's creation is waited for, for its number, long enough for a system that is back.
int consegnaInCorso(http_t *, void *dati)
{
    const auto &c = *static_cast<const Consegna *>(dati);
    if (!c.rinunciata)
        return 1;
    return c.fase == Consegna::Fase::Creazione &&
           Cronometro::now() - Cronometro::time_point(Cronometro::duration(c.rinunciaDa.load())) <
               VPConsegnaLavoro::AttesaDopoLaRinuncia;
}

// Cancels the job by its number on a connection of its own, waiting for the system until scadenza.
bool annullaLavoro(const QByteArray &coda, int numero, QDeadlineTimer scadenza)
{
    http_t *http =
        VPConnettiSistemaStampa(std::chrono::milliseconds(std::max<qint64>(1, scadenza.remainingTime())));
    if (!http)
        return false;
    VPAttendiFinoAlLimite(http, scadenza);
    const bool annullato =
        cupsCancelJob2(http, coda.constData(), numero, 0) < IPP_STATUS_REDIRECTION_OTHER_SITE;
    httpClose(http);
    return annullato;
}

void ricordaRisposta(Consegna &c, ipp_status_t stato)
{
    c.statoIpp = int(stato);
    c.testoIpp = QString::fromUtf8(cupsLastErrorString());
}

// Hands the document over, its piece at a time, while the print is the program's.
bool inviaDocumento(http_t *http, Consegna &c, const QByteArray &coda, const QByteArray &titolo, QFile &file)
{
    if (c.rinunciata)
        return false;
    if (cupsStartDocument(http, coda.constData(), c.numero, titolo.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE) {
        ricordaRisposta(c, cupsLastError());
        return false;
    }
    std::vector<char> pezzo(Pezzo);
    while (!c.rinunciata) {
        const qint64 letti = file.read(pezzo.data(), Pezzo);
        if (letti < 0)
            return false;
        if (letti == 0) {
            const ipp_status_t stato = cupsFinishDocument(http, coda.constData());
            ricordaRisposta(c, stato);
            return !c.rinunciata && stato < IPP_STATUS_REDIRECTION_OTHER_SITE;
        }
        if (cupsWriteRequestData(http, pezzo.data(), size_t(letti)) != HTTP_STATUS_CONTINUE) {
            ricordaRisposta(c, cupsLastError());
            return false;
        }
        c.inviati += letti;
        c.segni.segno();
    }
    return false;
}

void consegnaSulSuoThread(const std::shared_ptr<Consegna> &c, const QString &percorso,
                          const VPLavoroStampa &lavoro)
{
    c->segni.segno();
    const auto finisci = [&c] {
        c->segni.segno();
        c->segni.concludi();
    };
    const std::chrono::milliseconds limite = VPInterrogazioneStampa::limiteDomande();
    http_t *http = VPConnettiSistemaStampa(limite);
    if (!http) {
        finisci();
        return;
    }
    c->connessa = true;
    c->segni.segno();
    // The library's waits end at each short interval to ask whether to go on.
    httpSetTimeout(http, 0.2, &consegnaInCorso, c.get());
    const QByteArray coda = lavoro.coda.toUtf8(), titolo = lavoro.titolo.toUtf8();
    std::vector<cups_option_t> opzioni;
    for (const auto &[nome, valore] : lavoro.opzioni)
        opzioni.push_back({const_cast<char *>(nome.constData()), const_cast<char *>(valore.constData())});
    c->fase = Consegna::Fase::Creazione;
    const int numero =
        cupsCreateJob(http, coda.constData(), titolo.constData(), int(opzioni.size()), opzioni.data());
    ricordaRisposta(*c, cupsLastError());
    if (numero <= 0) {
        httpClose(http);
        finisci();
        return;
    }
    c->numero = numero;
    c->segni.segno();
    c->fase = Consegna::Fase::Documento;
    QFile file(percorso);
    const bool presa = file.open(QIODevice::ReadOnly) && inviaDocumento(http, *c, coda, titolo, file);
    httpClose(http);
    // A job without its whole document prints nothing, or a part: it is cancelled, by its number. Given
    // up, the system is waited for as long as a job's creation is.
    bool annullata = false;
    if (!presa)
        annullata = annullaLavoro(
            coda, numero,
            QDeadlineTimer(c->rinunciata ? std::chrono::milliseconds(VPConsegnaLavoro::AttesaDopoLaRinuncia)
                                         : limite));
    c->presa = presa;
    c->annullata = annullata;
    finisci();
}

QString nonRisponde(const QString &coda, int numero)
{
    const QString testo =
        QStringLiteral(
            "Il sistema di stampa non risponde: la stampa per la stampante <%1> non è stata consegnata.")
            .arg(coda);
    if (numero <= 0)
        return testo;
    return testo +
           QStringLiteral(" Il lavoro %1 è rimasto nella coda senza il documento intero: il programma lo "
                          "annulla appena il sistema torna a rispondere.")
               .arg(numero);
}

// Why the system did not take the job, from what the hand-over's thread learned.
QString esito(const Consegna &c, const QString &coda)
{
    if (!c.connessa) {
        const QString muto = VPSistemaStampa::sistemaMuto();
        return muto.isEmpty() ? nonRisponde(coda, 0) : muto;
    }
    if (c.presa)
        return {};
    QString motivo = VPSistemaStampa::rifiuto(c.statoIpp, c.testoIpp, coda,
                                              [&coda] { return VPSistemaStampa::presenza(coda); });
    if (c.numero <= 0)
        return motivo.isEmpty() ? nonRisponde(coda, 0) : motivo;
    if (motivo.isEmpty())
        motivo = QStringLiteral("Il documento non è arrivato al sistema di stampa.");
    return motivo + QLatin1Char(' ') +
           (c.annullata
                ? QStringLiteral("La stampa per la stampante <%1> è rimasta senza documento ed è stata "
                                 "annullata.")
                : QStringLiteral("La stampa per la stampante <%1> (lavoro %2) è rimasta senza documento "
                                 "nella coda, da cui va annullata."))
               .arg(coda, QString::number(c.numero));
}

} // namespace

QString VPConsegnaLavoro::consegna(const QString &filePdf, const VPLavoroStampa &lavoro,
                                   Avanzamento *avanzamento)
{
    const qint64 totale = std::max<qint64>(1, QFile(filePdf).size());
    auto c = std::make_shared<Consegna>();
    std::thread([c, filePdf, lavoro] { consegnaSulSuoThread(c, filePdf, lavoro); }).detach();
    const std::chrono::milliseconds limite = VPInterrogazioneStampa::limiteDomande();
    QElapsedTimer dallAnnullamento;
    // The bound counts from when the system was last heard of, not from when the thread was made: a
    // loaded machine may be slow to run it. A thread that never runs is waited for no longer than the
    // library would wait.
    Attesa attesa(
        {limite, std::chrono::duration_cast<std::chrono::milliseconds>(VPSistemaStampa::AttesaLibreria)});
    attesa.turno = [&](bool conEventi) {
        if (avanzamento && conEventi) {
            avanzamento->progresso(c->inviati, totale);
            avanzamento->pompa();
            // Stopped by the user, the job is cancelled by its number, within the bound.
            if (avanzamento->annullato() && !c->rinunciata) {
                c->rinuncia();
                dallAnnullamento.start();
                // The cancel has the whole bound.
                c->segni.segno();
            }
        }
        return !dallAnnullamento.isValid() || !dallAnnullamento.hasExpired(limite.count());
    };
    // The program ending meanwhile does not leave the job half handed over, nor read what the thread
    // has not finished writing.
    attesa.oltreLaFine = true;
    const FineAttesa fine = attendiLavoro(c->segni, attesa);
    if (avanzamento)
        avanzamento->progresso(totale, totale);
    if (dallAnnullamento.isValid()) {
        // A cancellation still on its way goes on by itself.
        if (!c->segni.finito() || c->numero <= 0 || c->annullata)
            return {};
        return QStringLiteral(
                   "La stampa per la stampante <%1> (lavoro %2) non è stata annullata: va annullata "
                   "dalla coda.")
            .arg(lavoro.coda, QString::number(c->numero));
    }
    if (fine != FineAttesa::Finito) {
        c->rinuncia();
        return nonRisponde(lavoro.coda, c->numero);
    }
    return esito(*c, lavoro.coda);
}

#endif
