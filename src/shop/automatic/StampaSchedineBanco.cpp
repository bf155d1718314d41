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

// The protocol both menus share: the slip type's record goes to the working record, the dialog
// edits it and chooses, and only the choice to print stores it back and prints.
void eseguiStampaBanco(const clsBancoBase &banco, DialogoStampaSchedine &dialogo, UscitaSchedine &uscita,
                       Avanzamento &avanzamento, int32_t stileIniziale,
                       const std::function<PianoSchedine(const RichiestaSchedine &)> &pianifica)
{
    const int32_t n = SchedinaPredefinita();
    ImpostazioniVPSK &registrato = gImpostazioniSK[size_t(n)];
    VPCopiaImpostazioniSK(registrato, gImpostazioneSKAttiva);
    int32_t stileBanco = stileIniziale;
    int32_t operazione = 0;
    QString pagine;
    dialogo.RunMe(stileBanco, operazione, pagine, n, 1, [&] {
        VPCopiaImpostazioniSK(gImpostazioneSKAttiva, registrato);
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

// The bank job's coupons never show the numbers as figures: the slip type's choice is switched
// off for it and put back however the job ends.
class TipoPronosticoSospeso
{
public:
    explicit TipoPronosticoSospeso(ImpostazioniVPSK &registrato)
        : m_registrato(registrato), m_tenuto(registrato.CTipoPronostico)
    {
        m_registrato.CTipoPronostico = 0;
    }
    ~TipoPronosticoSospeso() { m_registrato.CTipoPronostico = m_tenuto; }
    TipoPronosticoSospeso(const TipoPronosticoSospeso &) = delete;
    TipoPronosticoSospeso &operator=(const TipoPronosticoSospeso &) = delete;

private:
    ImpostazioniVPSK &m_registrato;
    int32_t m_tenuto;
};

} // namespace

void StampaSchedineRAuto(const clsBancoBase &banco, const clsBancoSistemi &sistemi,
                         const clsBancoGenerati &generati, const clsBancoTipo2 &tipo,
                         DialogoStampaSchedine &dialogo, UscitaSchedine &uscita, Avanzamento &avanzamento)
{
    eseguiStampaBanco(banco, dialogo, uscita, avanzamento, 0, [&](const RichiestaSchedine &richiesta) {
        return pianificaSchedineRAuto(banco, sistemi, generati, tipo, richiesta);
    });
}

void StampaSchedineBanco(const clsBancoBase &banco, const clsBancoSistemi &sistemi,
                         const clsBancoGenerati &generati, const clsBancoTipo1 &tipo,
                         DialogoStampaSchedine &dialogo, UscitaSchedine &uscita, Avanzamento &avanzamento)
{
    const TipoPronosticoSospeso sospeso(gImpostazioniSK[size_t(SchedinaPredefinita())]);
    eseguiStampaBanco(banco, dialogo, uscita, avanzamento, 1, [&](const RichiestaSchedine &richiesta) {
        return pianificaSchedineBanco(banco, sistemi, generati, tipo, richiesta);
    });
}
