#pragma once

#include <QString>

#include <cstdint>

class clsMatrici;
class clsSistemaRid;

// The play the window shows when a reduced system is developed, written in the last trailer
// record of its column file: play type (1 or 2), subscription index and Numerone (0 none).
struct GiocataRidotto
{
    uint8_t vinciCon = 1;
    uint8_t volte = 0;
    uint8_t numerone = 0;
};

// Lays the matrix of the document's row TempRiga onto its forecast and writes the columns,
// with their trailer, as the document's temporary column file. Matrix position p stands for
// the p-th selected number, the conditioned ones first, each group ascending; the fixed
// numbers join every column. Every row of the matrix file is developed, whatever count its
// index states; the single-column count in the trailer comes from the index. The view is not
// changed, nor the document but for its temporary file, which goes to the program's private folder
// where its folder no longer takes files or its disk runs out of room. The earlier temporary file is
// deleted first, and the new one appears only when written in full. Empty on success, else the
// failure's description (a missing or damaged matrix file, a temporary file that cannot be written).
QString SviluppaRidotto(clsSistemaRid &sistema, const clsMatrici &matrici, const GiocataRidotto &giocata);
