#pragma once

#include <QCommandLineParser>

#include <cstdint>
#include <optional>

// How one search of corvalindo-matrici runs: the same options on the command line and in a
// recipe of the library.
struct OpzioniGenera
{
    uint64_t seme = 1;
    double secondi = 0;
    int64_t passi = 0;
    int riavvii = 3;
    int64_t obiettivo = 0; // rows to stop at; 0: the plan's target
    bool continua = false;
    int rumore = 0; // percent of random steps
    int tabu = 8;   // the longest a position given up stays out, less one step
};

// Adds the search's options to a parser.
void aggiungiOpzioniGenera(QCommandLineParser &parser);
// The options the parser read; nothing when one is not a whole number of 0 or more (a mistyped
// limit must not turn into none, 0 being no limit).
std::optional<OpzioniGenera> opzioniGeneraLette(const QCommandLineParser &parser);
