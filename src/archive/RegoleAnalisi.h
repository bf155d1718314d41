#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>

class EditorPronostico;

// The rules of the two analysis set-up windows, free of the windows.
namespace RegoleAnalisi {

// "Tipo giocata" and "Giocata": ESTRATTO .. DECINA; "Risultati in": ESTRATTI, AMBI;
// "Tipo sviluppo": ...in ESTRATTI .. ...in QUATTORDICINE.
QStringList VociGiocata();
QStringList VociRisultati();
QStringList VociSviluppo();

// The states 1..20 of the numbers on the grid.
std::array<int16_t, 21> Stati(const EditorPronostico &editor);
// The combinations of giocata numbers the grid develops into.
double Combinazioni(const EditorPronostico &editor, int giocata);
// The grid frame's caption: "7 Numeri (2 Fissi) - 5 colonne".
QString Riepilogo(const EditorPronostico &editor, int giocata);
// Every caption the grid frame can show, for its window to make room for the widest.
QStringList RiepiloghiPossibili();
// "Analizza >" needs at least one combination.
bool Analizzabile(const EditorPronostico &editor, int giocata);
// The choice of the 1000 results shown only matters when there are more, one row each.
bool SceltaRisultati(const EditorPronostico &editor, int giocata, bool perCombinazione);

// The list couplings, as list indices: results in pairs need combinations of two at least; a
// development of i + 1 numbers proposes hits of as many (ten at most); hits cannot exceed it.
int RisultatiEntro(int tipoGiocata, int risultati);
int GiocataPerSviluppo(int sviluppo);
int GiocataEntro(int giocata, int sviluppo);

// The seasons an analysis runs on: 0 for "Prima" or "Ultima"; a first season after the last
// becomes the last.
std::pair<int32_t, int32_t> Stagioni(bool prima, int32_t da, bool ultima, int32_t a);
// The spy's look-ahead: 1 to 99 draws.
int EstrazioniEntro(int estrazioni);

} // namespace RegoleAnalisi
