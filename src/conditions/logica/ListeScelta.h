#pragma once

#include <cstdint>
#include <utility>

// The drop-down lists of the editors. A stored value a list cannot show selects no entry
// (index -1), and confirming writes the stored value back unless the user picked one, so
// that -1 never reaches the system.

// The entry of a list whose entries are the values 0 to ultimo.
int indiceLista(int32_t valore, int ultimo);
// The value to store from such a list.
int32_t valoreLista(int indice, int32_t memorizzato);

// The bit of a stored mask that no selector can show: a selector refuses a negative mask
// whole, so the sign bit is dropped and the rest is shown clipped like any other value.
int32_t mascheraSelettore(int32_t maschera);

// Posizioni Pari & Dispari: the level list holds "Nessuno" and then A to Z.
int indiceLivelloPosizione(int32_t recupero, int32_t livello);
// Recupero and level to store from that list.
std::pair<int32_t, int32_t> recuperoPosizione(int indice, int32_t recuperoMemorizzato,
                                              int32_t livelloMemorizzato);
