#pragma once

#include <QString>

#include <cstdint>

// The page record of a print profile: printer, paper, margins (twips), colours, body and
// header fonts, and the two table styles A and B. Fonts are in whole points.
struct ImpostazioniVP
{
    // QPageSize::PageSizeId's A4, written out because this layer does not see QtGui; the print
    // layer checks it. Its Letter is 0: a record that nobody filled must not print on Letter.
    static constexpr int32_t CartaA4 = 7;

    QString Device;
    int32_t PaperBin = 0;
    int32_t PaperSize = CartaA4;
    int32_t Orientation = 0;
    int32_t MarginBottom = 0;
    int32_t MarginLeft = 0;
    int32_t MarginRight = 0;
    int32_t MarginTop = 0;
    int32_t BrushColor = 0;
    QString FontName;
    int32_t FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    int32_t HdrColor = 0;
    QString HdrFontName;
    int32_t HdrFontSize = 0;
    bool HdrFontBold = false;
    bool HdrFontItalic = false;
    bool HdrFontUnderline = false;
    bool HdrFontStrikethru = false;
    int32_t PenColor = 0;
    int32_t TextColor = 0;
    int32_t udtColorA = 0;
    int32_t udtColorB = 0;
    int32_t udtFontColorA = 0;
    QString udtFontNameA;
    int32_t udtFontSizeA = 0;
    bool udtFontBoldA = false;
    bool udtFontItalicA = false;
    bool udtFontUnderlineA = false;
    bool udtFontStrikethruA = false;
    int32_t udtFontColorB = 0;
    QString udtFontNameB;
    int32_t udtFontSizeB = 0;
    bool udtFontBoldB = false;
    bool udtFontItalicB = false;
    bool udtFontUnderlineB = false;
    bool udtFontStrikethruB = false;

    bool operator==(const ImpostazioniVP &) const = default;
};
