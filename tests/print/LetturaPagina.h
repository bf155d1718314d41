#pragma once

#include "PartiDiBordo.h"

#include <QMarginsF>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A page as it lies on the paper, read from its recorded items by the fonts on paper: each line of
// a text where it is drawn in its box (by its alignment, however tall its box is), each line,
// shape and picture by its box. Written here from what a reader sees, not taken from the program.
struct SegnoSullaPagina
{
    QRectF riquadro;
    bool testo = false;
    std::string cosa;
};

inline std::vector<SegnoSullaPagina> segniDellaPagina(const VPDocumento &d, int pagina)
{
    std::vector<SegnoSullaPagina> segni;
    for (const VPElemento &e : d.pagine()[size_t(pagina) - 1].elementi) {
        if (e.tipo != VPElemento::Testo) {
            const QRectF r = e.tipo == VPElemento::Linea
                                 ? QRectF(QPointF(e.x, e.y), QPointF(e.x + e.w, e.y + e.h))
                                 : QRectF(e.x, e.y, e.w, e.h);
            segni.push_back(
                {r.normalized(), false, e.tipo == VPElemento::Immagine ? "picture" : "line or shape"});
            continue;
        }
        const VPStileFont &stile = d.fontRegistrato(e.risorsa);
        EXPECT_EQ(stile.nome.toLower(), QStringLiteral("arial")) << "a font on paper this test does not know";
        const QFontMetricsF metriche(fontSuCarta(stile));
        const QStringList righe = e.testo.split(QLatin1Char('\n'));
        const double altezza = double(righe.size()) * metriche.lineSpacing();
        const int orizzontale = e.allineamento % 3, verticale = e.allineamento / 3;
        const QTransform posa = QTransform().translate(e.x, e.y).rotate(-e.angolo);
        double y = verticale * (e.h - altezza) / 2;
        for (const QString &riga : righe) {
            const double larghezza = metriche.horizontalAdvance(riga);
            if (!riga.trimmed().isEmpty()) {
                const QRectF r(orizzontale * (e.w - larghezza) / 2, y, larghezza,
                               metriche.ascent() + metriche.descent());
                segni.push_back({posa.mapRect(r), true, riga.toStdString()});
            }
            y += metriche.lineSpacing();
        }
    }
    return segni;
}

inline std::string dove(const SegnoSullaPagina &s)
{
    const QRectF &r = s.riquadro;
    return "\"" + s.cosa + "\" at " + std::to_string(int(r.x())) + "," + std::to_string(int(r.y())) + " " +
           std::to_string(int(r.width())) + "x" + std::to_string(int(r.height()));
}

// What makes a document unreadable as printed: two lines of text on each other, or anything
// outside what the printer prints (the paper less margini, in twips: none for a PDF file) or outside
// the report's own left and right margins. The first few, and how many.
inline QStringList illeggibile(const VPDocumento &d, const QMarginsF &margini)
{
    constexpr double Tolleranza = 1;
    const QRectF area = QRectF(0, 0, d.PageWidth(), d.PageHeight()).marginsRemoved(margini);
    const double sinistra = d.MarginLeft(), destra = d.PageWidth() - d.MarginRight();
    QStringList difetti;
    int quanti = 0;
    const auto difetto = [&](int pagina, const std::string &testo) {
        if (++quanti <= 5)
            difetti.append(QStringLiteral("page %1: ").arg(pagina) + QString::fromStdString(testo));
    };
    for (int n = 1; n <= d.PageCount(); ++n) {
        std::vector<SegnoSullaPagina> segni = segniDellaPagina(d, n);
        for (const SegnoSullaPagina &s : segni) {
            const QRectF &r = s.riquadro;
            if (r.left() < area.left() - Tolleranza || r.right() > area.right() + Tolleranza ||
                r.top() < area.top() - Tolleranza || r.bottom() > area.bottom() + Tolleranza)
                difetto(n, dove(s) + " lies where the printer does not print");
            if (r.left() < sinistra - Tolleranza || r.right() > destra + Tolleranza)
                difetto(n, dove(s) + " passes the report's margins");
        }
        std::sort(segni.begin(), segni.end(), [](const SegnoSullaPagina &a, const SegnoSullaPagina &b) {
            return a.riquadro.top() < b.riquadro.top();
        });
        for (size_t i = 0; i < segni.size(); ++i) {
            if (!segni[i].testo)
                continue;
            for (size_t j = i + 1; j < segni.size() && segni[j].riquadro.top() < segni[i].riquadro.bottom();
                 ++j) {
                const QRectF comune = segni[i].riquadro.intersected(segni[j].riquadro);
                if (segni[j].testo && comune.width() > Tolleranza && comune.height() > Tolleranza)
                    difetto(n, dove(segni[i]) + " is printed on " + dove(segni[j]));
            }
        }
    }
    if (quanti > 5)
        difetti.append(QStringLiteral("and %1 more").arg(quanti - 5));
    return difetti;
}
