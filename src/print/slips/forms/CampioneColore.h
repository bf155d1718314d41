#pragma once

#include <cstdint>

class QLabel;

// Paints a colour label with a colour as page records keep it (red in the low byte).
void dipingiCampione(QLabel *campione, int32_t colore);
