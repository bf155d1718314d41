#pragma once

#include "shop/matrices/generatore/UniversoCopertura.h"

#include <cstdint>
#include <functional>
#include <vector>

struct ParametriGenerazione
{
    uint64_t seme = 1;
    std::size_t obiettivo = 1;   // stop once the matrix has this many rows or fewer
    int riavvii = 3;             // greedy runs; the best one goes on to the local search
    int64_t passiMassimi = 0;    // steps of the local search; 0: no limit
    double secondiMassimi = 0;   // time of the whole search; 0: no limit
    uint64_t rumore = 0;         // millionths of the local search's steps taken at random
    uint64_t tabu = 8;           // a position a row gave up stays out for 2 to 1 + tabu steps
    std::vector<Insieme> inizio; // a covering to start from instead of the greedy runs' best
};

struct EsitoGenerazione
{
    std::vector<Insieme> righe;      // a covering; none when stopped before the first one
    std::vector<std::size_t> golose; // rows of each greedy run
    int64_t passi = 0;               // steps of the local search
    int64_t passoMigliore = 0;       // the step that found `righe`
};

// What a search reports while it runs: a new best covering, and the question whether to stop.
struct AscoltoGenerazione
{
    std::function<void(const char *fase, std::size_t righe, int64_t passo)> migliorata;
    std::function<bool()> fermare;
};

// Builds the rows of one matrix: greedy runs over every possible row, then the local search
// from the best of them, until the target, the steps or the time runs out. The same seed,
// start and step limit always give the same rows.
EsitoGenerazione GeneraMatrice(UniversoCopertura &universo, const ParametriGenerazione &parametri,
                               const AscoltoGenerazione &ascolto = {});
