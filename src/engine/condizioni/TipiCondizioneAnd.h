#pragma once

#include "core/Colonna.h"
#include "engine/condizioni/Regole.h"

#include <cstdint>

// The AND condition kinds by the number the system's flags give them, and the readers that
// turn a system's stored settings into the rules they stand for. Included only by the sources
// that read a system's conditions, hence the short names.

enum TipoCondizioneAnd {
    PariDispari = 1,
    Meta = 2,
    Consecutivita = 3,
    Interruzioni = 4,
    ParalleliSimmetrie = 5,
    Resti = 6,
    SommaNumeri = 7,
    SommaPercentuali = 8,
    Presenze = 9,
    PosizioniPD = 10,
    Sequele = 11,
    Distanze = 12,
    Baricentro = 13,
    ColonneFiltro = 14,
    Superlink = 15,
    Vortice = 16,
    SommaCifra = 17,
    FiltroArchivio = 18,
};

inline Terna terna(int32_t punti, int32_t recuperi, int32_t livello)
{
    return {uint32_t(punti), uint32_t(recuperi), livello};
}

inline Intervallo intervallo(int32_t pMin, int32_t pMax, int32_t rMin, int32_t rMax, int32_t livello)
{
    return {pMin, pMax, rMin, rMax, livello};
}

// A filter column from its two stored words.
inline Colonna parole(int prima, int seconda)
{
    return colonnaDaParole(uint16_t(prima), uint16_t(seconda));
}
