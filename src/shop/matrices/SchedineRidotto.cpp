/*
 * Builds the plan of a print job from the system's temporary column file and its document. The
 * file is read twice: one reader gives the trailer's marks and the division into slips, the other
 * the columns themselves. The sign of operazione then decides which halves of the plan are filled,
 * slips, coupon or both.
 */
#include "shop/matrices/SchedineRidotto.h"

#include "core/Globali.h"
#include "model/LettoreFileColonne.h"
#include "model/clsFileColonneCorvalindo.h"
#include "shop/matrices/PezzoSchedine.h"
#include "shop/matrices/TestiRidotto.h"
#include "shop/matrices/clsSistemaRid.h"

#include <algorithm>

PianoSchedineRidotto PianificaSchedineRidotto(const clsSistemaRid &sistema, const clsMatrici &matrici,
                                              int32_t colonnePerSchedina, int32_t operazione,
                                              const std::function<bool(int32_t)> &nellElenco)
{
    PianoSchedineRidotto piano;
    clsFileColonneCorvalindo file;
    file.Init(sistema.TempFile(), sistema.NomeSistema(), colonnePerSchedina);
    const FileColonneLetto colonne = leggiFileColonne(sistema.TempFile());
    // Any failure returns the plan as constructed, with letto false and nothing in it.
    if (file.Errore() != 0 || !colonne.letto() || colonnePerSchedina < 1)
        return piano;
    piano.letto = true;
    piano.vinciCon = uint8_t(file.VinciCon());
    piano.volte = uint8_t(file.Volte());
    piano.numerone = uint8_t(file.Numerone());
    piano.flagAccorpamento = uint8_t(file.FlagAccorpamento());

    if (operazione <= 0) {
        for (int32_t i = 1; i <= file.NumeroSchedine(); ++i) {
            // With a negative operazione and no nellElenco, no slip is chosen.
            if (operazione < 0 && !(nellElenco && nellElenco(i)))
                continue;
            const auto [prima, ultima] = file.ColonneSchedina(i);
            SchedinaRidotto s;
            s.numero = i;
            // Slip ranges count columns from 1 and the vector from 0. The bounds are held to the
            // columns really read, so a last slip reaching beyond them is simply shorter.
            for (int32_t k = std::max(prima, 1); k <= ultima && k <= int32_t(colonne.colonne.size()); ++k)
                s.colonne.push_back(colonne.colonne[std::size_t(k - 1)]);
            s.prezzo = prezzoSchedine(s.colonne, file.VinciCon());
            s.descrizione =
                TestiRidotto::descrizioneSchedina(s.prezzo, file.NomeSistema(), i, file.NumeroSchedine());
            piano.schedine.push_back(std::move(s));
        }
    }
    if (operazione >= 0) {
        // 0 gives one coupon beside the slips, while 3 gives three coupons and no slip.
        piano.copieCedola = operazione == 0 ? 1 : operazione;
        // The trailer keeps the forecast as two 16-bit words, joined here into one column.
        piano.pronostico = colonnaDaParole(uint16_t(file.Pronostico(1)), uint16_t(file.Pronostico(2)));
        piano.titoloCedola = TestiRidotto::titoloCedola(file.NomeSistema());
        piano.testoCedola = TestiRidotto::testoCedola(sistema, matrici, file.Volte());
        piano.prezzoCedola = sistema.CostoQuota();
    }
    return piano;
}
