#pragma once

#include <QString>

#include <cstdint>

// The rules of the catalogue row dialog, away from its window: what its boxes show when it
// opens, the share price that follows the share count, and the values OK returns. Numbers are
// shown plainly (a point, no grouping, no zero before it) and read as the text's leading number.
namespace RegoleBancoInput {

// The box of the systems to generate: empty for 0.
QString testoQTA(int32_t QTA);
// The box of the shares: "1" for 0.
QString testoQuote(int32_t Quote);
QString testoCostoQuota(float CostoQuota);
// "Costo sistema: 12,50 €"
QString didascaliaCosto(float CostoSistema);

// A share count below 1 is put back to "1" at once.
bool quoteDaRiportareAUno(const QString &testoQuote);
// The share price for the share count typed: the system cost over the count OK will store,
// rounded to the currency's decimals, halves to even.
QString costoQuotaPerQuote(const QString &testoQuote, float CostoSistema);

// The values OK returns. Systems: rounded (halves to even), 0 when 0 or less, at most 99,999.
int32_t QTADaTesto(const QString &testo);
// Shares: rounded, 1 to 99,999.
int32_t QuoteDaTesto(const QString &testo);
// Share price: a comma is a decimal point too; 0 when the text is no number or no finite one.
float CostoQuotaDaTesto(const QString &testo);

} // namespace RegoleBancoInput
