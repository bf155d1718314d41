#pragma once

#include <cstdint>

class QLabel;
class QWidget;

// Paints a colour label with a colour as page records keep it (red in the low byte).
void dipingiCampione(QLabel *campione, int32_t colore);
// The colour dialog, starting from campo: on confirmation the colour goes into campo and onto
// the label, and the result is true; on Annulla nothing changes.
bool scegliColoreCampione(QWidget *parent, int32_t &campo, QLabel *campione);
