#pragma once

#include "core/Colonna.h"
#include "core/ImpostazioniVPSK.h"

#include <QString>

#include <set>
#include <utility>

// The boxes of a play slip as (row, column) of the form: rows 1 to 11, columns 1 to 18.
using CaselleSchedina = std::set<std::pair<int, int>>;

// The boxes a play marks on the form, by the form's own layout: each number in its box (rows 1
// to 4, five numbers a row, three columns apart), the Numerone in row 7 (1 to 10) or 8 (11 to
// 20), the subscription in column 18 from row 5, the play type in row 11 (column 1, or 10 for
// the play that also wins with 0 to 3 points).
CaselleSchedina caselleGiocata(Colonna numeri, int numerone, int tipoGiocata, int abbonamento);

// The boxes that carry a mark on one page (from 1) of a slips PDF, read from the page as
// pdftoppm draws it: the slip's corner 1000 twips up and left of the record's margins, the boxes
// laid out by the record's spacings (6200 twips right of the corner and 900 down, rows 2V apart
// down to row 4 and V after), each box looked at over the extent of the record's mark.
CaselleSchedina caselleMarcatePdf(const QString &pdf, int pagina, const ImpostazioniVPSK &record);
