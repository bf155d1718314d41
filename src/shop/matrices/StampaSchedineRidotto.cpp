/*
 * Prints a developed reduced system as a single job: a plan of slips is drawn up, each slip is
 * turned into a slip matrix and handed to the print job, and the coupons follow. The job is a
 * closure that reads the choices by reference, so a dialog can fill them in before it calls it.
 * Without a dialog the same closure runs at once on the starting values. Slips and coupons share
 * one progress counter, and a cancel seen after a step ends the job there.
 */
#include "shop/matrices/StampaSchedineRidotto.h"

#include "core/Avanzamento.h"
#include "core/Globali.h"
#include "core/avvio/ServiziAvvio.h"
#include "print/preview/mkzFunzioniVP.h"
#include "print/slips/DialogoStampaSchedine.h"
#include "print/slips/ElencoSchedine.h"
#include "print/slips/EsecuzioneSchedine.h"
#include "print/slips/LavoroSchedine.h"
#include "print/slips/mkzFunzioniStampaSchedineCorvalindo.h"
#include "shop/matrices/SchedineRidotto.h"
#include "shop/matrices/clsSistemaRid.h"

#include <array>

namespace {

// False when the user cancelled: the job is dropped.
bool stampa(LavoroSchedine &lavoro, const PianoSchedineRidotto &piano, int32_t tipo, bool stileBanco,
            Avanzamento &avanzamento)
{
    // Only the slip type with a coupon form prints coupons.
    const int32_t cedole = tipo == 1 ? piano.copieCedola : 0;
    // One total covers both kinds, so the progress does not start again at the coupons: 15 slips
    // and 2 coupons make 17 steps, and the first coupon is step 16.
    const int64_t totale = int64_t(piano.schedine.size()) + cedole;
    int64_t fatto = 0;
    // Called once after each slip or coupon. The cancel state is read after the step was reported
    // and pompa has run, so a cancel noticed there stops the loop before the next item.
    auto avanza = [&] {
        avanzamento.progresso(++fatto, totale);
        avanzamento.pompa();
        return !avanzamento.annullato();
    };
    for (const SchedinaRidotto &s : piano.schedine) {
        const MatriceSchedina matrice = SKMatriceColonna(s.colonne, piano.flagAccorpamento, tipo, piano.volte,
                                                         piano.vinciCon, piano.numerone);
        if (stileBanco)
            lavoro.SKStampaSchedinaBanco(matrice, s.descrizione, s.prezzo);
        else
            lavoro.SKStampaSchedina(matrice, s.descrizione);
        if (!avanza())
            return false;
    }
    // The coupon shows the whole forecast as one column and leaves the other four empty. It is the
    // same for every copy, so it is built once, outside the loop.
    const std::array<Colonna, 5> colonneCedola{piano.pronostico, 0, 0, 0, 0};
    const MatriceSchedina matriceCedola = SKMatriceColonna(colonneCedola, piano.flagAccorpamento, tipo,
                                                           piano.volte, piano.vinciCon, piano.numerone);
    for (int32_t c = 0; c < cedole; ++c) {
        lavoro.SKStampaCedola(matriceCedola, piano.titoloCedola, piano.prezzoCedola, piano.testoCedola);
        if (!avanza())
            return false;
    }
    return true;
}

} // namespace

void StampaSchedineRidotto(const clsSistemaRid &sistema, const clsMatrici &matrici,
                           DialogoStampaSchedine *dialogo, UscitaSchedine &uscita, Avanzamento &avanzamento)
{
    const int32_t t = SchedinaPredefinita();
    ImpostazioniVPSK &record = gImpostazioniSK[size_t(t)];
    // The active record is a working copy of the slip type's settings. The job copies it back as
    // its first step, so the plan reads the edited ColonnePerSchedina through record.
    VPCopiaImpostazioniSK(record, gImpostazioneSKAttiva);
    // These starting values are also the choices of a run without a dialog. The closure holds
    // references to them, so they must live until RunMe returns.
    int32_t stileBanco = 0;
    int32_t operazione = 0;
    QString pagine;
    const DialogoStampaSchedine::Lavoro lavoro = [&] {
        VPCopiaImpostazioniSK(gImpostazioneSKAttiva, record);
        // Planned inside the job, since operazione and pagine have their final values only when
        // the job is called.
        const PianoSchedineRidotto piano =
            PianificaSchedineRidotto(sistema, matrici, record.ColonnePerSchedina, operazione,
                                     [&pagine](int32_t i) { return NumeroInElenco(i, pagine); });
        // An unread column file ends the job before eseguiLavoroSchedine is reached. The user has
        // been told here, and the return value is still true.
        if (!piano.letto) {
            segnalaErroreSchedine();
            return true;
        }
        return eseguiLavoroSchedine(
            uscita, gImpostazioneSKAttiva, sistema.NomeSistema(), avanzamento,
            [&](LavoroSchedine &l) { return stampa(l, piano, t, stileBanco != 0, avanzamento); });
    };
    if (dialogo)
        dialogo->RunMe(stileBanco, operazione, pagine, t, 0, lavoro);
    else
        lavoro();
}
