#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The texts of the shop reports and coupons, from plain values and the program's settings at
// the moment they are asked for. Money goes through QLocale(); counts inside a line are plain
// digits. Lines of one cell are parted by LF, numbers lines by CR LF.

// The state of numbers 1 to 20 (index 0 unused): 0 out, 1 in play, 2 fixed; or non-zero for a
// conditioned number.
using StatiNumeri = std::array<int, 21>;

// The subscription chosen: the draws it covers (1 without one, or for a choice outside 0..7)
// and its description in lower case.
struct AbbonamentoScelto
{
    int32_t moltiplicatore = 1;
    QString frase;
};
AbbonamentoScelto Abbonamento(int32_t volte);
// LF and "Abbonamento per le ..." when the subscription covers more than one draw, else nothing.
QString RigaAbbonamento(const AbbonamentoScelto &abbonamento);

// "Vinci con ..." for play type 1, the long form for play type 2.
QString LineaVincite(int32_t giocataImporto);
// The cost cell: cost with the currency after it, LF, the shares.
QString TestoCostoSistema(float costoSistema, int32_t quote);
// The share cost: currency, amount, and "X m" when the subscription covers m > 1 draws.
QString TestoCostoQuota(float costoQuota, const AbbonamentoScelto &abbonamento);

// The matrix whose columns a system develops.
struct RigaMatrice
{
    QString tipo; // "Ridotto", "Integrale", "Ortogonale"
    int numeri = 0;
    int tipoGiocata = 0;
    int garanziaNumero = 0;
    int garanzia = 0;
    int estratti = 0;
    int32_t colonne = 0;
};
// Kind and size, play, guarantee and columns, one a line.
QString RigheGiocata(const RigaMatrice &matrice);
// The info cell: the contest line when a contest is set, the body, the subscription line.
QString TestoInfo(const QString &corpo, const AbbonamentoScelto &abbonamento);

// The reduced report's numbers: "n " or "n* ", the fixed list, and "NUMERONE: " always.
QString NumeriRidotto(const StatiNumeri &pronostico, int numerone);
// The bank report's numbers in play, two blanks after each, and "NUMERONE : " when set.
QString NumeriBanco(const StatiNumeri &pronostico, int numerone);
// The automatic coupon's numbers from the system's words: fixed "n* ", others "n  ", the fixed
// list, and "NUMERONE : " when set.
QString NumeriRAuto(int pronostico1, int pronostico2, int fisse1, int fisse2, int numerone);
// One bank play: its numbers one blank apart, and "NUMERONE : " when set.
QString NumeriGiocata(int parola1, int parola2, int numerone);
// The numbers of two words as states 1.
StatiNumeri StatiDaParole(int parola1, int parola2);
// "CONDIZIONE: ... punti sui numeri ..." without the last character.
QString LineaCondizione(const QString &condizione, const StatiNumeri &condizionati);

// The bank report's title cell: title, winning line, subscription, contest.
QString TitoloGenerazione(int32_t giocataImporto, const AbbonamentoScelto &abbonamento);
// "PICCHETTO p: " and the picchetto's description.
QString TitoloPicchetto(int32_t picchetto);
// "n:weight" two blanks apart for the numbers taking part, with the weekly data's weights.
QString PesiPicchetto(const StatiNumeri &pronostico, int32_t picchetto);

// "SISTEMA N. k" and the copy: exposed (0) or share c of q when there are several.
QString IntestazioneCedola(int32_t sistema, int32_t copia, int32_t quote);
// "TIPO SISTEMA : " and, for the play positions in order, the size of each that has a play
// (10 or more) followed by a blank.
QString TipoSistemaBanco(const std::vector<int> &dimensioni);
