#pragma once

#include "DesktopX.h"

// The desktop a test program runs on, as its build names it: the panel's edge, the text scale, each
// monitor's size, how many there are, and the theme.
#ifndef CV_MONITORI
#define CV_MONITORI 1
#endif
#ifndef CV_MONITOR_LARGHEZZA
#define CV_MONITOR_LARGHEZZA 800
#endif
#ifndef CV_MONITOR_ALTEZZA
#define CV_MONITOR_ALTEZZA 600
#endif
#ifndef CV_TEMA_GNOME
#define CV_TEMA_GNOME 0
#endif

inline DesktopX::Configurazione desktopDelProgramma()
{
    return {CV_PANNELLO_SOPRA != 0, CV_PUNTI_PER_POLLICE, QSize(CV_MONITOR_LARGHEZZA, CV_MONITOR_ALTEZZA),
            CV_MONITORI, CV_TEMA_GNOME != 0};
}
