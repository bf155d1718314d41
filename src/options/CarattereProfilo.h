#pragma once

#include "core/ImpostazioniVP.h"

#include <QString>

#include <cstdint>

// One of the three fonts a print-profile tab edits, with its colour.
struct CarattereProfilo
{
    enum Quale { Corpo, Intestazione, Grande };

    QString nome;
    int32_t dimensione = 0; // whole points
    bool grassetto = false;
    bool corsivo = false;
    bool sottolineato = false;
    bool barrato = false;
    int32_t colore = 0;

    // The body font and TextColor, the header font and HdrColor, or large font A and its colour.
    static CarattereProfilo leggi(const ImpostazioniVP &record, Quale quale);
    void scrivi(ImpostazioniVP &record, Quale quale) const;
};
