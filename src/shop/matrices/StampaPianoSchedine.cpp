#include "shop/matrices/StampaPianoSchedine.h"

#include "core/Avanzamento.h"
#include "core/Globali.h"
#include "print/slips/EsecuzioneSchedine.h"
#include "print/slips/LavoroSchedine.h"
#include "print/slips/mkzFunzioniStampaSchedineCorvalindo.h"

bool disegnaPezziSchedine(LavoroSchedine &lavoro, const std::vector<PezzoSchedine> &pezzi,
                          const SegniSchedine &segni, Avanzamento &avanzamento)
{
    const auto totale = int64_t(pezzi.size());
    int64_t fatto = 0;
    for (const PezzoSchedine &pezzo : pezzi) {
        const MatriceSchedina matrice = SKMatriceColonna(pezzo.colonne, 0, segni.tipoSchedina, segni.volte,
                                                         segni.vinciCon, segni.numerone);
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
        avanzamento.progresso(++fatto, totale);
        avanzamento.pompa();
        if (avanzamento.annullato())
            return false;
    }
    return true;
}

void stampaPianoSchedine(UscitaSchedine &uscita, const PianoSchedine &piano, const SegniSchedine &segni,
                         const QString &nomeLavoro, Avanzamento &avanzamento)
{
    if (!piano.letto) {
        segnalaErroreSchedine();
        return;
    }
    if (piano.pezzi.empty())
        return; // nothing chosen: no blank sheet
    eseguiLavoroSchedine(uscita, gImpostazioneSKAttiva, nomeLavoro, [&](LavoroSchedine &lavoro) {
        return disegnaPezziSchedine(lavoro, piano.pezzi, segni, avanzamento);
    });
}
