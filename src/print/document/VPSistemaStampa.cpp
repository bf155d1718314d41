#include "print/document/VPSistemaStampa.h"

#include <QPrinter>

#ifdef CV_CUPS
#include <cups/cups.h>

namespace {

bool installata(const QByteArray &nome)
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nome.constData(), nullptr);
    if (!dest)
        return cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND;
    cupsFreeDests(1, dest);
    return true;
}

// The printing system's words are English and terse: the answers a user meets are told in
// Italian, the others keep the system's own words.
QString motivo(ipp_status_t stato, const QString &testoSistema, const QString &stampante)
{
    const QString nome = QStringLiteral("<%1>").arg(stampante);
    switch (stato) {
    case IPP_STATUS_ERROR_NOT_FOUND:
    case IPP_STATUS_ERROR_GONE: return QStringLiteral("La stampante %1 non è installata.").arg(nome);
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return QStringLiteral("La stampante %1 non accetta stampe.").arg(nome);
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED:
        return QStringLiteral("La stampante %1 è stata disattivata dall'amministratore del sistema.")
            .arg(nome);
    case IPP_STATUS_ERROR_DEVICE: return QStringLiteral("La stampante %1 ha segnalato un guasto.").arg(nome);
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE: return QStringLiteral("Il sistema di stampa non risponde.");
    case IPP_STATUS_ERROR_NOT_POSSIBLE:
    case IPP_STATUS_ERROR_TOO_MANY_JOBS:
    case IPP_STATUS_ERROR_TOO_MANY_DOCUMENTS:
    case IPP_STATUS_ERROR_BUSY:
    case IPP_STATUS_ERROR_TEMPORARY:
    case IPP_STATUS_ERROR_INTERNAL:
        return QStringLiteral("Il sistema di stampa non può prendere altre stampe: la coda è piena o il "
                              "sistema ha avuto un errore.");
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
        return QStringLiteral("Il sistema di stampa non permette di stampare sulla stampante %1.").arg(nome);
    default: return QStringLiteral("Il sistema di stampa ha rifiutato la stampa (%1).").arg(testoSistema);
    }
}

} // namespace

QString VPSistemaStampa::rifiuto(const QPrinter &stampante)
{
    if (stampante.outputFormat() != QPrinter::NativeFormat)
        return {};
    const ipp_status_t stato = cupsLastError();
    if (stato < IPP_STATUS_REDIRECTION_OTHER_SITE)
        return {};
    const QString testo = QString::fromUtf8(cupsLastErrorString());
    // The job names the queue without an instance. A queue removed after the printer was chosen
    // is answered with an internal error, not "not found": whether it is still there is asked.
    const QString nome = stampante.printerName().section(QLatin1Char('/'), 0, 0);
    if (stato != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE && !installata(nome.toUtf8()))
        return motivo(IPP_STATUS_ERROR_NOT_FOUND, testo, nome);
    return motivo(stato, testo, nome);
}

#else

// Elsewhere the print system reports a refused job through the printer itself.
QString VPSistemaStampa::rifiuto(const QPrinter &)
{
    return {};
}

#endif
