#include "print/document/VPChiediSistemaStampa.h"

#include <QDeadlineTimer>
#include <QPageSize>
#include <QSizeF>

#ifdef CV_CUPS
#include "print/document/VPConnessioneStampa.h"

#include <QElapsedTimer>
#include <QUrl>
#include <cups/cups.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Within this a failed connection to a host was refused, not waited for: far longer than a refusal
// takes however loaded the machine, far shorter than a host that does not answer keeps it waiting.
constexpr qint64 ConnessioneRifiutata = 250;

// Whether nothing at all is at a local socket's address: no socket there, or no program listening
// on it. A listener that does not take its connections fills its queue, and the library's next
// connection fails at once as well: that is no absence, and only this tells them apart.
bool nessunoSullaPresa(const char *percorso)
{
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    const size_t lunghezza = std::strlen(percorso);
    if (lunghezza >= sizeof(indirizzo.sun_path))
        return false;
    std::memcpy(indirizzo.sun_path, percorso, lunghezza);
    const int presa = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (presa < 0)
        return false;
    const bool rifiutata =
        ::connect(presa, reinterpret_cast<const sockaddr *>(&indirizzo), sizeof(indirizzo)) != 0 &&
        (errno == ENOENT || errno == ECONNREFUSED);
    ::close(presa);
    return rifiutata;
}

QString nomeStampante(const cups_dest_t &d)
{
    QString nome = QString::fromUtf8(d.name);
    if (d.instance)
        nome += QLatin1Char('/') + QString::fromUtf8(d.instance);
    return nome;
}

// A real request, which only a system that works can answer: its default printer. No answer at
// all is a system that does not answer; "no default printer" is an answer.
bool rispondeAllaDomanda(http_t *http)
{
    ipp_t *domanda = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    ipp_t *risposta = cupsDoRequest(http, domanda, "/");
    if (!risposta)
        return false;
    ippDelete(risposta);
    return true;
}

// A request for attributes of the printer named (a queue, without an instance).
ipp_t *domandaSullaStampante(const QString &coda, const char *attributo)
{
    ipp_t *domanda = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 VPIndirizzoStampante(coda).constData());
    ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, attributo);
    return domanda;
}

// The paper a printer prints on unless told otherwise, as the printing system names it: a PWG
// media name whose size is its last part ("iso_a4_210x297mm", "na_letter_8.5x11in").
int cartaDellaStampante(http_t *http, const QString &coda)
{
    ipp_t *risposta = cupsDoRequest(http, domandaSullaStampante(coda, "media-default"), "/");
    if (!risposta)
        return -1;
    int carta = -1;
    if (ipp_attribute_t *a = ippFindAttribute(risposta, "media-default", IPP_TAG_ZERO)) {
        if (const char *nome = ippGetString(a, 0, nullptr)) {
            if (pwg_media_t *media = pwgMediaForPWG(nome); media && media->width > 0 && media->length > 0) {
                const QPageSize::PageSizeId id =
                    QPageSize::id(QSizeF(media->width / 100.0, media->length / 100.0), QPageSize::Millimeter,
                                  QPageSize::FuzzyMatch);
                if (id != QPageSize::Custom)
                    carta = int(id);
            }
        }
    }
    ippDelete(risposta);
    return carta;
}

// What Qt's printer asks of a printer each time it takes it, and so does its print dialog: the
// printer's destination, then its description (a PPD file), which a print server may take long
// over although it answers every other question. Both within the bound. A printer with no
// description (a queue with no driver) has answered all the same; a request that failed, or that
// ended past the bound, has not.
bool descrizioneArrivata(http_t *http, const QString &stampante, QDeadlineTimer &scadenza)
{
    const QString coda = stampante.section(QLatin1Char('/'), 0, 0);
    VPAttendiFinoAlLimite(http, scadenza);
    ipp_t *risposta = cupsDoRequest(http, domandaSullaStampante(coda, "printer-uri-supported"), "/");
    if (!risposta)
        return false;
    ippDelete(risposta);
    if (scadenza.hasExpired() || cupsLastError() >= IPP_STATUS_ERROR_INTERNAL)
        return false;
    const int nessunFile = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nessunFile < 0)
        return false;
    const QByteArray percorso = "/printers/" + QUrl::toPercentEncoding(coda) + ".ppd";
    VPAttendiFinoAlLimite(http, scadenza);
    const http_status_t stato = cupsGetFd(http, percorso.constData(), nessunFile);
    ::close(nessunFile);
    return !scadenza.hasExpired() && stato != HTTP_STATUS_ERROR && stato < HTTP_STATUS_SERVER_ERROR;
}

// The descriptions of the default printer and of those named, each once, where the system has the
// printer: of one it does not have Qt reads nothing. False where one did not come.
bool descrizioniArrivate(http_t *http, VPRispostaStampa &risposta, const QStringList &stampanti,
                         QDeadlineTimer &scadenza)
{
    for (const QString &stampante : QStringList{risposta.predefinita} + stampanti) {
        if (!risposta.stampanti.contains(stampante) || risposta.descritte.contains(stampante))
            continue;
        if (!descrizioneArrivata(http, stampante, scadenza))
            return false;
        risposta.descritte.append(stampante);
    }
    return true;
}

} // namespace

VPRispostaStampa VPChiediSistemaStampa(std::chrono::milliseconds limite,
                                       const std::optional<QStringList> &perQt)
{
    QDeadlineTimer scadenza(limite);
    QElapsedTimer tempo;
    tempo.start();
    http_t *http = VPConnettiSistemaStampa(limite);
    if (!http) {
        // The library tells every failure to connect alike. Nobody there (no socket, a refused
        // connection) it tells Qt's printer just as fast; on the network, a refusal is what comes
        // at once.
        VPRispostaStampa nessuno;
        const char *server = cupsServer();
        nessuno.assente =
            server[0] == '/' ? nessunoSullaPresa(server) : tempo.elapsed() < ConnessioneRifiutata;
        return nessuno;
    }
    VPRispostaStampa risposta;
    VPAttendiFinoAlLimite(http, scadenza);
    if (rispondeAllaDomanda(http) && !scadenza.hasExpired()) {
        cups_dest_t *elenco = nullptr;
        VPAttendiFinoAlLimite(http, scadenza);
        const int n = cupsGetDests2(http, &elenco);
        // An empty list from a system that stopped answering half-way is no list.
        risposta.risponde = !scadenza.hasExpired() && (n > 0 || cupsLastError() < IPP_STATUS_ERROR_INTERNAL);
        for (int i = 0; risposta.risponde && i < n; ++i) {
            const QString nome = nomeStampante(elenco[i]);
            risposta.stampanti.append(nome);
            if (elenco[i].is_default)
                risposta.predefinita = nome;
            auto &opzioni = risposta.opzioni[nome];
            for (int k = 0; k < elenco[i].num_options; ++k)
                opzioni.append(
                    std::pair{QByteArray(elenco[i].options[k].name), QByteArray(elenco[i].options[k].value)});
        }
        cupsFreeDests(n, elenco);
        VPAttendiFinoAlLimite(http, scadenza);
        if (risposta.risponde && !risposta.predefinita.isEmpty())
            risposta.cartaPredefinita =
                cartaDellaStampante(http, risposta.predefinita.section(QLatin1Char('/'), 0, 0));
        if (risposta.risponde && perQt)
            risposta.risponde = descrizioniArrivate(http, risposta, *perQt, scadenza);
        risposta.risponde = risposta.risponde && !scadenza.hasExpired();
    }
    httpClose(http);
    return risposta.risponde ? risposta : VPRispostaStampa{};
}

#else

#include <QPrinterInfo>

// Elsewhere the platform's own print system answers at once: its lists are taken as they are, and
// every printer's description with them.
VPRispostaStampa VPChiediSistemaStampa(std::chrono::milliseconds, const std::optional<QStringList> &perQt)
{
    VPRispostaStampa risposta;
    risposta.risponde = true;
    risposta.stampanti = QPrinterInfo::availablePrinterNames();
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (!predefinita.isNull()) {
        risposta.predefinita = predefinita.printerName();
        risposta.cartaPredefinita = int(predefinita.defaultPageSize().id());
    }
    if (perQt)
        risposta.descritte = risposta.stampanti;
    return risposta;
}

#endif
