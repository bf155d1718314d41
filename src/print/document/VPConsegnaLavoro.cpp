#include "print/document/VPConsegnaLavoro.h"

// Elsewhere Qt's printer hands the job over itself (VPDisegno).
#ifdef CV_CUPS

#include "core/AttesaLavoro.h"
#include "core/Avanzamento.h"
#include "print/document/VPConnessioneStampa.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPLavoroNelSistema.h"
#include "print/document/VPPasswordStampa.h"
#include "print/document/VPSistemaStampa.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>
#ifdef __linux__
#include <linux/sockios.h>
#endif

namespace {

using std::chrono::milliseconds;
using Cronometro = std::chrono::steady_clock;

// The document goes in pieces of this size.
constexpr qint64 Pezzo = 64 * 1024;
// The library's waits on the connection end at this interval to ask whether to go on; so does a write
// the system takes nothing of.
constexpr milliseconds Intervallo{200};

milliseconds attesaLibreria()
{
    return std::chrono::duration_cast<milliseconds>(VPSistemaStampa::AttesaLibreria);
}

// The hand-over's connection as the waiting thread looks at it: a copy of the hand-over thread's own
// descriptor, which that thread closes as it closes the connection.
class ConnessioneOsservata
{
public:
    ~ConnessioneOsservata() { chiudi(); }

    void apri(int fd)
    {
        const std::lock_guard blocco(m_mutex);
        m_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    }
    void chiudi()
    {
        const std::lock_guard blocco(m_mutex);
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    // The bytes written to it that the system has not taken yet (the system's own kernel acknowledging
    // them, over a network); none where that cannot be told.
    std::optional<qint64> nonPresi() const
    {
#ifdef SIOCOUTQ
        const std::lock_guard blocco(m_mutex);
        int quanti = 0;
        if (m_fd >= 0 && ::ioctl(m_fd, SIOCOUTQ, &quanti) == 0)
            return quanti;
#endif
        return std::nullopt;
    }

private:
    mutable std::mutex m_mutex;
    int m_fd = -1;
};

// What the thread of the hand-over and the thread that waits for it share.
struct Consegna
{
    enum class Fase { Connessione, Creazione, Documento };
    // What becomes of the job, settled once: the system has its whole document, or it is cancelled.
    enum class Verdetto { Aperto, Consegnata, DaAnnullare };

    // The system's signs of life (the thread's start, an answer, a piece of the document taken, a
    // question about the job answered), the hand-over's end, and the question to the user that holds
    // every bound while it is open (segni.domandaAperta), which the hand-over's thread may set.
    SegniLavoro segni;
    std::atomic<Fase> fase{Fase::Connessione};
    // The job's number, once the system gave it.
    std::atomic<int> numero{0};
    // The document's bytes written to the connection.
    std::atomic<qint64> inviati{0};
    ConnessioneOsservata connessione;
    // Set by the waiting thread: the user stopped the print, or the program gave it up.
    std::atomic<bool> rinunciata{false};
    std::atomic<Cronometro::rep> rinunciaDa{0};
    // Set by the waiting thread where the library would give the document up: the system answers, and
    // has taken nothing more of it for as long as the library waits.
    std::atomic<bool> scaduta{false};
    // A question about the job is on its way.
    std::atomic<bool> domandaInCorso{false};
    std::atomic<Verdetto> verdetto{Verdetto::Aperto};

    // Written by the hand-over's thread before its end, read only after.
    bool connessa = false, presa = false, annullata = false;
    int statoIpp = 0;
    QString testoIpp;
    // Why the print went no further for want of a password; empty where it did not stop for that.
    QString senzaPassword;

    void rinuncia()
    {
        rinunciaDa = Cronometro::now().time_since_epoch().count();
        rinunciata = true;
    }
    // Whether the job's fate is v: settled now, or before.
    bool decidi(Verdetto v)
    {
        Verdetto aperto = Verdetto::Aperto;
        return verdetto.compare_exchange_strong(aperto, v) || aperto == v;
    }
};

// The library's waits on the connection go on while the print is the program's; once given up, only
// the job's creation is waited for, for its number, long enough for a system that is back.
int consegnaInCorso(http_t *, void *dati)
{
    const auto &c = *static_cast<const Consegna *>(dati);
    if (c.scaduta)
        return 0;
    if (!c.rinunciata)
        return 1;
    return c.fase == Consegna::Fase::Creazione &&
           Cronometro::now() - Cronometro::time_point(Cronometro::duration(c.rinunciaDa.load())) <
               VPConsegnaLavoro::AttesaDopoLaRinuncia;
}

// The system's answer; a connection that failed is no answer of the system's.
void ricordaRisposta(Consegna &c, http_t *http, ipp_status_t stato)
{
    if (httpError(http) != 0)
        return;
    c.statoIpp = int(stato);
    c.testoIpp = QString::fromUtf8(cupsLastErrorString());
}

// Ends the document and waits for the system's answer to it. A connection that breaks first is no
// answer at all, though the library would then report the last answer it had (the job's creation).
bool finisciDocumento(http_t *http, Consegna &c, const QByteArray &coda)
{
    ipp_t *risposta = cupsGetResponse(http, ("/printers/" + coda).constData());
    if (!risposta)
        return false;
    const ipp_status_t stato = ippGetStatusCode(risposta);
    c.statoIpp = int(stato);
    c.testoIpp = QString::fromUtf8(
        ippGetString(ippFindAttribute(risposta, "status-message", IPP_TAG_TEXT), 0, nullptr));
    ippDelete(risposta);
    return !c.rinunciata && stato < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

qint64 leggi(int documento, std::vector<char> &pezzo)
{
    for (;;) {
        const ssize_t letti = ::read(documento, pezzo.data(), pezzo.size());
        if (letti >= 0 || errno != EINTR)
            return letti;
    }
}

// Hands the document over, its piece at a time, while the print is the program's.
bool inviaDocumento(http_t *http, Consegna &c, const QByteArray &coda, const QByteArray &titolo,
                    int documento)
{
    if (c.rinunciata)
        return false;
    if (cupsStartDocument(http, coda.constData(), c.numero, titolo.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE) {
        ricordaRisposta(c, http, cupsLastError());
        return false;
    }
    std::vector<char> pezzo(Pezzo);
    while (!c.rinunciata && !c.scaduta) {
        const qint64 letti = leggi(documento, pezzo);
        if (letti < 0)
            return false;
        if (letti == 0)
            return finisciDocumento(http, c, coda);
        // Each piece goes to the connection whole: what the system has not taken of it is there to see.
        if (cupsWriteRequestData(http, pezzo.data(), size_t(letti)) != HTTP_STATUS_CONTINUE ||
            httpFlushWrite(http) < 0) {
            ricordaRisposta(c, http, cupsLastError());
            return false;
        }
        c.inviati += letti;
    }
    return false;
}

void consegnaSulSuoThread(const std::shared_ptr<Consegna> &c, int documento, const VPLavoroStampa &lavoro)
{
    VPPasswordStampa::installaSulThread(c->segni.domandaAperta);
    c->segni.segno();
    const auto finisci = [&c, &lavoro, documento] {
        ::close(documento);
        c->senzaPassword = VPPasswordStampa::rinunciaSulThread(lavoro.coda);
        c->segni.concludi();
    };
    const milliseconds limite = VPInterrogazioneStampa::limiteDomande();
    http_t *http = VPConnettiSistemaStampa(limite);
    if (!http) {
        finisci();
        return;
    }
    c->connessa = true;
    c->segni.segno();
    c->connessione.apri(httpGetFd(http));
    // A write the system takes nothing of ends at the interval, for the library to ask whether to go on.
    const timeval attesaScrittura{0, suseconds_t(std::chrono::microseconds(Intervallo).count())};
    ::setsockopt(httpGetFd(http), SOL_SOCKET, SO_SNDTIMEO, &attesaScrittura, sizeof(attesaScrittura));
    httpSetTimeout(http, std::chrono::duration<double>(Intervallo).count(), &consegnaInCorso, c.get());
    const QByteArray coda = lavoro.coda.toUtf8(), titolo = lavoro.titolo.toUtf8();
    std::vector<cups_option_t> opzioni;
    for (const auto &[nome, valore] : lavoro.opzioni)
        opzioni.push_back({const_cast<char *>(nome.constData()), const_cast<char *>(valore.constData())});
    c->fase = Consegna::Fase::Creazione;
    const int numero =
        cupsCreateJob(http, coda.constData(), titolo.constData(), int(opzioni.size()), opzioni.data());
    c->statoIpp = int(cupsLastError());
    c->testoIpp = QString::fromUtf8(cupsLastErrorString());
    if (numero <= 0) {
        c->connessione.chiudi();
        httpClose(http);
        finisci();
        return;
    }
    c->numero = numero;
    c->segni.segno();
    c->fase = Consegna::Fase::Documento;
    const bool presa = inviaDocumento(http, *c, coda, titolo, documento);
    c->connessione.chiudi();
    httpClose(http);
    // A print the user stopped, or the program gave up, goes whatever became of its document; a job
    // without its whole document prints nothing, or a part: it goes too, unless a question about it
    // found the document with the system. Given up, the system is waited for as long as a job's
    // creation is.
    bool annullata = false;
    if (c->rinunciata || (!presa && c->decidi(Consegna::Verdetto::DaAnnullare)))
        annullata = VPAnnullaLavoro(
            coda, numero,
            QDeadlineTimer(c->rinunciata ? milliseconds(VPConsegnaLavoro::AttesaDopoLaRinuncia) : limite));
    else if (presa)
        c->decidi(Consegna::Verdetto::Consegnata);
    c->presa = presa;
    c->annullata = annullata;
    finisci();
}

// While the document's connection says nothing for a while, the system is asked about the job by its
// number on a connection of its own: an answer is a sign of life, and one that finds the whole document
// with the system settles the print as handed over, whenever its own answer comes.
void chiediDelLavoro(const std::shared_ptr<Consegna> &c, milliseconds limite)
{
    const int numero = c->numero;
    if (c->fase != Consegna::Fase::Documento || numero <= 0 || c->rinunciata || c->segni.domandaAperta)
        return;
    const std::optional<milliseconds> segno = c->segni.ultimoSegno();
    if (segno && c->segni.orologio().adesso() - *segno < limite / 3)
        return;
    if (c->domandaInCorso.exchange(true))
        return;
    std::thread([c, numero, limite] {
        if (const std::optional<VPStatoLavoro> stato = VPChiediLavoro(numero, limite)) {
            c->segni.segno();
            if (stato->conDocumento())
                c->decidi(Consegna::Verdetto::Consegnata);
        }
        c->domandaInCorso = false;
    }).detach();
}

// What the waiting thread sees of the document: every change of what was written and of what the
// system has still to take is a sign that the system takes it.
class Osservazione
{
public:
    explicit Osservazione(qint64 totale) : m_totale(totale) {}

    void osserva(Consegna &c)
    {
        const milliseconds ora = c.segni.orologio().adesso();
        if (c.fase != Consegna::Fase::Documento || c.segni.domandaAperta) {
            m_presaIl = ora;
            return;
        }
        const qint64 inviati = c.inviati;
        const std::optional<qint64> nonPresi = c.connessione.nonPresi();
        if (inviati != m_inviati || nonPresi != m_nonPresi) {
            c.segni.segno();
            m_presaIl = ora;
        }
        m_inviati = inviati;
        m_nonPresi = nonPresi;
        m_presi = std::max(m_presi, std::clamp<qint64>(inviati - nonPresi.value_or(0), 0, m_totale));
        // The library waits for the document as long as for any request.
        if (ora - m_presaIl >= attesaLibreria())
            c.scaduta = true;
    }
    // The bytes of the document the system has taken.
    qint64 presi() const { return m_presi; }

private:
    qint64 m_totale;
    qint64 m_inviati = -1;
    std::optional<qint64> m_nonPresi;
    qint64 m_presi = 0;
    milliseconds m_presaIl{0};
};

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
    QString motivo = !c.senzaPassword.isEmpty()
                         ? c.senzaPassword
                         : VPSistemaStampa::rifiuto(c.statoIpp, c.testoIpp, coda,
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
    // Open before the thread starts: the file may go once the wait for the thread has ended.
    const int documento = ::open(QFile::encodeName(filePdf).constData(), O_RDONLY | O_CLOEXEC);
    struct stat info = {};
    if (documento < 0 || ::fstat(documento, &info) != 0) {
        if (documento >= 0)
            ::close(documento);
        return fileNonScritto();
    }
    const qint64 totale = std::max<qint64>(1, info.st_size);
    auto c = std::make_shared<Consegna>();
    std::thread([c, documento, lavoro] { consegnaSulSuoThread(c, documento, lavoro); }).detach();
    const milliseconds limite = VPInterrogazioneStampa::limiteDomande();
    Osservazione documentoVisto(totale);
    bool annullataDallUtente = false;
    // The bound counts from when the system was last heard of, not from when the thread was made: a
    // loaded machine may be slow to run it. A thread that never runs is waited for no longer than the
    // library would wait.
    Attesa attesa({limite, attesaLibreria()});
    attesa.turno = [&](bool conEventi) {
        documentoVisto.osserva(*c);
        // Stopped by the user, the job is cancelled by its number, and the cancel has the bound; a
        // cancel the program's end brought (its request closes the progress window) is one too.
        if (avanzamento && avanzamento->annullato() && !annullataDallUtente) {
            annullataDallUtente = true;
            c->rinuncia();
            c->segni.segno();
        }
        if (avanzamento && conEventi) {
            avanzamento->progresso(documentoVisto.presi(), totale);
            avanzamento->pompa();
        }
        if (annullataDallUtente)
            return true;
        chiediDelLavoro(c, limite);
        return c->verdetto != Consegna::Verdetto::Consegnata;
    };
    // The progress window, once it shows, takes the user's clicks and keys, its Annulla among them.
    attesa.inputUtente = [avanzamento] { return avanzamento && avanzamento->inputAmmesso(); };
    // The program ending meanwhile does not leave the job half handed over, nor read what the thread
    // has not finished writing.
    attesa.oltreLaFine = true;
    const FineAttesa fine = attendiLavoro(c->segni, attesa);
    if (annullataDallUtente) {
        // A cancellation still on its way goes on by itself.
        if (!c->segni.finito() || c->numero <= 0 || c->annullata)
            return {};
        return QStringLiteral(
                   "La stampa per la stampante <%1> (lavoro %2) non è stata annullata: va annullata "
                   "dalla coda.")
            .arg(lavoro.coda, QString::number(c->numero));
    }
    if (c->verdetto == Consegna::Verdetto::Consegnata) {
        if (avanzamento)
            avanzamento->progresso(totale, totale);
        return {};
    }
    if (fine != FineAttesa::Finito) {
        c->rinuncia();
        return nonRisponde(lavoro.coda, c->numero);
    }
    return esito(*c, lavoro.coda);
}

#endif
