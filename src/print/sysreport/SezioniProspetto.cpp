/*
 * Defines the body of the report as data: an ordered table in which each entry joins a guard, a
 * heading step and the function that prints the section. The caller walks it, skips the entries
 * whose guard fails and prints the AND heading where the entry asks for it. The guards only read
 * the context, so the same table serves every pass.
 */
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

// The number is captured by value because the returned guard lives on in the static table after
// this call has ended.
Guardia tipoAnd(int tipo)
{
    return [tipo](const ContestoProspetto &c) { return c.sistema().CondizioniFlagVeroAND(tipo); };
}

bool filtroArchivio(const ContestoProspetto &c)
{
    // An unreadable history leaves the filter out, heading included.
    return c.sistema().CondizioniFlagVeroAND(18) && NumeroEstrazioniStorico() > 0;
}

// One board in force is enough, and the search stops there; the section tests each board again to
// choose which to print. Flag 0 is left out because it is the crosslink's.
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
    // Built once, at the first call, and then shared by reference. The position in the list
    // decides the print order, not the type number: 16 comes after 4, and 11 between 6 and 7.
    // Several entries ask for the AND heading, but the context prints it once: with only types 3
    // and 7 in force, it appears before the first and not before the second. The two recovery
    // entries test flags of their own, yet ask for the same heading.
    static const std::vector<SezioneProspetto> sezioni = {
        {[](const ContestoProspetto &c) { return c.sistema().VinciteGarantiteFlag(); }, P::Nessuno,
         SezioneVinciteGarantite},
        {filtroArchivio, P::PrimaDellaSezione, SezioneFiltroArchivio},
        {tipoAnd(1), P::PrimaDellaSezione, SezionePariDispari},
        {tipoAnd(2), P::PrimaDellaSezione, SezioneMeta},
        {tipoAnd(3), P::PrimaDellaSezione, SezioneConsecutivita},
        {tipoAnd(4), P::PrimaDellaSezione, SezioneInterruzioni},
        {tipoAnd(16), P::PerTabella, SezioneVortice},
        {tipoAnd(5), P::PrimaDellaSezione, SezioneParalleliSimmetrie},
        {tipoAnd(6), P::PrimaDellaSezione, SezioneResti},
        {tipoAnd(11), P::PrimaDellaSezione, SezioneSequele},
        {tipoAnd(7), P::PrimaDellaSezione, SezioneSommaNumeri},
        {tipoAnd(17), P::PrimaDellaSezione, SezioneSommaCifra},
        {tipoAnd(8), P::PrimaDellaSezione, SezionePicchetti},
        {tipoAnd(9), P::PrimaDellaSezione, SezionePresenzeSuPosizione},
        {tipoAnd(10), P::PrimaDellaSezione, SezionePosizioniPariDispari},
        {tipoAnd(12), P::PrimaDellaSezione, SezioneDistanze},
        {tipoAnd(13), P::PrimaDellaSezione, SezioneBaricentro},
        {tipoAnd(14), P::PrimaDellaSezione, SezioneColonneFiltro},
        {tipoAnd(15), P::PrimaDellaSezione, SezioneSuperlink},
        {[](const ContestoProspetto &c) { return c.sistema().CondAndRecuperiFlag(); }, P::PrimaDellaSezione,
         SezioneRecuperiAnd},
        {[](const ContestoProspetto &c) { return c.sistema().CondAndRecuperiLinkFlag(); },
         P::PrimaDellaSezione, SezioneSchemiRecuperi},
        {qualcheQuadroLink, P::Nessuno, SezioneQuadriLink},
        {[](const ContestoProspetto &c) { return c.sistema().CondizioniFlagVeroLINK(0); }, P::Nessuno,
         SezioneCrosslink},
        {[](const ContestoProspetto &c) { return c.conColonne(); }, P::Nessuno, SezioneColonneSistema},
    };
    return sezioni;
}
