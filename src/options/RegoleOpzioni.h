#pragma once

#include <QString>

#include <cstdint>
#include <utility>

// How the options dialog reads and shows its numbers. Every number typed there is a leading
// number (NumeroIniziale): what follows it is ignored and a text without one reads as 0.

// A leading number rounded to a whole one, halves to even; beyond the 32-bit range it stops at
// the nearest end.
int32_t numeroArrotondato(const QString &testo);

// The column cost as its box shows it: the shortest text with a point that reads back as the
// same single-precision value, "0" before a leading point (0.5, 1.25, 2).
QString testoCosto(float costo);
// The cost a box holds: commas count as the decimal point.
float costoDaTesto(const QString &testo);

// The captions of the two price options: the cost and twice the cost with the typed number of
// decimals in the user's locale, a blank and the symbol.
std::pair<QString, QString> didascaliePrezzi(const QString &testoCosto, const QString &testoDecimali,
                                             const QString &simbolo);

// What the columns-per-slip and slips-per-row boxes hold after a change: one column a slip is
// the only choice; slips per row from 1 to 99.
QString regolaColonnePerSchedina(const QString &testo);
QString regolaSchedinePerRiga(const QString &testo);

// A slip type's orientation options. With the type's flag set the slip lies across the
// printer's page, so "Verticale" is the page's landscape (1).
int32_t orientamentoDaOpzione(bool flagTipo, bool verticale);
bool opzioneVerticale(bool flagTipo, int32_t orientamento);
// The picture key of the option shown: "verticale1", "orizzontale1".
QString chiaveOrientamento(bool verticale, int32_t tipo);
