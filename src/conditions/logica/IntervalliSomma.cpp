/*
 * Computes the lowest and highest sum that a column can reach over the forecast, and builds two
 * captions. statiPronostico takes a snapshot of the forecast, intervalloPesato walks the sorted
 * weights once from each end through sommaPrimi, and intervalloPronostico is the same walk with
 * each number serving as its own weight.
 */
#include "conditions/logica/IntervalliSomma.h"

#include "model/clsSistema.h"

#include <QLocale>

namespace {

constexpr int32_t massimoStorico = 30000;

// Adds the first giocata weights, in the order of indici, whose number is in the forecast. Fixed
// numbers (2) count like those in play (1), and an entry whose number is outside 1 to 20 is
// skipped without using up a place.
template <typename Indici>
int32_t sommaPrimi(const std::array<int, 20> &pesi, const std::array<int, 20> &numeri,
                   const StatiPronostico &pronostico, int giocata, Indici indici)
{
    int32_t somma = 0;
    int presi = 0;
    for (const int i : indici) {
        if (presi >= giocata)
            break;
        const int numero = numeri[std::size_t(i)];
        if (numero < 1 || numero > 20 || pronostico[std::size_t(numero - 1)] == 0)
            continue;
        somma += pesi[std::size_t(i)];
        ++presi;
    }
    return somma;
}

} // namespace

StatiPronostico statiPronostico(const clsSistema &sistema)
{
    StatiPronostico stati{};
    for (int n = 1; n <= 20; ++n)
        stati[std::size_t(n - 1)] = sistema.Pronostico(n);
    return stati;
}

IntervalloSomma intervalloPesato(const std::array<int, 20> &pesiOrdinati,
                                 const std::array<int, 20> &numeriOrdinati, const StatiPronostico &pronostico,
                                 int giocata)
{
    std::array<int, 20> crescenti{};
    std::array<int, 20> decrescenti{};
    for (int i = 0; i < 20; ++i) {
        crescenti[std::size_t(i)] = i;
        decrescenti[std::size_t(i)] = 19 - i;
    }
    return {sommaPrimi(pesiOrdinati, numeriOrdinati, pronostico, giocata, crescenti),
            sommaPrimi(pesiOrdinati, numeriOrdinati, pronostico, giocata, decrescenti)};
}

IntervalloSomma intervalloPronostico(const StatiPronostico &pronostico, int giocata)
{
    std::array<int, 20> numeri{};
    for (int i = 0; i < 20; ++i)
        numeri[std::size_t(i)] = i + 1;
    // With giocata 3 and the forecast 2, 5, 9, 14 the interval is 16 (2 + 5 + 9) to 28 (14 + 9 +
    // 5).
    return intervalloPesato(numeri, numeri, pronostico, giocata);
}

QString didascaliaBaricentro(const IntervalloSomma &intervallo, int giocata)
{
    // A giocata of 0 or less divides by 1, which avoids a division by zero.
    const int32_t divisore = giocata > 0 ? giocata : 1;
    return QStringLiteral("Baricentro (MIN %1 - MAX %2)")
        .arg(intervallo.minimo / divisore)
        .arg(intervallo.massimo / divisore);
}

QString didascaliaFiltroArchivio(int32_t estrazioni)
{
    if (estrazioni <= 0)
        return {};
    const QString inizio = estrazioni == massimoStorico ? QStringLiteral("Filtro Archivio sulle ultime ")
                                                        : QStringLiteral("Filtro Archivio su ");
    return inizio + QLocale().toString(estrazioni) + QStringLiteral(" estrazioni");
}
