#pragma once

#include "PartiDiBordo.h"

#include <QStringList>
#include <string>

// The texts and pictures of a page's body, between its top and bottom margins, as recorded.
inline std::vector<VPElemento> riquadriDelCorpo(const VPDocumento &d, int pagina)
{
    std::vector<VPElemento> riquadri;
    for (const VPElemento &e : d.pagine()[size_t(pagina) - 1].elementi) {
        const bool nelCorpo = e.y >= d.MarginTop() - 1 && e.y + e.h <= d.PageHeight() - d.MarginBottom() + 1;
        if ((e.tipo == VPElemento::Testo || e.tipo == VPElemento::Immagine) && nelCorpo)
            riquadri.push_back(e);
    }
    return riquadri;
}

inline std::string nomeRiquadro(const VPDocumento &d, const VPElemento &e)
{
    const QString nome = e.tipo == VPElemento::Testo
                             ? e.testo
                             : QStringLiteral("immagine ") + d.immagineRegistrata(e.risorsa).sorgente;
    return QStringLiteral("%1 at %2,%3 %4x%5").arg(nome).arg(e.x).arg(e.y).arg(e.w).arg(e.h).toStdString();
}

// A page's body as a reader sees it: every text and picture within the margins, none running
// into another, and every text whole in its box, its lines no wider and no more than the box
// holds in the recorded font on paper.
inline void controllaRiquadriSeparati(const VPDocumento &d, int pagina, const std::string &caso)
{
    const std::vector<VPElemento> riquadri = riquadriDelCorpo(d, pagina);
    ASSERT_FALSE(riquadri.empty()) << caso;
    const double destra = d.PageWidth() - d.MarginRight();
    for (size_t i = 0; i < riquadri.size(); ++i) {
        const VPElemento &a = riquadri[i];
        EXPECT_GE(a.x, d.MarginLeft() - 1) << caso << ": " << nomeRiquadro(d, a);
        EXPECT_LE(a.x + a.w, destra + 1) << caso << ": " << nomeRiquadro(d, a);
        for (size_t j = i + 1; j < riquadri.size(); ++j) {
            const VPElemento &b = riquadri[j];
            const bool separati =
                a.x + a.w <= b.x + 1 || b.x + b.w <= a.x + 1 || a.y + a.h <= b.y + 1 || b.y + b.h <= a.y + 1;
            EXPECT_TRUE(separati) << caso << ": " << nomeRiquadro(d, a) << " runs into "
                                  << nomeRiquadro(d, b);
        }
        if (a.tipo != VPElemento::Testo)
            continue;
        ASSERT_EQ(d.fontRegistrato(a.risorsa).nome, QStringLiteral("Arial")) << caso;
        const QFontMetricsF metriche(fontSuCarta(d.fontRegistrato(a.risorsa)));
        const QStringList righe = a.testo.split(QLatin1Char('\n'));
        for (const QString &riga : righe)
            EXPECT_LE(metriche.horizontalAdvance(riga), a.w + 1) << caso << ": " << riga.toStdString();
        EXPECT_LE(righe.size() * metriche.lineSpacing(), a.h + 1) << caso << ": " << nomeRiquadro(d, a);
    }
}
