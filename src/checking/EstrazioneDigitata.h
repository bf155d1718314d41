#pragma once

#include "checking/EstrazioneSpoglio.h"

#include <QStringList>

class clsDati;
struct RecordEstrazione;

// The draw of the panel's eleven boxes: boxes 0 to 9 the drawn numbers, box 10 the Numerone.

// The typed draw as the checks take it: each box's leading number rounded half to even; a
// number from 1 to 20 enters the draw (repeats once), anything else is left out, but a value
// past a 16-bit integer is an overflow. The Numerone is taken as typed from 0 to 255 and is an
// overflow outside that range; without conNumerone box 10 is not read. A missing box reads as
// empty.
EstrazioneLetta LeggiEstrazioneDigitata(const QStringList &testi, bool conNumerone = true);

// An archive draw with its prizes; entries that are no number 1..20 are left out.
EstrazioneSpoglio EstrazioneDaArchivio(const RecordEstrazione &estrazione);

// The boxes as a window opens: the weekly data's last draw in plain digits, empty where unset.
QStringList TestiUltimaEstrazione(const clsDati &dati);

// What closing the window keeps of the boxes in the weekly data's last draw: a leading number
// above 0 and up to 20, rounded half to even; 0 for anything else.
void ConservaEstrazioneDigitata(const QStringList &testi, clsDati &dati);
