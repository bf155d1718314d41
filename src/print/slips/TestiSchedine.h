#pragma once

#include <QString>

#include <cstdint>

// The texts printed on slips and coupons.

// The description of the calibration slip.
QString testoTaratura();
// The descriptive lines of the calibration coupon: five sample lines, then the shop's heading
// lines trimmed of blanks.
QString righeCedolaTaratura();
// The price of the calibration prints.
inline constexpr double PrezzoTaratura = 999.99;

// A price or cost as slips print it: the currency's decimals, Italian digit grouping, no
// currency symbol.
QString importoSchedina(double importo);

// "Ombracolino-<price>-<name>-<i>di<of>-<shop>": the first 10 characters of the name without
// the blanks that end them, and the shop's short name.
QString descrizioneSchedina(double prezzo, const QString &nomeSistema, int64_t schedina, int64_t schedine);

// The summary coupon: the system's name, its slips and cost, and the shop's three heading
// lines without their leading blanks.
QString testoRiepilogo(const QString &nomeSistema, int64_t schedine, double costo);
