#pragma once

#include "punti/MkzControlPuntiExport.h"

#include <QPixmap>
#include <QSize>

// The library's own pictures by their numbers: LEDs 101-103, 111-113 and 121-123, the cursor
// outline 104, the style previews 107-109 and the toolbox picture 30000. A number with no
// picture gives a null pixmap.
MKZPUNTI_EXPORT QPixmap ImmaginePunti(int numero, QSize dimensione);

inline constexpr int kImmagineCursore = 104;
inline constexpr int kImmagineStrumento = 30000;
inline constexpr int kPrimaAnteprima = 107;
