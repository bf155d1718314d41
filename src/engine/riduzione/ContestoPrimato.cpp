/*
 * Makes a system the standing record, but only once its columns are in the column file, and then
 * tells the observer.
 */
#include "engine/riduzione/ContestoPrimato.h"

bool ContestoPrimato::registra(const std::vector<Colonna> &colonne, const MisureRidotto &misure,
                               int64_t tentativo)
{
    if (!destinazione.scriviRidotto(colonne))
        return false;
    primato = misure;
    ridotte = misure.colonne;
    OsservatoreRiduzione::Primato p;
    p.colonne = misure.colonne;
    p.tentativo = tentativo;
    // 1000 accepted over 50 columns give 20; an empty system skips the division.
    if (misure.colonne > 0) {
        p.rapporto = double(accettate.size()) / double(misure.colonne);
        p.relativo = p.rapporto * imp.garanzia.vincite;
    }
    osservatore.nuovoPrimato(p);
    return true;
}
