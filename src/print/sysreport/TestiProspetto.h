#pragma once

#include "print/preview/NumeroReport.h"

#include <QString>

#include <cstdint>

class clsSistema;

// The texts of the system report, each built from the system's getters and the program's
// settings at the moment it is asked for. Numbers go through QLocale(); counts and indices
// inside a label are plain digits.

// "A" for level 0 up to "Z" for level 25; nothing for a level outside them.
QString LetteraLivello(int32_t livello);
// "3-7": the two bounds of a range as plain digits.
QString TestoIntervallo(int32_t minimo, int32_t massimo);
// A filter column's score cell: the accepted list, then " (", the recovery list, ") " and the
// level letter when there are recoveries ("4-5-6 (3-7) B").
QString TestoPunteggio(int32_t punti, int32_t recuperi, int32_t livello);
// A filter column's numbers, ascending, two blanks apart ("3  7  12  20").
QString TestoNumeriFiltro(int parola1, int parola2);

// The subscription of the system: draws covered (1 without one), the factor shown after the
// share cost ("X 2") and the phrase of the description ("2 prossime estrazioni").
struct AbbonamentoProspetto
{
    double moltiplicatore = 1;
    QString fattore;
    QString frase;
};
AbbonamentoProspetto Abbonamento(const clsSistema &sistema);

// "Vinci con 10+, 10, ..." and, when the second side is played, the long form.
QString LineaVincite(const clsSistema &sistema);
// The cost cell: "Costo sistema: ... <currency>", then the number of shares.
QString TestoCostoSistema(const clsSistema &sistema);
// The share cost cell: currency, cost of one share, and the subscription factor.
QString TestoCostoQuota(const clsSistema &sistema);
// The description beside the costs: contest, forecast, play, guarantee and column counts,
// one a line.
QString DescrizioneSistema(const clsSistema &sistema);
// The numbers in play with the fixed ones marked, the fixed list and the Numerone.
QString NumeriInGioco(const clsSistema &sistema);
// The weights of picchetto p for the numbers in play ("3:10  8:0  15:250").
QString RigaPesiPicchetto(const clsSistema &sistema, int picchetto);
// "VORTICE DIRETTO (Caselle:3-8) (Pos.PARI)" and its inverse twin.
QString TitoloVortice(bool diretto, int32_t campoMin, int32_t campoMax, int32_t segni);
// The archive filter's title for a history of that many draws, in upper case.
QString TitoloFiltroArchivio(int32_t estrazioni);
// The row label of the guaranteed wins: "10+ Dieci", "1 Nove".
QString EtichettaVincita(int punti, int vincite);
