#pragma once

#include <Qt>

// Window flags of the set-up dialogs: a fixed dialog frame with or without its close box,
// never a minimise or maximise box.
inline Qt::WindowFlags flagsDialogo(bool conChiusura)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (conChiusura)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}
