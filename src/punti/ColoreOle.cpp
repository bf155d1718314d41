/*
 * Turns a colour stored in the hosts' form into a QColor, looking system colours up in the palette
 * the caller passes.
 */
#include "punti/ColoreOle.h"

namespace {

QPalette::ColorRole ruoloSistema(uint32_t numero)
{
    switch (numero) {
    case 0x05: return QPalette::Base;      // window background
    case 0x08: return QPalette::Text;      // window text
    case 0x0D: return QPalette::Highlight; // selection
    case 0x0E: return QPalette::HighlightedText;
    case 0x12: return QPalette::ButtonText; // button text
    case 0x14: return QPalette::Light;      // 3D highlight
    case 0x10: return QPalette::Dark;       // 3D shadow
    case 0x17: return QPalette::ToolTipText;
    case 0x18: return QPalette::ToolTipBase;
    case 0x0F: return QPalette::Button; // button face
    default: return QPalette::Window;
    }
}

} // namespace

QColor ColoreDaOle(uint32_t colore, const QPalette &tavolozza)
{
    // Only the low byte selects the role: 0x8000000F gives Button, and a number not listed above
    // gives Window.
    if (colore & 0x80000000u)
        return tavolozza.color(QPalette::Active, ruoloSistema(colore & 0xFFu));
    // Red sits in the low byte: 0x000000FF is pure red, 0x00FF0000 pure blue.
    return QColor(int(colore & 0xFFu), int((colore >> 8) & 0xFFu), int((colore >> 16) & 0xFFu));
}
