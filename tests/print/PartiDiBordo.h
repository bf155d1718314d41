#pragma once

#include "print/document/VPDocumento.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

// The texts a page prints above its top margin (the header) or below its bottom one (the
// footer), from left to right.
inline std::vector<VPElemento> partiDiBordo(const VPDocumento &d, int pagina, bool intestazione)
{
    std::vector<VPElemento> parti;
    for (const VPElemento &e : d.pagine()[size_t(pagina) - 1].elementi) {
        if (e.tipo != VPElemento::Testo)
            continue;
        if (intestazione ? e.y + e.h <= d.MarginTop() : e.y >= d.PageHeight() - d.MarginBottom())
            parti.push_back(e);
    }
    std::sort(parti.begin(), parti.end(), [](const VPElemento &a, const VPElemento &b) { return a.x < b.x; });
    return parti;
}

// A recorded font as it is on paper: Liberation Sans (Arial's metric twin) of its size and style,
// one pixel a twip.
inline QFont fontSuCarta(const VPStileFont &stile)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(int(std::lround(stile.dimensione * 20)));
    f.setBold(stile.grassetto);
    f.setItalic(stile.corsivo);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

// How wide a header line is on paper.
inline double larghezzaSuCarta(const VPDocumento &d, const QString &riga)
{
    return QFontMetricsF(fontSuCarta(d.fontIntestazione())).horizontalAdvance(riga);
}

// The header and the footer of a page: their parts stand apart within the margins, and every
// line of a part fits its own space.
inline void controllaPartiSeparate(const VPDocumento &d, int pagina)
{
    ASSERT_EQ(d.HdrFontName(), QStringLiteral("Arial"));
    for (const bool intestazione : {true, false}) {
        const std::vector<VPElemento> parti = partiDiBordo(d, pagina, intestazione);
        for (size_t i = 0; i < parti.size(); ++i) {
            const VPElemento &e = parti[i];
            EXPECT_GE(e.x, d.MarginLeft() - 1) << e.testo.toStdString();
            EXPECT_LE(e.x + e.w, d.PageWidth() - d.MarginRight() + 1) << e.testo.toStdString();
            if (i + 1 < parti.size()) {
                EXPECT_LT(e.x + e.w, parti[i + 1].x)
                    << e.testo.toStdString() << " runs into " << parti[i + 1].testo.toStdString();
            }
            for (const QString &riga : e.testo.split(QLatin1Char('\n')))
                EXPECT_LE(larghezzaSuCarta(d, riga), e.w + 1) << riga.toStdString();
        }
    }
}
