#pragma once

#include "core/Colonna.h"
#include "engine/riduzione/Garanzia.h"

#include <QString>

#include <cstdint>
#include <vector>

// Looks for a shipped matrix that reduces the accepted columns better than the engine did:
// the fitting matrix of the shipped index with the fewest rows is laid onto the numbers the
// accepted columns do not all share, those they all share are added to every row, and the
// result is kept only when it has fewer columns than `migliore` and really covers each of
// the accepted columns at the guarantee. Every byte of the index and matrix files is
// checked; a record or a matrix that does not make sense simply does not fit.
struct RichiestaMatrici
{
    QString cartellaMatrici;
    Garanzia garanzia;
    int64_t migliore = 0;      // columns of the best reduction so far
    bool condizionato = false; // the conditions rejected columns of the integral development
};

// The columns of the matrix system, or none (no index, no fitting or smaller matrix, a bad
// matrix file, or a guarantee the rows do not keep).
std::vector<Colonna> RiduzioneDaMatrici(const std::vector<Colonna> &condizionate, int64_t quante,
                                        const RichiestaMatrici &richiesta);
