/*
 * Runs a one-page job that draws a test matrix through the same slip and coupon drawings as real
 * prints, so its marks fall where theirs would with the same record.
 */
#include "print/slips/StampaTaratura.h"

#include "core/Avanzamento.h"
#include "print/slips/EsecuzioneSchedine.h"
#include "print/slips/LavoroSchedine.h"
#include "print/slips/TestiSchedine.h"
#include "print/slips/mkzFunzioniStampaSchedineCorvalindo.h"

void StampaTaratura(const ImpostazioniVPSK &record, int32_t tipoSchedina, TipoTaratura tipo,
                    UscitaSchedine &uscita)
{
    // One page, sent at once: nothing to watch.
    AvanzamentoMuto nessuno;
    eseguiLavoroSchedine(uscita, record, QStringLiteral("Taratura"), nessuno, [&](LavoroSchedine &lavoro) {
        const MatriceSchedina matrice = SKMatriceTaratura(tipoSchedina);
        // All three kinds share the matrix and the text; the plain slip alone takes no price.
        switch (tipo) {
        case TipoTaratura::Schedina: lavoro.SKStampaSchedina(matrice, testoTaratura()); break;
        case TipoTaratura::Banco:
            lavoro.SKStampaSchedinaBanco(matrice, testoTaratura(), PrezzoTaratura);
            break;
        case TipoTaratura::Cedola:
            lavoro.SKStampaCedola(matrice, testoTaratura(), PrezzoTaratura, righeCedolaTaratura());
            break;
        }
        // No step here can be cancelled, so the job is reported as complete.
        return true;
    });
}
