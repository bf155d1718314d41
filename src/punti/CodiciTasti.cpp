/*
 * Translates Qt key, modifier and mouse-button values into the numeric codes the hosts expect. The
 * four functions are independent and keep no state; an input that has no code gives 0 rather than
 * an error.
 */
#include "punti/CodiciTasti.h"

#include <array>
#include <utility>

namespace {

// Several keys may share a code: Tab and Backtab both give 9, Return and Enter both 13. The array
// size is fixed at 28 and must grow with a new pair.
constexpr std::array<std::pair<int, int>, 28> kTastiSpeciali{{
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},       {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},     {Qt::Key_Up, 38},       {Qt::Key_Right, 39},     {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},   {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},
    {Qt::Key_Minus, 109},   {Qt::Key_Period, 190},  {Qt::Key_Comma, 188},    {Qt::Key_Slash, 111},
}};

} // namespace

int CodiceTasto(int tastoQt)
{
    if ((tastoQt >= Qt::Key_A && tastoQt <= Qt::Key_Z) || (tastoQt >= Qt::Key_0 && tastoQt <= Qt::Key_9))
        return tastoQt; // the same codes as the characters
    if (tastoQt >= Qt::Key_F1 && tastoQt <= Qt::Key_F24)
        return 112 + (tastoQt - Qt::Key_F1);
    for (const auto &[qt, codice] : kTastiSpeciali)
        if (qt == tastoQt)
            return codice;
    return 0;
}

int StatoShift(Qt::KeyboardModifiers modificatori)
{
    int stato = 0;
    if (modificatori & Qt::ShiftModifier)
        stato |= 1;
    if (modificatori & Qt::ControlModifier)
        stato |= 2;
    if (modificatori & Qt::AltModifier)
        stato |= 4;
    return stato;
}

int CodiceCarattere(int tastoQt, const QString &testo)
{
    // Decided before the text is looked at, so both Enter keys give 13 whatever text came with
    // them.
    if (tastoQt == Qt::Key_Return || tastoQt == Qt::Key_Enter)
        return 13;
    // Empty text gives 0, and so does a character that takes two UTF-16 units.
    if (testo.size() != 1)
        return 0;
    const char16_t c = testo.at(0).unicode();
    // U+00E8 gives 232, while the euro sign, U+20AC, gives 0.
    return c < 256 ? int(c) : 0;
}

int CodicePulsanti(Qt::MouseButtons pulsanti)
{
    int codice = 0;
    if (pulsanti & Qt::LeftButton)
        codice |= 1;
    if (pulsanti & Qt::RightButton)
        codice |= 2;
    if (pulsanti & Qt::MiddleButton)
        codice |= 4;
    return codice;
}
