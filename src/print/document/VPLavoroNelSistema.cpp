/*
 * Asks the printing system over IPP about one job, or asks it to cancel one. Each call opens its
 * own connection, limits the wait by a deadline and closes the connection after the request. The
 * state query tries once and returns nothing when no reply comes in time, while the cancel asks
 * again until some reply comes or the time runs out. All of it is built only where CV_CUPS is
 * defined.
 */
#include "print/document/VPLavoroNelSistema.h"

#ifdef CV_CUPS

#include "print/document/VPConnessioneStampa.h"

#include <QString>
#include <cups/cups.h>

#include <algorithm>
#include <thread>

namespace {

// How long a cancel that met nobody waits before it asks again.
constexpr std::chrono::milliseconds PausaTraLeDomande{500};

// A request about job numero, as this user's.
ipp_t *domandaSulLavoro(ipp_op_t operazione, int numero)
{
    ipp_t *domanda = ippNewRequest(operazione);
    ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr,
                 VPIndirizzoLavoro(numero).constData());
    ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return domanda;
}

} // namespace

bool VPStatoLavoro::conDocumento() const
{
    // A job being processed or completed counts as having its document even if the reported number
    // is 0.
    return documenti > 0 || stato == IPP_JSTATE_PROCESSING || stato == IPP_JSTATE_COMPLETED;
}

std::optional<VPStatoLavoro> VPChiediLavoro(int numero, std::chrono::milliseconds limite)
{
    // A question asked to see whether the system answers asks the user nothing: a system that wants a
    // password for it has answered.
    cupsSetPasswordCB2(
        [](const char *, http_t *, const char *, const char *, void *) -> const char * { return nullptr; },
        nullptr);
    // Started before connecting, so the time the connection takes is taken off what the request
    // may use.
    QDeadlineTimer scadenza(limite);
    http_t *http = VPConnettiSistemaStampa(limite);
    if (!http)
        return std::nullopt;
    ipp_t *domanda = domandaSulLavoro(IPP_OP_GET_JOB_ATTRIBUTES, numero);
    static const char *const richiesti[] = {"job-state", "number-of-documents"};
    ippAddStrings(domanda, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, richiesti);
    VPAttendiFinoAlLimite(http, scadenza);
    // cupsDoRequest frees the request it is given, so only the reply is left to delete.
    ipp_t *risposta = cupsDoRequest(http, domanda, "/");
    httpClose(http);
    if (!risposta)
        return std::nullopt;
    VPStatoLavoro stato;
    stato.stato = ippGetInteger(ippFindAttribute(risposta, "job-state", IPP_TAG_ENUM), 0);
    stato.documenti = ippGetInteger(ippFindAttribute(risposta, "number-of-documents", IPP_TAG_INTEGER), 0);
    ippDelete(risposta);
    if (scadenza.hasExpired())
        return std::nullopt;
    return stato;
}

bool VPAnnullaLavoro(const QByteArray &coda, int numero, QDeadlineTimer scadenza)
{
    for (;;) {
        // At least 1 ms is passed on, so even an expired deadline gets one attempt.
        const auto resto = std::chrono::milliseconds(std::max<qint64>(1, scadenza.remainingTime()));
        if (http_t *http = VPConnettiSistemaStampa(resto)) {
            ipp_t *domanda = ippNewRequest(IPP_OP_CANCEL_JOB);
            ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                         VPIndirizzoStampante(QString::fromUtf8(coda)).constData());
            ippAddInteger(domanda, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", numero);
            ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                         cupsUser());
            VPAttendiFinoAlLimite(http, scadenza);
            ipp_t *risposta = cupsDoRequest(http, domanda, "/jobs/");
            httpClose(http);
            if (risposta) {
                // Any reply settles the matter, even a refusal, which returns false at once; only
                // the lack of one leads to another round.
                const bool annullato = ippGetStatusCode(risposta) < IPP_STATUS_REDIRECTION_OTHER_SITE;
                ippDelete(risposta);
                return annullato;
            }
        }
        // With 500 ms or less left, the pause would use up the time, so it gives up now.
        if (scadenza.remainingTime() <= PausaTraLeDomande.count())
            return false;
        std::this_thread::sleep_for(PausaTraLeDomande);
    }
}

#endif
