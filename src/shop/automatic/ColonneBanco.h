#pragma once

#include "shop/matrices/EsportazioneColonne.h"

#include <cstdint>
#include <functional>

class clsBancoBase;
class clsBancoGenerati;
class clsBancoTipo1;
class clsBancoTipo2;

// How the generated systems of the automatic and bank tools lie in the generation's temporary
// file, for the column saves. An automatic system's own file has its numbers as forecast; a bank
// system's, the union of its plays.

// The columns of one system of a catalogue row: how many, and the numbers of each.
using ColonneDellaRiga = std::function<TrattoColonne(int32_t riga)>;

PianoColonne pianoColonneRAuto(const clsBancoBase &banco, const clsBancoGenerati &generati,
                               const ColonneDellaRiga &colonneDellaRiga);
PianoColonne pianoColonneRAuto(const clsBancoBase &banco, const clsBancoGenerati &generati,
                               const clsBancoTipo2 &tipo);
PianoColonne pianoColonneBanco(const clsBancoBase &banco, const clsBancoGenerati &generati,
                               const clsBancoTipo1 &tipo);
