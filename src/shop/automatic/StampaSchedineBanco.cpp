#include "shop/automatic/StampaSchedineBanco.h"

#include "core/Globali.h"
#include "core/avvio/ServiziAvvio.h"
#include "print/preview/mkzFunzioniVP.h"
#include "print/slips/DialogoStampaSchedine.h"
#include "print/slips/ElencoSchedine.h"
#include "shop/automatic/SchedineBanco.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/matrices/StampaPianoSchedine.h"

#include <algorithm>
#include <functional>

namespace {

// The largest count of columns the slip table carries on one slip.
constexpr int32_t massimoColonnePerSchedina = 5;

// How the bank job's coupons show the numbers, whatever the slip type says.
enum class NumeriCedole { ComeLaSchedina, SoloSegni };

// The protocol both menus share: the slip type's record goes to the working record, the dialog
// edits it and chooses, and only the choice to print stores it back and prints. The bank job's coupons
// never show the numbers as figures: its working record has the choice off, and the slip type's own
// stays as it is, in memory and so in the settings, which are written as they change.
void eseguiStampaBanco(const clsBancoBase &banco, DialogoStampaSchedine &dialogo, UscitaSchedine &uscita,
                       Avanzamento &avanzamento, int32_t stileIniziale, NumeriCedole numeri,
                       const std::function<PianoSchedine(const RichiestaSchedine &)> &pianifica)
{
    const int32_t n = SchedinaPredefinita();
    ImpostazioniVPSK &registrato = gImpostazioniSK[size_t(n)];
    VPCopiaImpostazioniSK(registrato, gImpostazioneSKAttiva);
    const int32_t tipoPronostico = registrato.CTipoPronostico;
    if (numeri == NumeriCedole::SoloSegni)
        gImpostazioneSKAttiva.CTipoPronostico = 0;
    int32_t stileBanco = stileIniziale;
    int32_t operazione = 0;
    QString pagine;
    dialogo.RunMe(stileBanco, operazione, pagine, n, 1, [&] {
        VPCopiaImpostazioniSK(gImpostazioneSKAttiva, registrato);
        if (numeri == NumeriCedole::SoloSegni)
            registrato.CTipoPronostico = tipoPronostico;
        RichiestaSchedine richiesta;
        richiesta.operazione = operazione;
        richiesta.stileBanco = stileBanco != 0;
        richiesta.nellElenco = [pagine](int32_t k) { return NumeroInElenco(k, pagine); };
        richiesta.colonnePerSchedina =
            std::clamp(gImpostazioneSKAttiva.ColonnePerSchedina, int32_t(1), massimoColonnePerSchedina);
        SegniSchedine segni;
        segni.tipoSchedina = n;
        segni.volte = banco.GiocataVolte();
        segni.vinciCon = banco.GiocataImporto();
        segni.numerone = banco.Numerone();
        return stampaPianoSchedine(uscita, pianifica(richiesta), segni, banco.NomeSistema(), avanzamento);
    });
}

} // namespace

void StampaSchedineRAuto(const clsBancoBase &banco, const clsBancoSistemi &sistemi,
                         const clsBancoGenerati &generati, const clsBancoTipo2 &tipo,
                         DialogoStampaSchedine &dialogo, UscitaSchedine &uscita, Avanzamento &avanzamento)
{
    eseguiStampaBanco(banco, dialogo, uscita, avanzamento, 0, NumeriCedole::ComeLaSchedina,
                      [&](const RichiestaSchedine &richiesta) {
                          return pianificaSchedineRAuto(banco, sistemi, generati, tipo, richiesta);
                      });
}

void StampaSchedineBanco(const clsBancoBase &banco, const clsBancoSistemi &sistemi,
                         const clsBancoGenerati &generati, const clsBancoTipo1 &tipo,
                         DialogoStampaSchedine &dialogo, UscitaSchedine &uscita, Avanzamento &avanzamento)
{
    eseguiStampaBanco(banco, dialogo, uscita, avanzamento, 1, NumeriCedole::SoloSegni,
                      [&](const RichiestaSchedine &richiesta) {
                          return pianificaSchedineBanco(banco, sistemi, generati, tipo, richiesta);
                      });
}
