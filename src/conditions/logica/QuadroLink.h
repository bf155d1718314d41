#pragma once

#include <QString>

#include <cstdint>

class clsSistema;

// The LINK board window's work on the system, which it changes while open.

// A bound of the exact filter columns as its box shows it: empty unless greater than 0.
QString testoLimiteLink(int32_t valore);

// Stores a bound box's text at once: CondLinkMin (minimo) or CondLinkMax of board k. A number
// past 32 bits leaves the bound as it was.
void scriviLimiteLink(clsSistema &sistema, int k, bool minimo, const QString &testo);

// Empties board k: its filter columns with their settings, its recovery levels and its bounds.
// Its switch and the Crosslink stay.
void svuotaQuadroLink(clsSistema &sistema, int k);
