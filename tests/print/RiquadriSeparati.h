#pragma once

#include "PartiDiBordo.h"

#include <QPageSize>
#include <QStringList>
#include <string>

// Every paper the page set-up offers, in both orientations.
struct Foglio
{
    QPageSize::PageSizeId carta;
    int orientamento;
    const char *nome;
};
inline const Foglio FogliOfferti[] = {
    {QPageSize::A4, VP::Verticale, "A4"},         {QPageSize::A4, VP::Orizzontale, "A4 landscape"},
    {QPageSize::A3, VP::Verticale, "A3"},         {QPageSize::A3, VP::Orizzontale, "A3 landscape"},
    {QPageSize::A5, VP::Verticale, "A5"},         {QPageSize::A5, VP::Orizzontale, "A5 landscape"},
    {QPageSize::B5, VP::Verticale, "B5"},         {QPageSize::B5, VP::Orizzontale, "B5 landscape"},
    {QPageSize::Letter, VP::Verticale, "Letter"}, {QPageSize::Letter, VP::Orizzontale, "Letter landscape"},
    {QPageSize::Legal, VP::Verticale, "Legal"},   {QPageSize::Legal, VP::Orizzontale, "Legal landscape"},
};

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
