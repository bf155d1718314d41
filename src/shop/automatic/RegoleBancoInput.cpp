/*
 * Converts between the text of the dialog's boxes and the numbers stored for a catalogue row.
 * Whole numbers typed by the user go through one helper that rounds and bounds them, and the share
 * price shown is worked out from the count that helper yields, so display and stored value agree.
 */
#include "shop/automatic/RegoleBancoInput.h"

#include "core/Arrotonda.h"
#include "core/NumeroIniziale.h"
#include "shop/matrices/CampiFileNegozio.h"
#include "shop/matrices/QuoteRidotto.h"
#include "shop/matrices/TestiRidotto.h"

#include <algorithm>
#include <cmath>

namespace RegoleBancoInput {

namespace {

// The leading number rounded halves to even, within minimo..massimo.
int32_t interoEntro(const QString &testo, int32_t minimo, int32_t massimo)
{
    const double n = ArrotondaPari(NumeroIniziale(testo));
    // Must come before the clamp: a NaN would pass through it, and converting NaN to an integer is
    // undefined.
    if (std::isnan(n))
        return minimo;
    // Bounded while still a double, so a huge typed number cannot overflow the conversion. "2.5"
    // gives 2, "3.5" gives 4.
    return int32_t(std::clamp(n, double(minimo), double(massimo)));
}

} // namespace

QString testoQTA(int32_t QTA)
{
    return QTA == 0 ? QString() : QString::number(QTA);
}

QString testoQuote(int32_t Quote)
{
    return Quote == 0 ? QStringLiteral("1") : QString::number(Quote);
}

QString testoCostoQuota(float CostoQuota)
{
    return QuoteRidotto::numeroSemplice(CostoQuota);
}

QString didascaliaCosto(float CostoSistema)
{
    return QStringLiteral("Costo sistema: ") + TestiRidotto::testoPrezzo(CostoSistema);
}

bool quoteDaRiportareAUno(const QString &testoQuote)
{
    // Written as a negation so that NaN counts as below 1 too. The number is tested unrounded: 0.6
    // goes back to "1".
    return !(NumeroIniziale(testoQuote) >= 1);
}

QString costoQuotaPerQuote(const QString &testoQuote, float CostoSistema)
{
    return testoCostoQuota(QuoteRidotto::costoQuota(CostoSistema, QuoteDaTesto(testoQuote)));
}

int32_t QTADaTesto(const QString &testo)
{
    return interoEntro(testo, 0, QuantitaMassimaNegozio);
}

int32_t QuoteDaTesto(const QString &testo)
{
    return interoEntro(testo, 1, QuantitaMassimaNegozio);
}

float CostoQuotaDaTesto(const QString &testo)
{
    const float costo = QuoteRidotto::costoQuotaDaTesto(testo);
    return std::isfinite(costo) ? costo : 0.0f;
}

} // namespace RegoleBancoInput
