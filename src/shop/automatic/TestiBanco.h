#pragma once

#include <QString>

#include <cstdint>

class clsBancoTipo1;
class clsBancoTipo2;

// The texts of the automatic and bank windows.
namespace TestiBanco {

// The count label under the forecast: "1 Numero", else "12 Numeri" (0 included).
QString numeriInGioco(int n);

// A catalogue row of the automatic tool: its three description parts joined by single blanks.
QString descrizioneRAuto(const clsBancoTipo2 &catalogo, int32_t r);
// One system of the row at the column price: its matrix's columns, each worth C(T, 10) single
// columns, twice the price when doppia.
double costoSistemaRAuto(const clsBancoTipo2 &catalogo, int32_t r, bool doppia);

// A row of the bank tool: "Sistema TIPO : " then the size of each of its plays and two blanks.
QString descrizioneBanco(const clsBancoTipo1 &catalogo, int32_t r);
// One system of the row at the column price, twice it when doppia.
double costoSistemaBanco(const clsBancoTipo1 &catalogo, int32_t r, bool doppia);

} // namespace TestiBanco
