#pragma once

#include <QString>

#include <cstdint>

// Whether slip (or system) n is in a list typed by the user, such as "1,3,5-12": items split
// at commas, each a number or a range "a-b" with both ends included. Numbers are read as the
// program reads every typed number (blanks anywhere ignored, reading stops at the first
// character that cannot continue it, no number is 0); range ends are rounded halves to even,
// a range "a-b-c" runs from b to c, and a plain item matches only its exact value. A list of
// any length is read; nothing in it is an error.
bool NumeroInElenco(int64_t n, const QString &elenco);
