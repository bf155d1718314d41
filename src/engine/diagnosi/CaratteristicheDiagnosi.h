#pragma once

#include "engine/condizioni/Caratteristiche.h"
#include "engine/condizioni/ColonnaInEsame.h"

#include <array>
#include <optional>

// The values the diagnosis tests, of the column made of the ten drawn numbers. Where the
// development defines the same value, it is the development's function that computes it.
struct CaratteristicheDiagnosi
{
    ColonnaInEsame colonna;
    int pari = 0, dispari = 0;         // how many
    int pariCons = 0, dispariCons = 0; // the longest run of neighbouring positions
    int primaMeta = 0, secondaMeta = 0;
    int consecutivita = 0; // the longest run of consecutive numbers
    int interruzioni = 0;
    int paralleli = 0, simmetrie = 0;
    int somma = 0;
    int sommaInCifra = 0;
    std::array<uint8_t, 21> sequele{};  // runs of consecutive numbers by length
    std::array<uint8_t, 19> distanze{}; // gap i (0-based) between positions i + 1 and i + 2
    int distanzaMinima = 0, distanzaMedia = 0, distanzaMassima = 0, distanzaEstrema = 0;
    int interruzioniDistanze = 0;

    // From the drawn numbers in ascending order (at most 20 of them, each 1 to 20).
    static CaratteristicheDiagnosi daNumeri(const uint8_t *ordinati, int quanti);

    int resto(int divisore) const { return somma % divisore; }
    // Exact gaps: how many lie from da to a.
    int distanzeTra(int da, int a) const;
    // The vortex walk over the field, taken over every position when it cannot be walked.
    EsitoVortice vortice(bool diretto, int campoMin, int campoMax) const;
    // The mean of the numbers at the positions whose bit (from bit 1) campo sets, rounded down;
    // nothing when it sets none.
    std::optional<int> baricentro(int32_t campo) const;
    // The drawn numbers of a filter column, and the longest run of its numbers, in its own
    // order, that are all drawn.
    int punti(Colonna filtro) const { return contaBit(colonna.parole & filtro & mascheraNumeri); }
    int corsaComune(Colonna filtro) const;
};
