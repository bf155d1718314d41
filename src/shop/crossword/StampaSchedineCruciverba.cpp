/*
 * Runs the slip dialog on a working copy of the default slip type's settings and prints from the
 * callback handed to it. The callback stores the settings back, completes the request with the
 * dialog's choices, plans the slips and sends them to the printer.
 */
#include "shop/crossword/StampaSchedineCruciverba.h"

#include "core/Globali.h"
#include "core/avvio/ServiziAvvio.h"
#include "print/preview/mkzFunzioniVP.h"
#include "print/slips/DialogoStampaSchedine.h"
#include "print/slips/ElencoSchedine.h"
#include "shop/crossword/SchedineCruciverba.h"
#include "shop/crossword/clsCruciverba.h"
#include "shop/matrices/StampaPianoSchedine.h"

void StampaSchedineCruciverba(const clsCruciverba &cruciverba, DialogoStampaSchedine &dialogo,
                              UscitaSchedine &uscita, Avanzamento &avanzamento)
{
    const int32_t tipo = SchedinaPredefinita();
    // A reference into the table, so that the copy back in the callback changes the slip type
    // itself.
    ImpostazioniVPSK &record = gImpostazioniSK[std::size_t(tipo)];
    VPCopiaImpostazioniSK(record, gImpostazioneSKAttiva);
    int32_t stileBanco = 0;
    RichiestaSchedine richiesta;
    QString pagine;
    // stileBanco, operazione and pagine are read inside the callback, through references, because
    // they have their final values only after the user's choice.
    dialogo.RunMe(stileBanco, richiesta.operazione, pagine, tipo, 0, [&] {
        VPCopiaImpostazioniSK(gImpostazioneSKAttiva, record);
        richiesta.stileBanco = stileBanco != 0;
        richiesta.nellElenco = [&pagine](int32_t i) { return NumeroInElenco(i, pagine); };
        richiesta.colonnePerSchedina = gImpostazioneSKAttiva.ColonnePerSchedina;
        const PianoSchedine piano = pianificaSchedineCruciverba(cruciverba, richiesta, tipo);
        const SegniSchedine segni{tipo, cruciverba.GiocataVolte(), cruciverba.GiocataImporto(),
                                  cruciverba.Numerone()};
        return stampaPianoSchedine(uscita, piano, segni, cruciverba.NomeSistema(), avanzamento);
    });
}
