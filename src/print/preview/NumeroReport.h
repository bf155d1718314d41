#pragma once

#include <QString>

// A number with that many decimals and the locale's digit grouping ("184.756", "12,50").
QString NumeroProspetto(double valore, int decimali);
