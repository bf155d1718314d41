#include "print/sysreport/SezioniProspetto.h"

#include "core/StatisticheArchivio.h"
#include "model/clsSistema.h"
#include "print/sysreport/BlocchiCondizioni.h"
#include "print/sysreport/BlocchiLink.h"
#include "print/sysreport/ContestoProspetto.h"
#include "print/sysreport/TabellaColonneFiltro.h"
#include "print/sysreport/TabellaLivelli.h"

namespace {

using Guardia = std::function<bool(const ContestoProspetto &)>;
using P = PassoIntestazione;

Guardia tipoAnd(int tipo)
{
    return [tipo](const ContestoProspetto &c) { return c.sistema().CondizioniFlagVeroAND(tipo); };
}

bool filtroArchivio(const ContestoProspetto &c)
{
    // An unreadable history leaves the filter out, heading included.
    return c.sistema().CondizioniFlagVeroAND(18) && NumeroEstrazioniStorico() > 0;
}

bool qualcheQuadroLink(const ContestoProspetto &c)
{
    for (int k = 1; k <= clsSistema::NumeroQuadriLink; ++k) {
        if (c.sistema().CondizioniFlagVeroLINK(k))
            return true;
    }
    return false;
}

} // namespace

const std::vector<SezioneProspetto> &SezioniProspetto()
{
    static const std::vector<SezioneProspetto> sezioni = {
        {QStringLiteral("VINCITE GARANTITE"),
         [](const ContestoProspetto &c) { return c.sistema().VinciteGarantiteFlag(); }, P::Nessuno,
         SezioneVinciteGarantite},
        {QStringLiteral("FILTRO ARCHIVIO"), filtroArchivio, P::PrimaDellaSezione, SezioneFiltroArchivio},
        {QStringLiteral("PARI & DISPARI"), tipoAnd(1), P::PrimaDellaSezione, SezionePariDispari},
        {QStringLiteral("I & II META'"), tipoAnd(2), P::PrimaDellaSezione, SezioneMeta},
        {QStringLiteral("CONSECUTIVITA'"), tipoAnd(3), P::PrimaDellaSezione, SezioneConsecutivita},
        {QStringLiteral("INTERRUZIONI"), tipoAnd(4), P::PrimaDellaSezione, SezioneInterruzioni},
        {QStringLiteral("VORTICE"), tipoAnd(16), P::PerTabella, SezioneVortice},
        {QStringLiteral("PARALLELI & SIMMETRIE"), tipoAnd(5), P::PrimaDellaSezione,
         SezioneParalleliSimmetrie},
        {QStringLiteral("RESTI"), tipoAnd(6), P::PrimaDellaSezione, SezioneResti},
        {QStringLiteral("SEQUELE/GRUPPI CINDIZIONATI"), tipoAnd(11), P::PrimaDellaSezione, SezioneSequele},
        {QStringLiteral("SOMMA NUMERI"), tipoAnd(7), P::PrimaDellaSezione, SezioneSommaNumeri},
        {QStringLiteral("SOMMA IN CIFRA"), tipoAnd(17), P::PrimaDellaSezione, SezioneSommaCifra},
        {QStringLiteral("PICCHETTO"), tipoAnd(8), P::PrimaDellaSezione, SezionePicchetti},
        {QStringLiteral("PRESENZE SU POSIZIONE"), tipoAnd(9), P::PrimaDellaSezione,
         SezionePresenzeSuPosizione},
        {QStringLiteral("POSIZIONI PARI & DISPARI"), tipoAnd(10), P::PrimaDellaSezione,
         SezionePosizioniPariDispari},
        {QStringLiteral("DISTANZE"), tipoAnd(12), P::PrimaDellaSezione, SezioneDistanze},
        {QStringLiteral("BARICENTRO"), tipoAnd(13), P::PrimaDellaSezione, SezioneBaricentro},
        {QStringLiteral("COLONNE FILTRO"), tipoAnd(14), P::PrimaDellaSezione, SezioneColonneFiltro},
        {QStringLiteral("SUPERLINK COLONNE FILTRO"), tipoAnd(15), P::PrimaDellaSezione, SezioneSuperlink},
        {QStringLiteral("IMPOSTAZIONE RECUPERI AND"),
         [](const ContestoProspetto &c) { return c.sistema().CondAndRecuperiFlag(); }, P::PrimaDellaSezione,
         SezioneRecuperiAnd},
        {QStringLiteral("LINK RECUPERI AND"),
         [](const ContestoProspetto &c) { return c.sistema().CondAndRecuperiLinkFlag(); },
         P::PrimaDellaSezione, SezioneSchemiRecuperi},
        {QStringLiteral("QUADRO LINK N."), qualcheQuadroLink, P::Nessuno, SezioneQuadriLink},
        {QStringLiteral("CROSSLINK (Link esatti)"),
         [](const ContestoProspetto &c) { return c.sistema().CondizioniFlagVeroLINK(0); }, P::Nessuno,
         SezioneCrosslink},
        {QStringLiteral("COLONNE DEL SISTEMA"), [](const ContestoProspetto &c) { return c.conColonne(); },
         P::Nessuno, SezioneColonneSistema},
    };
    return sezioni;
}
