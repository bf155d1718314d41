#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// What a spy-number computation hands the statistics viewer. K combination tabs (0 when only
// totals were kept); tab 0 is the total over every combination.
struct RisultatoSpia
{
    // true: pairs were counted (190 slots); false: numbers (20 slots).
    bool ambi = false;
    // frequenze[k][x], k = 0..K, x = 1..X: how often number or pair x came out in the draws
    // looked at after the hits of combination k; [k][0] is unused.
    std::vector<std::vector<int64_t>> frequenze;
    // trovati[k]: the hits of combination k, [0] the total.
    std::vector<int64_t> trovati;
    // numeri[k]: the numbers of combination k in position order; [0] is unused.
    std::vector<std::vector<uint8_t>> numeri;

    int X() const { return ambi ? 190 : 20; }
    int K() const { return int(trovati.size()) - 1; }
};

// What a combination analysis hands the statistics viewer: rows 1..R (index 0 unused).
struct RisultatoAnalisi
{
    std::vector<int64_t> ritardi;
    std::vector<int64_t> ritardiMassimi;
    std::vector<int64_t> frequenze;
    // numeri[r]: the numbers of row r's combination by position; empty for the whole play.
    std::vector<std::vector<uint8_t>> numeri;
    int64_t analizzate = 0;
    // Kept with the result; nothing shows it.
    QString testo;

    int R() const { return int(frequenze.size()) - 1; }
    // The analysis of the whole play has one row and no numbers.
    bool interaGiocata() const;
};
