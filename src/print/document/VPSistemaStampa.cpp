/*
 * Turns what the printing system reports into Italian sentences, with an empty string where there
 * is nothing to report. A job's IPP status goes through rifiuto(), which may first have to learn
 * whether the printer and the system are still there before motivoDelRifiuto() picks the sentence.
 * risponde(), sistemaMuto() and presenza() put a question through VPInterrogazioneStampa, while
 * stampanteMancante() and testoSenzaRisposta() read the answer it already holds. Nothing is stored
 * here, so a sentence is as recent as that answer.
 */
#include "print/document/VPSistemaStampa.h"

#include "print/document/VPInterrogazioneStampa.h"

namespace {

// Both sentences must end in a single full stop: testoSenzaRisposta() cuts their last character
// where a consequence follows.
const QString NonRisponde = QStringLiteral("Il sistema di stampa non risponde.");
const QString Nessuno = QStringLiteral("Nessun sistema di stampa è in funzione su questo computer.");

} // namespace

#ifdef CV_CUPS
#include <cups/cups.h>

namespace {

// The printing system's words are English and terse: the answers a user meets are told in
// Italian, the others keep the system's own words.
QString motivoDelRifiuto(ipp_status_t stato, const QString &testoSistema, const QString &stampante)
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
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE: return NonRisponde;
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

QString VPSistemaStampa::rifiuto(int statoIpp, const QString &testoSistema, const QString &stampante,
                                 const std::function<Presenza()> &presenza)
{
    // Every success, with a note or without (an option the system changed, for one), took the job.
    const auto stato = ipp_status_t(statoIpp);
    // IPP numbers its statuses by class, successes below 0x0200 and redirections from there:
    // 0x0001, a success with some attributes ignored or substituted, ends here with an empty
    // string, while 0x0406, not found, goes on.
    if (stato < IPP_STATUS_REDIRECTION_OTHER_SITE)
        return {};
    // This status already says that the system is not serving: one more question, with its wait,
    // would add nothing.
    if (stato != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
        // A queue removed after the printer was chosen, like a system that stopped answering, is
        // answered with an internal error: what the system says now is asked.
        switch (presenza()) {
        case Presenza::SistemaMuto: return testoSenzaRisposta();
        case Presenza::NonInstallata:
            return motivoDelRifiuto(IPP_STATUS_ERROR_NOT_FOUND, testoSistema, stampante);
        // With the printer there and the system answering, the status is taken at its word.
        case Presenza::Installata: break;
        }
    }
    return motivoDelRifiuto(stato, testoSistema, stampante);
}

#else

// Elsewhere the print system reports a refused job through the printer itself.
QString VPSistemaStampa::rifiuto(int, const QString &, const QString &, const std::function<Presenza()> &)
{
    return {};
}

#endif

QString VPSistemaStampa::testoSenzaRisposta(const VPRispostaStampa &sistema, const QString &conseguenza)
{
    const QString &testo = sistema.assente ? Nessuno : NonRisponde;
    // Without its full stop "Il sistema di stampa non risponde." joined to ": le schedine vanno su
    // file PDF." reads as one sentence, "Il sistema di stampa non risponde: le schedine vanno su
    // file PDF."
    return conseguenza.isEmpty() ? testo : testo.chopped(1) + conseguenza;
}

QString VPSistemaStampa::testoSenzaRisposta()
{
    return testoSenzaRisposta(VPInterrogazioneStampa::risposta());
}

bool VPSistemaStampa::risponde()
{
    return VPInterrogazioneStampa::interroga();
}

QString VPSistemaStampa::sistemaMuto()
{
    return risponde() ? QString() : testoSenzaRisposta();
}

VPSistemaStampa::Presenza VPSistemaStampa::presenza(const QString &stampante)
{
    // The question comes first: the list read below is the one it leaves, and says nothing of a
    // printer where nobody answered.
    if (!risponde())
        return Presenza::SistemaMuto;
    return VPInterrogazioneStampa::risposta().stampanti.contains(stampante) ? Presenza::Installata
                                                                            : Presenza::NonInstallata;
}

QString VPSistemaStampa::stampanteMancante(const QString &stampante)
{
    // The checks go from the widest reason to the narrowest: without an answer the list of
    // printers is not known, and an empty name looked up in it would be reported as a printer
    // called <>.
    const VPRispostaStampa &risposta = VPInterrogazioneStampa::risposta();
    if (!risposta.risponde)
        return testoSenzaRisposta(risposta);
    if (stampante.isEmpty())
        return QStringLiteral("Nessuna stampante installata.");
    if (!risposta.stampanti.contains(stampante))
        return QStringLiteral("La stampante <%1> non è installata.").arg(stampante);
    return QStringLiteral("La stampante <%1> non è disponibile.").arg(stampante);
}
