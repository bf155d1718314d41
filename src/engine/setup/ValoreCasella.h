#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The whole number a set-up text box holds: the number its text begins with, rounded
// halves to even; empty when it does not fit 32 bits.
std::optional<int32_t> interoCasella(const QString &testo);

// The same when it lies within minimo..maximo (both included), else empty: a box whose value
// breaks its rule leaves its setting as it was.
std::optional<int32_t> interoCasellaEntro(const QString &testo, int64_t minimo, int64_t massimo);
