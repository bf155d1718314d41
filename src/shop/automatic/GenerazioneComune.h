#pragma once

#include "shop/automatic/GenerazioneSistemi.h"

class PoolPicchetto;
class ScrittoreFileColonne;

// The course every shop generation follows; the tool supplies what differs per row.
class SviluppoSistemi
{
public:
    virtual ~SviluppoSistemi() = default;
    // The numbers one system of the row holds (its largest play for the bank tool).
    virtual int numeriRiga(int32_t riga) const = 0;
    // Called before the first system of a row; a failure stops the generation.
    virtual EsitoGenerazione preparaRiga(int32_t riga) = 0;
    // Draws system k of the row and writes its records.
    virtual void sistema(int32_t riga, int32_t k, const PoolPicchetto &pool, Casuale &casuale,
                         clsBancoGenerati &generati, ScrittoreFileColonne &scrittore) = 0;
};

EsitoGenerazione generaSistemi(const clsBancoSistemi &sistemi, const SceltaGenerazione &scelta,
                               SviluppoSistemi &sviluppo, Casuale &casuale, Avanzamento &avanzamento,
                               clsBancoGenerati &generati);
