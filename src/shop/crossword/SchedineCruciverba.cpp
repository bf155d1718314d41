/*
 * Plans the slips of a developed system without drawing them. The columns come from the document's
 * temporary file, so the development must have run with the same layout; they are split into
 * slips, the chosen ones are priced and described, and a summary coupon may close the plan.
 */
#include "shop/crossword/SchedineCruciverba.h"

#include "core/Globali.h"
#include "model/SuddivisioneSchedine.h"
#include "print/slips/TestiSchedine.h"
#include "shop/crossword/ColonneCruciverba.h"
#include "shop/crossword/clsCruciverba.h"

#include <algorithm>

namespace {

// The columns one slip of the slip table holds at most.
constexpr int32_t ColonneSchedinaMassime = 5;

} // namespace

PianoSchedine pianificaSchedineCruciverba(const clsCruciverba &cruciverba, const RichiestaSchedine &richiesta,
                                          int32_t tipoSchedina)
{
    PianoSchedine piano;
    std::vector<Colonna> colonne;
    if (!leggiRecordTemporanei(cruciverba.TempFile(), recordPianoColonne(pianoColonneCruciverba(cruciverba)),
                               colonne))
        return piano;
    // Until here letto is false, which tells an unreadable file from a plan with no pieces.
    piano.letto = true;
    // Keeps the divisor at 1 or more: 0 becomes 1 and 8 becomes 5.
    const int32_t perSchedina = std::clamp(richiesta.colonnePerSchedina, 1, ColonneSchedinaMassime);
    const SuddivisioneSchedine suddivisione(int64_t(colonne.size()), perSchedina);
    const int32_t schedine = suddivisione.schedine();
    if (richiesta.operazione <= 0) {
        for (int32_t i = 1; i <= schedine; ++i) {
            if (!richiesta.scelto(i))
                continue;
            // Both bounds count from 1 and ultima is included: 6 and 10 take the elements 5 to 9.
            const auto [prima, ultima] = suddivisione.colonneSchedina(i);
            PezzoSchedine pezzo;
            pezzo.tipo =
                richiesta.stileBanco ? PezzoSchedine::Tipo::SchedinaBanco : PezzoSchedine::Tipo::Schedina;
            pezzo.colonne.assign(colonne.begin() + (prima - 1), colonne.begin() + ultima);
            pezzo.prezzo = prezzoSchedine(pezzo.colonne, cruciverba.GiocataImporto());
            // The number is the slip's place in the whole job, so choosing slips 2 and 4 of 6
            // leaves them numbered 2 and 4.
            pezzo.descrizione = descrizioneSchedina(pezzo.prezzo, cruciverba.NomeSistema(), i, schedine);
            piano.pezzi.push_back(std::move(pezzo));
        }
    }
    // A positive operazione is the number of coupons; a negative one gets none, and 0 follows the
    // setting below.
    int32_t riepiloghi = richiesta.operazione > 0 ? richiesta.operazione : 0;
    if (richiesta.operazione == 0 && gCedolaRiepilogativa == 0)
        riepiloghi = 1;
    if (tipoSchedina != 1)
        riepiloghi = 0;
    if (riepiloghi > 0) {
        PezzoSchedine riepilogo;
        riepilogo.tipo = PezzoSchedine::Tipo::Testo;
        riepilogo.testo =
            testoRiepilogo(cruciverba.NomeSistema(), schedine, double(cruciverba.CostoSistema()));
        riepilogo.copie = riepiloghi;
        piano.pezzi.push_back(std::move(riepilogo));
    }
    return piano;
}
