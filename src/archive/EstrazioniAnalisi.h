#pragma once

#include "archive/FiltroStagioni.h"
#include "core/Colonna.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// A draw as the archive analyses look at it: its ten entries (0 for an empty entry or a byte
// that is no number) and the set of its numbers.
struct EstrazioneAnalisi
{
    Colonna insieme = 0;
    std::array<uint8_t, 10> numeri{};
};

// The draws of the season range, oldest first, read once from the archive; nothing when the
// archive cannot be read or holds no draw at all.
std::optional<std::vector<EstrazioneAnalisi>> EstrazioniDaAnalizzare(const FiltroStagioni &filtro);

// How an analysis ended: results to show, stopped by the user, or the archive could not be read.
enum class EsitoAnalisi { Completata, Annullata, Fallita };

// The steps an analysis reports its progress in: about 25 in all, as the total divided by 25
// (halves to even), at least 1.
int64_t PassoAvanzamento(int64_t totale);
