#pragma once

#include <QString>

// The number a text begins with, read the same whatever the locale: blanks, tabs and line
// breaks are skipped anywhere, "." is the decimal point, an exponent (E or D) and the
// "&H" (hexadecimal) and "&O" (octal) prefixes are understood, and the first character that
// cannot continue the number ends it. A text that does not begin with a number gives 0.
double NumeroIniziale(const QString &testo);
