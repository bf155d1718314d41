/*
 * Draws a mark along one of two paths: figures are computed in twips from the size, symbols are
 * looked up in a table and printed as text. VPDisegnaMarcatura chooses the path and restores the
 * print position after either one. The font and text colour are saved and restored by
 * stampaSimbolo, the only code here that changes them.
 */
#include "print/slips/MarcaturaSchedina.h"

#include "print/document/VPDocumento.h"
#include "print/slips/TestoSuSchedina.h"

#include <array>

namespace {

struct Simbolo
{
    const char16_t *testo;
    const char *font;
    bool grassetto;
    // The font size to set for each mark size, indexed 0 to 6.
    std::array<int, 7> punti;
};

// The diamond and the snowflake come from DejaVu Sans, installed with the program.
constexpr std::array<Simbolo, 6> kSimboli = {{
    {u"X", "Arial", true, {7, 8, 9, 10, 11, 12, 13}},
    {u"*", "Arial", false, {10, 14, 18, 22, 26, 30, 36}},
    {u"\u25C6", "DejaVu Sans", true, {12, 16, 20, 24, 26, 28, 30}},
    {u"\u2744", "DejaVu Sans", false, {7, 8, 9, 10, 11, 12, 13}},
    {u"=", "Arial", true, {7, 8, 10, 12, 14, 16, 18}},
    {u"+", "Arial", true, {8, 10, 12, 14, 16, 18, 20}},
}};

bool dimensioneValida(int d)
{
    return d >= 0 && d <= 6;
}

void stampaSimbolo(VPDocumento &vp, const Simbolo &s, int d, float x, float y)
{
    // Whatever is changed below is read first and put back after the print; a further setting
    // needs its own restoring line.
    const VPStileFont font = vp.font();
    const long colore = vp.TextColor();
    vp.setFontName(QString::fromLatin1(s.font));
    vp.setFontBold(s.grassetto);
    vp.setFontItalic(false);
    vp.setFontUnderline(false);
    vp.setFontStrikethru(false);
    vp.setTextColor(vp.BrushColor());
    if (dimensioneValida(d))
        vp.setFontSize(float(s.punti[size_t(d)]));
    stampaTestoA(vp, QString::fromUtf16(s.testo), QPointF(x, y));
    vp.setFontName(font.nome);
    vp.setFontSize(font.dimensione);
    vp.setFontBold(font.grassetto);
    vp.setFontItalic(font.corsivo);
    vp.setFontUnderline(font.sottolineato);
    vp.setFontStrikethru(font.barrato);
    vp.setTextColor(colore);
}

} // namespace

void VPDisegnaMarcatura(VPDocumento &vp, int forma, int dimensione, float x, float y)
{
    const double px = vp.CurrentX(), py = vp.CurrentY();
    if (forma >= 4 && forma <= 9) {
        // Shape 4 is entry 0 and shape 9 entry 5, so reordering the table would renumber the
        // shapes.
        stampaSimbolo(vp, kSimboli[size_t(forma - 4)], dimensione, x, y);
    } else if (forma >= 0 && forma <= 3 && dimensioneValida(dimensione)) {
        // At size 2 the side is 128 twips, the lower height 80 and the radius 72, so the circle is
        // 144 wide, 16 more than the square.
        const float lato = 96.0f + 16.0f * float(dimensione);
        const float alto = 48.0f + 16.0f * float(dimensione);
        const float r = 56.0f + 8.0f * float(dimensione);
        switch (forma) {
        case 0: vp.DrawRectangle(x, y, x + lato, y + lato); break;
        case 1: vp.DrawRectangle(x, y, x + lato, y + alto); break;
        case 2: vp.DrawEllipse(x, y, x + lato, y + alto); break;
        default: vp.DrawCircle(x + r, y + r, r); break;
        }
    }
    vp.setCurrentX(px);
    vp.setCurrentY(py);
}
