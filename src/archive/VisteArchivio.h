#pragma once

#include "archive/RisultatiAnalisi.h"
#include "archive/TabellaArchivio.h"

#include <QString>

#include <vector>

// The view kinds of the statistics viewer, fixed by the entry that opens it: the seven
// statistics files (0 to 7 and 11), the combination analysis (8) and the spy numbers (9 counting
// numbers, 10 counting pairs).
namespace VisteArchivio {

enum Tipo {
    Numeri = 0,
    Ambi = 1,
    Pari = 2,
    Dispari = 3,
    PariConsecutivi = 4,
    DispariConsecutivi = 5,
    Consecutivi = 6,
    Somma = 7,
    Analisi = 8,
    SpiaNumeri = 9,
    SpiaAmbi = 10,
    Numerone = 11,
};

bool valido(int tipo);
bool daFile(int tipo);
bool spia(int tipo);

QString Didascalia(int tipo);
// The name a table is printed and charted under; it ends with a blank.
QString NomeTabella(int tipo, bool interaGiocata);
// "Ritardi Massimi" found nothing.
QString MessaggioNessunRitardo(int tipo);

// The table of a kind with its heading row and its data rows still empty: righeDati rows for
// the analysis (R) and the spy tables (X) are given, the others are fixed.
TabellaArchivio Griglia(int tipo, int righeDati = 0, bool interaGiocata = false);
// Column widths in twips of a grid larghezza twips wide.
std::vector<int> LarghezzeColonne(int tipo, int larghezza);
// The key column of a sort kind (0 natural, 1 frequency, 2 delay, 3 longest delay).
int ColonnaOrdinamento(int tipo, int ordineTipo);

// Fills a statistics table from its file in the archive folder; false when the file is
// missing, unreadable or not as long as the table.
bool CaricaStatistiche(int tipo, TabellaArchivio &tabella);
// Fills spy tab k (0 the total) and sorts it by frequency, highest first.
void CaricaSpia(const RisultatoSpia &spia, int k, TabellaArchivio &tabella);
// The numbers of spy combination k joined by "-".
QString NumeriCombinazione(const RisultatoSpia &spia, int k);
// The caption of spy tab k (1..K): its numbers when the combinations are few or short, else "C.k".
QString DidascaliaSchedaSpia(const RisultatoSpia &spia, int k);
void CaricaAnalisi(const RisultatoAnalisi &analisi, TabellaArchivio &tabella);

} // namespace VisteArchivio
