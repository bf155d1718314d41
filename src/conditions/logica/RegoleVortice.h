#pragma once

#include <QString>

#include <cstdint>
#include <utility>

// The field and the position kinds of the vortex editor.

// "Dalla casella N. " and "Alla casella N. " with the position right-aligned in two places.
QString voceDalla(int posizione);
QString voceAlla(int posizione);

// The entries (indices) that show a stored field: "Dalla" lists positions 1 to Giocata - 1,
// "Alla" 1 to Giocata. A field the lists cannot show selects the first "Dalla" and the last
// "Alla" entry, the whole field.
std::pair<int, int> indiciCampo(int32_t campoMin, int32_t campoMax, int giocata);
// The field to store: the chosen entries when "Dalla" comes before "Alla", else the whole field.
std::pair<int32_t, int32_t> campoDaIndici(int indiceDalla, int indiceAlla, int giocata);

// Segni: 1 even positions, 2 odd, 3 both; neither ticked counts as both.
int32_t segniDaCaselle(bool pari, bool dispari);
std::pair<bool, bool> caselleDaSegni(int32_t segni);
