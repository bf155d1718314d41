#pragma once

#include <QtGlobal>

// The desktop of a user who does not speak Italian, for this process and every program it starts:
// the C library's locale, which Qt's system locale follows, and the languages the user asks
// translations in are English. Qt reads them once, so this comes first in the test's main().
inline void desktopNonItaliano()
{
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    qputenv("LANGUAGE", "en_US:en");
}
