#pragma once

#include "core/Colonna.h"

#include <QString>

#include <cstdint>
#include <optional>

// The real prizes of one single column of an archive draw, by category.
struct PremiArchivio
{
    double Vincita10 = 0;
    double Vincita9 = 0;
    double Vincita8 = 0;
    double Vincita7 = 0;
    double Vincita9Piu = 0;
    double Vincita8Piu = 0;
    double Vincita7Piu = 0;
};

// The draw a check scores columns against: the drawn numbers, the Numerone and, for a draw of
// the archive, its prizes. A typed draw has no prizes: the checks presume them from the column
// price.
struct EstrazioneSpoglio
{
    Colonna numeri = 0;
    // A typed Numerone is taken as it was typed, 0 to 255; 0 = none.
    uint8_t numerone = 0;
    std::optional<PremiArchivio> premi;

    bool daArchivio() const { return premi.has_value(); }
};

// A draw as the panel hands it to a check: the draw, or the reason it could not be read (a
// typed value beyond what the check can hold), which ends the check with its message.
struct EstrazioneLetta
{
    EstrazioneSpoglio estrazione;
    QString errore;

    bool valida() const { return errore.isEmpty(); }
};
