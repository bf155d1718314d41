/*
 * Carries a slip job from opening its output to closing it, leaving the drawing to the caller's
 * callback and turning a numbered error into a message and a false result.
 */
#include "print/slips/EsecuzioneSchedine.h"

#include "core/Avanzamento.h"
#include "core/ErroreNumerato.h"
#include "core/EsitoSalvataggio.h"
#include "core/Prompter.h"
#include "print/document/VPDocumento.h"
#include "print/slips/LavoroSchedine.h"

void segnalaErroreSchedine(const QString &motivo)
{
    Prompter::get().messaggio(conMotivo(QStringLiteral("Impossibile stampare le schedine!"), motivo),
                              Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
}

bool eseguiLavoroSchedine(UscitaSchedine &uscita, const ImpostazioniVPSK &record, const QString &nomeLavoro,
                          Avanzamento &avanzamento, const std::function<bool(LavoroSchedine &)> &disegna)
{
    VPDocumento vp;
    LavoroSchedine lavoro(uscita);
    try {
        if (!lavoro.SKIniziaStampa(vp, record, nomeLavoro))
            return false;
        if (disegna(lavoro))
            lavoro.SKFineStampa(&avanzamento);
        else
            lavoro.annulla();
    } catch (const ErroreNumerato &e) {
        avanzamento.fine();
        // Does nothing if the error came before the job had begun or while its output was closing,
        // as the job then holds no document.
        lavoro.annulla();
        segnalaErroreSchedine(e.descrizione());
        return false;
    }
    // Reached after a cancel too, so a cancelled job counts as gone ahead.
    return true;
}
