/*
 * Prints a plan by drawing its pieces, copy after copy, inside a slip job. The entry function
 * settles the cases that need no output, then hands the job runner a callback that does the
 * drawing. A cancellation travels back through that callback as false.
 */
#include "shop/matrices/StampaPianoSchedine.h"

#include "core/Avanzamento.h"
#include "core/Globali.h"
#include "print/slips/EsecuzioneSchedine.h"
#include "print/slips/LavoroSchedine.h"
#include "print/slips/mkzFunzioniStampaSchedineCorvalindo.h"

#include <algorithm>

namespace {

void disegnaPezzo(LavoroSchedine &lavoro, const PezzoSchedine &pezzo, const MatriceSchedina &matrice)
{
    switch (pezzo.tipo) {
    case PezzoSchedine::Tipo::Schedina: lavoro.SKStampaSchedina(matrice, pezzo.descrizione); break;
    case PezzoSchedine::Tipo::SchedinaBanco:
        lavoro.SKStampaSchedinaBanco(matrice, pezzo.descrizione, pezzo.prezzo);
        break;
    case PezzoSchedine::Tipo::Cedola:
        lavoro.SKStampaCedola(matrice, pezzo.descrizione, pezzo.prezzo, pezzo.testo);
        break;
    case PezzoSchedine::Tipo::Testo: lavoro.SKStampaTesto(pezzo.testo); break;
    }
}

} // namespace

bool disegnaPezziSchedine(LavoroSchedine &lavoro, const std::vector<PezzoSchedine> &pezzi,
                          const SegniSchedine &segni, Avanzamento &avanzamento)
{
    int64_t totale = 0;
    // A negative copy count adds nothing here and draws nothing below, so the progress ends
    // exactly at the total.
    for (const PezzoSchedine &pezzo : pezzi)
        totale += std::max(pezzo.copie, 0);
    int64_t fatto = 0;
    for (const PezzoSchedine &pezzo : pezzi) {
        // The marks are the same for each copy of a piece, so they are worked out once, outside
        // the copy loop.
        const MatriceSchedina matrice = SKMatriceColonna(pezzo.colonne, 0, segni.tipoSchedina, segni.volte,
                                                         segni.vinciCon, segni.numerone);
        for (int32_t copia = 0; copia < pezzo.copie; ++copia) {
            disegnaPezzo(lavoro, pezzo, matrice);
            avanzamento.progresso(++fatto, totale);
            avanzamento.pompa();
            // Looked at after each copy, so a long run of copies can be stopped midway and not
            // just between pieces.
            if (avanzamento.annullato())
                return false;
        }
    }
    return true;
}

bool stampaPianoSchedine(UscitaSchedine &uscita, const PianoSchedine &piano, const SegniSchedine &segni,
                         const QString &nomeLavoro, Avanzamento &avanzamento)
{
    // True although nothing was printed: false is kept for an output declined or failed, where the
    // slips may go again.
    if (!piano.letto) {
        segnalaErroreSchedine();
        return true;
    }
    if (piano.pezzi.empty())
        return true; // nothing chosen: no blank sheet
    // The callback captures by reference, so plan, marks and progress must outlive the call.
    return eseguiLavoroSchedine(uscita, gImpostazioneSKAttiva, nomeLavoro, avanzamento,
                                [&](LavoroSchedine &lavoro) {
                                    return disegnaPezziSchedine(lavoro, piano.pezzi, segni, avanzamento);
                                });
}
