#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The interval a sum can reach over the forecast, shown beside the sum editors' rows.
struct IntervalloSomma
{
    int32_t minimo = 0;
    int32_t massimo = 0;

    bool operator==(const IntervalloSomma &) const = default;
};

class clsSistema;

// Forecast states of the numbers 1 to 20 (element n - 1): 0 out, 1 in play, 2 fixed.
using StatiPronostico = std::array<int, 20>;
StatiPronostico statiPronostico(const clsSistema &sistema);

// The sum of the Giocata smallest and of the Giocata largest numbers of the forecast; both
// are the sum of every forecast number when it holds fewer than Giocata.
IntervalloSomma intervalloPronostico(const StatiPronostico &pronostico, int giocata);

// The same over weights: walking the weights in ascending order (each with its number), the
// sum of the first Giocata weights of forecast numbers, and from the top down the largest.
IntervalloSomma intervalloPesato(const std::array<int, 20> &pesiOrdinati,
                                 const std::array<int, 20> &numeriOrdinati, const StatiPronostico &pronostico,
                                 int giocata);

// "Baricentro (MIN a - MAX b)", the two means rounded down.
QString didascaliaBaricentro(const IntervalloSomma &intervallo, int giocata);

// The Filtro Archivio caption for the draws of the history, in the user's digit grouping;
// an empty text when there are none (the window keeps its own caption).
QString didascaliaFiltroArchivio(int32_t estrazioni);
