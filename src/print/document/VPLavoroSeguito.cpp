#include "print/document/VPLavoroSeguito.h"

#include "print/document/VPSistemaStampa.h"

#include <QPrinter>

#ifdef CV_CUPS
#include "print/document/VPConnessioneStampa.h"
#include "print/document/VPInterrogazioneStampa.h"

#include <QList>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>

namespace {

struct Lavoro
{
    int id = 0;
    int stato = 0;
    // -1 where the system did not tell.
    int documenti = -1;
};

// The queue a printer's job goes to: its name without an instance.
QString coda(const QPrinter &stampante)
{
    return stampante.printerName().section(QLatin1Char('/'), 0, 0);
}

// Runs domanda on a connection of its own, on a thread of its own, within the bound of the program's
// questions: its answer, or none.
template <typename T>
std::optional<T> chiedi(const std::function<std::optional<T>(http_t *)> &domanda)
{
    const std::chrono::milliseconds limite = VPInterrogazioneStampa::limiteDomande();
    auto risposta = std::make_shared<std::optional<T>>();
    const bool inTempo = VPInterrogazioneStampa::chiediEntro(limite, [risposta, domanda, limite] {
        QDeadlineTimer scadenza(limite);
        if (http_t *http = VPConnettiSistemaStampa(limite)) {
            VPAttendiFinoAlLimite(http, scadenza);
            *risposta = domanda(http);
            if (scadenza.hasExpired())
                risposta->reset();
            httpClose(http);
        }
    });
    return inTempo ? *risposta : std::nullopt;
}

// Every job of this user's on the printer, completed ones too, with its state and its documents.
std::optional<QList<Lavoro>> lavori(const QString &coda)
{
    return chiedi<QList<Lavoro>>([coda](http_t *http) -> std::optional<QList<Lavoro>> {
        ipp_t *domanda = ippNewRequest(IPP_OP_GET_JOBS);
        ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                     VPIndirizzoStampante(coda).constData());
        ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        ippAddBoolean(domanda, IPP_TAG_OPERATION, "my-jobs", 1);
        ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
        static const char *const attributi[] = {"job-id", "job-state", "number-of-documents"};
        ippAddStrings(domanda, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                      int(std::size(attributi)), nullptr, attributi);
        ipp_t *risposta = cupsDoRequest(http, domanda, "/");
        if (!risposta || cupsLastError() >= IPP_STATUS_REDIRECTION_OTHER_SITE) {
            ippDelete(risposta);
            return std::nullopt;
        }
        // The jobs come one after the other, each a group of its own.
        QList<Lavoro> trovati;
        Lavoro lavoro;
        const auto chiudi = [&] {
            if (lavoro.id > 0)
                trovati.append(lavoro);
            lavoro = {};
        };
        for (ipp_attribute_t *a = ippFirstAttribute(risposta); a; a = ippNextAttribute(risposta)) {
            const char *nome = ippGetName(a);
            if (ippGetGroupTag(a) != IPP_TAG_JOB || !nome) {
                chiudi();
                continue;
            }
            const std::string_view n(nome);
            if (n == "job-id")
                lavoro.id = ippGetInteger(a, 0);
            else if (n == "job-state")
                lavoro.stato = ippGetInteger(a, 0);
            else if (n == "number-of-documents")
                lavoro.documenti = ippGetInteger(a, 0);
        }
        chiudi();
        ippDelete(risposta);
        return trovati;
    });
}

bool annulla(const QString &coda, int lavoro)
{
    return chiedi<bool>([coda, lavoro](http_t *http) -> std::optional<bool> {
               return cupsCancelJob2(http, coda.toUtf8().constData(), lavoro, 0) <
                      IPP_STATUS_REDIRECTION_OTHER_SITE;
           })
        .value_or(false);
}

} // namespace

VPLavoroSeguito::VPLavoroSeguito(const QPrinter &stampante)
{
    if (stampante.outputFormat() != QPrinter::NativeFormat)
        return;
    if (const auto tutti = lavori(coda(stampante))) {
        m_ultimo = 0;
        for (const Lavoro &l : *tutti)
            m_ultimo = std::max(*m_ultimo, l.id);
    }
}

QString VPLavoroSeguito::esito(const QPrinter &stampante, std::chrono::milliseconds consegna) const
{
    // The library's own answer is read first, before anything else on this thread asks the system.
    const QString rifiuto = VPSistemaStampa::rifiuto(stampante, consegna);
    if (!m_ultimo)
        return rifiuto;
    const QString nome = coda(stampante);
    const auto tutti = lavori(nome);
    if (!tutti)
        return rifiuto;
    // The print's job, the first made since the painting began; none where the system made none.
    const Lavoro *suo = nullptr;
    for (const Lavoro &l : *tutti)
        if (l.id > *m_ultimo && (!suo || l.id < suo->id))
            suo = &l;
    if (!suo)
        return rifiuto;
    // A system that does not tell a job's documents cannot tell an empty job either.
    if (suo->documenti != 0)
        return suo->documenti > 0 ? QString() : rifiuto;
    // A job with no document never prints: the library may have cancelled it already.
    const bool annullato = suo->stato >= IPP_JSTATE_CANCELED || annulla(nome, suo->id);
    const QString motivo =
        consegna >= VPSistemaStampa::AttesaLibreria
            ? QStringLiteral("Il sistema di stampa non ha risposto in tempo alla consegna del documento.")
        : !rifiuto.isEmpty() ? rifiuto
                             : QStringLiteral("Il documento non è arrivato al sistema di stampa.");
    return motivo + QLatin1Char(' ') +
           (annullato
                ? QStringLiteral("La stampa per la stampante <%1> è rimasta senza documento ed è stata "
                                 "annullata.")
                : QStringLiteral("La stampa per la stampante <%1> è rimasta senza documento nella coda, "
                                 "da cui va annullata."))
               .arg(nome);
}

#else

// Elsewhere the print system reports a job it did not take through the printer itself.
VPLavoroSeguito::VPLavoroSeguito(const QPrinter &) {}

QString VPLavoroSeguito::esito(const QPrinter &stampante, std::chrono::milliseconds consegna) const
{
    return VPSistemaStampa::rifiuto(stampante, consegna);
}

#endif
