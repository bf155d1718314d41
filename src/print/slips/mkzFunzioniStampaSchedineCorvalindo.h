#pragma once

#include "core/Colonna.h"
#include "print/slips/MatriceSchedina.h"

#include <cstdint>
#include <span>
#include <utility>

// The marks of the play slip "Corvalindo Classico" (slip type 1). The columns of one slip are
// passed in order; a slip of this type carries one column, so only the first is read. The
// merged flag and the slip type are taken as the callers pass them and change nothing.

// The box of number n (1..20): rows 1 to 4, columns 1, 4, 7, 10, 13.
std::pair<int, int> SKCasellaNumero(int n);

// The single 10-number columns the slip stands for: C(k, 10) for the k numbers of its first
// column (0 below 10 numbers, and when there is no column).
double SKNumeroColonne(std::span<const Colonna> colonne, int flagAccorpamento);

// The slip of the first column: its numbers, the Numerone (1..20; anything else marks nothing),
// the play type (2 marks its own box, any other value the box of play type 1) and the
// subscription (1..7; anything else marks nothing).
MatriceSchedina SKMatriceColonna(std::span<const Colonna> colonne, int flagAccorpamento, int32_t tipoSchedina,
                                 int32_t volte, int32_t vinciCon, int32_t numerone);

// Every box of the form for slip type 1 (49 boxes); nothing for any other type.
MatriceSchedina SKMatriceTaratura(int32_t tipoSchedina);
