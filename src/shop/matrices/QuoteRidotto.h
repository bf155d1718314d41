#pragma once

#include <QString>

#include <cstdint>

// The two share boxes of a reduced system's print menu, and the plain number format the
// share-cost box shows.
namespace QuoteRidotto {

// The number of shares typed: the leading number, rounded half to even; 0 when there is none
// or it is negative or too large.
int32_t quoteDaTesto(const QString &testo);
// The cost of one share: the system's cost over the shares, rounded half to even to the
// currency's decimals. Zero shares cost 0.
float costoQuota(float costoSistema, int32_t quote);
// The share cost typed: a comma is a decimal point too; 0 when the text is not a number.
float costoQuotaDaTesto(const QString &testo);
// The shortest text that reads back as the same single-precision value, with a point and no
// zero before it: "3.33", ".5", "-.25", "12".
QString numeroSemplice(float valore);

} // namespace QuoteRidotto
