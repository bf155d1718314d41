#pragma once

#include "print/document/VPDocumento.h"

#include <QString>
#include <cstdint>
#include <functional>

// The columns listing: every column of a column file as one cell holding its numbers one under
// the other, grouped into slips of colonnePerSchedina columns, schedinePerRiga slips a table.
// A file that cannot be read stops the listing with an "Errore!" message; what was already
// laid out stays, and the document goes on.

// The listing's tables for N columns, the text of column i (from 1) given by testoColonna: the
// table border by the style (1 outline only, 2 and 3 none, any other complete lines, set back to
// complete lines at the end), slips numbered across tables, blank cells after the last column.
// Throws ErroreNumerato for slip sizes no page can hold.
void StampaTabelleColonne(VPDocumento &vp, qint64 N, const std::function<QString(qint64)> &testoColonna,
                          int32_t ColonnePerSchedina, int32_t SchedinaPerRiga, float FontSize,
                          int32_t TabelleStile, bool tabelleIntere);

// The cell text of one column: its numbers ascending, one a line.
QString TestoColonna(uint16_t parola1, uint16_t parola2);

// An ordinary column file: the columns, two records skipped, then the trailer with the Numerone.
void StampaTabulato(const QString &NomeFile, VPDocumento &vp, int32_t ColonnePerSchedina,
                    int32_t SchedinaPerRiga, float FontSize, int32_t TabelleStile, bool tabelleIntere);
// A crossword work file: bare column records, the Numerone given (0 = none).
void StampaTabulatoCruciverba(int32_t Numerone, const QString &NomeFile, VPDocumento &vp,
                              int32_t ColonnePerSchedina, int32_t SchedinaPerRiga, float FontSize,
                              int32_t TabelleStile, bool tabelleIntere);
