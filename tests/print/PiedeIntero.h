#pragma once

#include "PartiDiBordo.h"

#include <QPageSize>
#include <QRegularExpression>
#include <QStringList>
#include <string>

// The legal notice as a report's footer prints it on a user's pages, written out here so that a
// test does not take it from the program it checks.
inline const QStringList RigheAvviso = {
    QStringLiteral("( 18 + ) Il gioco è vietato ai minori di 18 anni e può causare dipendenza patologica: "
                   "non esagerare ( 18 + )"),
    QStringLiteral(
        "Consulta il sito www.adm.gov.it per le probabilità di vincita ed ulteriori informazioni."),
    QStringLiteral("Ombracolino Corvalindo 2.0"),
};

inline QString avvisoComeNelProgramma()
{
    return RigheAvviso.join(QStringLiteral("\r\n"));
}

// The small papers, where the notice is wider than the page.
struct FoglioPiccolo
{
    QPageSize::PageSizeId carta;
    int orientamento;
    const char *nome;
};
inline const FoglioPiccolo FogliPiccoli[] = {
    {QPageSize::A5, VP::Verticale, "A5"},
    {QPageSize::A5, VP::Orizzontale, "A5 landscape"},
    {QPageSize::B5, VP::Verticale, "B5"},
    {QPageSize::B5, VP::Orizzontale, "B5 landscape"},
};

// Spaces and line ends as one space: a text as a reader reads it across its lines.
inline QString comeSiLegge(const QString &testo)
{
    static const QRegularExpression spazi(QStringLiteral("\\s+"));
    return QString(testo).replace(spazi, QStringLiteral(" ")).trimmed();
}

// The footer of a page: the notice and the site whole over its lines, each line within the
// footer's box on paper, the box within the margins and on the paper, and nothing of the page's
// body reaching into it.
inline void controllaPiedeIntero(const VPDocumento &d, int pagina, const QString &sito,
                                 const std::string &caso)
{
    const std::vector<VPElemento> &elementi = d.pagine()[size_t(pagina) - 1].elementi;
    const VPElemento *piede = nullptr;
    for (const VPElemento &e : elementi)
        if (e.tipo == VPElemento::Testo && e.testo.startsWith(RigheAvviso.front().left(8)))
            piede = &e;
    ASSERT_NE(piede, nullptr) << caso << ": no footer on page " << pagina;
    const QString letto = comeSiLegge(piede->testo);
    for (const QString &riga : RigheAvviso + QStringList{sito})
        EXPECT_TRUE(letto.contains(riga)) << caso << ": \"" << riga.toStdString() << "\" not whole in \""
                                          << piede->testo.toStdString() << "\"";

    const QFontMetricsF metriche(fontSuCarta(d.fontIntestazione()));
    const QStringList righe = piede->testo.split(QLatin1Char('\n'));
    for (const QString &riga : righe)
        EXPECT_LE(metriche.horizontalAdvance(riga), piede->w + 1) << caso << ": " << riga.toStdString();
    EXPECT_LE(righe.size() * metriche.lineSpacing(), piede->h + 1) << caso << ": the lines overlap";
    EXPECT_GE(piede->x, d.MarginLeft() - 1) << caso;
    EXPECT_LE(piede->x + piede->w, d.PageWidth() - d.MarginRight() + 1) << caso;
    EXPECT_LE(piede->y + piede->h, d.PageHeight() + 1) << caso << ": the footer runs off the paper";

    for (const VPElemento &e : elementi) {
        if (&e == piede)
            continue;
        const double basso = std::max(e.y, e.y + e.h);
        const bool sopra = basso <= piede->y + 1;
        const bool aLato = e.x + std::max(0.0f, e.w) <= piede->x + 1 || e.x >= piede->x + piede->w - 1;
        EXPECT_TRUE(sopra || aLato) << caso << ": an item at " << e.x << "," << e.y << " " << e.w << "x"
                                    << e.h << " \"" << e.testo.toStdString()
                                    << "\" reaches into the footer at " << piede->y;
    }
}
