/*
 * Reads a box in steps, each able to end in no value: leading number, rounding to 32 bits, then
 * limits.
 */
#include "engine/setup/ValoreCasella.h"

#include "core/Arrotonda.h"
#include "core/NumeroIniziale.h"

std::optional<int32_t> interoCasella(const QString &testo)
{
    return ArrotondaPariInt32(NumeroIniziale(testo));
}

std::optional<int32_t> interoCasellaEntro(const QString &testo, int64_t minimo, int64_t massimo)
{
    const auto valore = interoCasella(testo);
    // The limits test the rounded value, so 100.4 passes a maximum of 100.
    if (!valore || *valore < minimo || *valore > massimo)
        return std::nullopt;
    return valore;
}
