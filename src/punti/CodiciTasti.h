#pragma once

#include <QString>
#include <Qt>

// The control reports keys and mouse buttons with the classic desktop codes its hosts were
// written for: key codes (Enter 13, Left 37, "A" 65...), the shift state (1 Shift, 2 Ctrl,
// 4 Alt), the character code of a typed key and the mouse buttons (1 left, 2 right, 4 middle,
// added together while several are held).
int CodiceTasto(int tastoQt);
int StatoShift(Qt::KeyboardModifiers modificatori);
int CodiceCarattere(int tastoQt, const QString &testo); // 0 when the key types nothing
int CodicePulsanti(Qt::MouseButtons pulsanti);
