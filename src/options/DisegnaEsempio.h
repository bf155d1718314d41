#pragma once

#include "core/ImpostazioniVP.h"
#include "print/document/VPDocumento.h"

#include <cstdint>

// What a print-profile tab holds besides its page record, read as it stands.
struct ValoriEsempio
{
    bool intestazioneTesto = false;
    bool datiPersonali = false;
    bool tabelleIntere = false;
    // The columns frame (profiles 2 and 3): columns per slip, slips per row, table style
    // (-1 when none is chosen).
    int32_t colonnePerSchedina = 1;
    int32_t schedinePerRiga = 1;
    int32_t stileTabelle = 0;
};

// The sample page of print profile indice + 1 (0..2), built anew on vp, which already holds the
// profile's working page set-up: the report heading, the placeholder shop lines, a system block
// with its condition tables and the large number (profile 1), and a listing of 300 sample
// columns (profiles 2 and 3). The large font and the highlight colour come from record.
void DisegnaEsempio(VPDocumento &vp, int indice, const ImpostazioniVP &record, const ValoriEsempio &valori);
