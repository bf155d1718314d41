#pragma once

#include "core/Colonna.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// Cell (p, w): the percentage of outcomes whose best reduced column scores p points, reached
// by w reduced columns (w = 10: ten or more).
using TabellaVincite = std::array<std::array<float, 11>, 11>;

// What a reduced system still guarantees. Every integral column is an outcome (with fewer
// than 10 exact numbers, each `esatti`-subset of its ten numbers is one); for each outcome the
// best score among the reduced columns and how many reach it are tallied. Each distinct
// outcome is scored once however many integral columns hold it; the tallies are whole
// numbers turned into percentages once at the end. Nothing when there is no reduced column,
// more than 30,000 of them, no integral column, `esatti` outside 1..10, an integral column
// with fewer than ten numbers where subsets are needed, or a score beyond 10 points.
//
// Each outcome's best score is found from the reduced columns outwards: the outcomes sharing
// every number with a reduced column first, then those sharing one fewer, and so on, so that
// an outcome is settled at the first score at which some reduced column reaches it. The
// outcomes still unreached are scored against every reduced column once that costs less.
// Scansione scores every outcome that way, the plain rule, with the same table.
enum class MetodoVincite { Automatico, Scansione };
std::optional<TabellaVincite> CalcolaVinciteGarantite(const std::vector<Colonna> &ridotte,
                                                      const std::vector<Colonna> &integrali, int esatti,
                                                      MetodoVincite metodo = MetodoVincite::Automatico);

// The same, telling the user when it cannot be computed: errore is then 1 and the table
// all zeros; otherwise errore is 0.
TabellaVincite CalcolaVinciteGarantite(const std::vector<Colonna> &ridotte,
                                       const std::vector<Colonna> &integrali, int esatti, int &errore);

// The same on two files: a reduced column file with its trailer (not of merged columns) and
// a file of integral columns, with or without a trailer. On any failure it tells the user,
// sets errore to 1 and returns a table of zeros; otherwise errore is 0.
TabellaVincite CalcolaVinciteGarantite(const QString &fileRidotto, const QString &fileIntegrale, bool conCoda,
                                       int esatti, int &errore);
