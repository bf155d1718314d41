/*
 * Opens CUPS connections within a time limit, keeps the waits on them to one shared deadline, and
 * builds the ipp addresses that requests carry.
 */
#include "print/document/VPConnessioneStampa.h"

#ifdef CV_CUPS

#include <algorithm>

namespace {

// A wait that began after the interval was set may end past the bound: the next one ends at it.
int ancoraInTempo(http_t *http, void *scadenza)
{
    auto &s = *static_cast<QDeadlineTimer *>(scadenza);
    if (s.hasExpired())
        return 0;
    VPAttendiFinoAlLimite(http, s);
    return 1;
}

} // namespace

http_t *VPConnettiSistemaStampa(std::chrono::milliseconds limite)
{
    // Stays 0 throughout, so the attempt is never cancelled through it.
    int annullato = 0;
    return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, int(limite.count()),
                        &annullato);
}

void VPAttendiFinoAlLimite(http_t *http, QDeadlineTimer &scadenza)
{
    // An expired timer leaves 0, raised to 1 ms to keep the interval positive; 1500 ms become 1.5
    // s.
    const qint64 resto = std::max<qint64>(1, scadenza.remainingTime());
    // The connection keeps this pointer: scadenza must outlive the waits that use it.
    httpSetTimeout(http, double(resto) / 1000, &ancoraInTempo, &scadenza);
}

QByteArray VPIndirizzoStampante(const QString &coda)
{
    char uri[HTTP_MAX_URI];
    // The coding escapes reserved characters, so a space in coda becomes %20.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", coda.toUtf8().constData());
    return uri;
}

QByteArray VPIndirizzoLavoro(int numero)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", ippPort(),
                     "/jobs/%d", numero);
    return uri;
}

#endif
