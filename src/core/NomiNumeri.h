#pragma once

#include <QString>

#include <cstdint>

// The Italian name of a group of n numbers ("Ambo", "Terni"...); "Zero" outside 1..25.
QString NomeSorte(int n, bool plurale);
// The Italian word of n, 1..25 ("Uno" ... "Venticinque"); "Zero" for anything else.
QString NumeroInLettere(int n);
// The resource number of the picture of zodiac sign segno (1..12) in picture style variante.
int32_t IdImmagineZodiaco(int32_t segno, int32_t variante);
