#pragma once

#include <QString>
#include <QStringList>

// The texts the forecast editor shows.
namespace TestiPronostico {

// "12 Numeri (2 Fissi) - 45 colonne": numbers in play, fixed ones, and the columns of
// giocata numbers they develop into.
QString rigaConteggi(int giocati, int fissi, int giocata);
// Every counts line a grid of the forecast can show with giocata numbers per column from
// giocataMinima to giocataMassima, for its window to make room for the widest.
QStringList righeConteggiPossibili(int giocataMinima, int giocataMassima);
// The caption of a play type: the price of a column (twice it when doppia) and what wins.
QString didascaliaTipoGiocata(double costoColonna, bool doppia);
// The Numerone list: a prompt at position 0, then numbers 1..20.
QStringList vociNumerone();
// The numbers-per-column list, 10..14.
QStringList vociGiocata();

} // namespace TestiPronostico
