/*
 * Turns the cell texts of a statistics table into chart data. voceDi() picks the chart entry for a
 * kind of view, and da() uses that entry to choose rows, columns and scroll settings. Afterwards
 * finestra() maps a scroll value to a range of rows, and gradini() turns that range of one series
 * into points. The model keeps its own copy of the labels and values, so later changes to the
 * table don't reach it.
 */
#include "archive/ModelloGrafico.h"

#include "archive/VisteArchivio.h"
#include "core/Arrotonda.h"

#include <algorithm>
#include <cmath>

namespace {

// The clamp keeps the conversion within int64_t, whose limit is about 9.22e18; converting a larger
// double would be undefined. Infinities and NaN become 0.
int64_t intero(const QString &testo)
{
    const double v = ArrotondaPari(NumeroInizialeCella(testo));
    return std::isfinite(v) ? int64_t(std::clamp(v, -9.0e18, 9.0e18)) : 0;
}

int arrotonda(double v)
{
    return int(ArrotondaPari(v));
}

} // namespace

ModelloGrafico::Voce ModelloGrafico::voceDi(int tipoVista)
{
    using namespace VisteArchivio;
    switch (tipoVista) {
    // Ambi, Consecutivi, Somma and Analisi exist in both enumerations. Class scope is searched
    // before names brought in by the using directive, so an unqualified Ambi here would mean the
    // chart entry, not the view.
    case VisteArchivio::Ambi: return Voce::Ambi;
    case Pari:
    case Dispari:
    case PariConsecutivi:
    case DispariConsecutivi: return PariDispari;
    case VisteArchivio::Consecutivi: return Voce::Consecutivi;
    case VisteArchivio::Somma: return Voce::Somma;
    case VisteArchivio::Analisi: return Voce::Analisi;
    case SpiaNumeri:
    case SpiaAmbi: return Spia;
    default: return Ambate;
    }
}

ModelloGrafico ModelloGrafico::da(Voce voce, const TabellaArchivio &t, const QString &titolo)
{
    ModelloGrafico m;
    m.titolo = titolo;
    // Row 0 holds the headings and is not data.
    const int dati = std::max(t.Rows() - 1, 0);
    int righe = dati;
    switch (voce) {
    case Ambate: righe = 20; break;
    case Ambi: righe = 190; break;
    case PariDispari: righe = 11; break;
    case Consecutivi: righe = 10; break;
    default: break;
    }
    // The fixed counts are upper limits: a shorter table gives only the rows it has, and rows past
    // the limit are left out.
    righe = std::min(righe, dati);

    const bool unaSerie = voce == Spia;
    // Pairs: the pair text and the columns one place on; the others: a blank and the label.
    const int scarto = voce == Ambi ? 1 : 0;
    m.serie.assign(unaSerie ? 1 : 2, {});
    m.nomiSerie = unaSerie ? QStringList{QStringLiteral("Frequenza")}
                           : QStringList{QStringLiteral("Ritardo"), QStringLiteral("Frequenza")};
    for (int r = 1; r <= righe; ++r) {
        m.etichette.append(voce == Ambi ? t.TextMatrix(r, 1) : QLatin1Char(' ') + t.TextMatrix(r, 0));
        if (unaSerie) {
            m.serie[0].push_back(intero(t.TextMatrix(r, 1)));
        } else {
            // The table has frequency before delay, the chart delay before frequency. For Ambi the
            // shift makes these columns 3 and 2, otherwise 2 and 1.
            m.serie[0].push_back(intero(t.TextMatrix(r, 2 + scarto)));
            m.serie[1].push_back(intero(t.TextMatrix(r, 1 + scarto)));
        }
    }

    const int righeGriglia = t.Rows();
    switch (voce) {
    case Ambate:
        m.massimo = 10;
        m.righeVisibili = 10;
        break;
    case Ambi:
        m.massimo = 180;
        m.passo = 18;
        m.righeVisibili = 10;
        break;
    case PariDispari: m.righeVisibili = 11; break;
    case Consecutivi: m.righeVisibili = 10; break;
    case Somma:
        // righeGriglia includes the heading, so the maximum is the data rows less the 10 shown.
        // With 31 grid rows it is 20, the page step is 2, and the last position shows data rows 20
        // to 29 counted from 0. Up to 20 data rows are shown together without scrolling.
        if (righeGriglia - 11 > 10) {
            m.massimo = righeGriglia - 11;
            m.passo = arrotonda(m.massimo / 10.0);
            m.righeVisibili = 10;
        } else {
            m.righeVisibili = righeGriglia - 1;
        }
        break;
    case Spia:
    case Analisi:
        if (righeGriglia - 1 > 10) {
            m.massimo = righeGriglia - 11;
            // Scrolling starts here at 11 data rows, where the maximum is 1 and a tenth of it
            // rounds to 0; the step is therefore held at 1 or more. In the Somma case the maximum
            // is at least 11, which already rounds to 1.
            m.passo = std::max(arrotonda(m.massimo / 10.0), 1);
            m.righeVisibili = 10;
        } else {
            m.righeVisibili = righeGriglia - 1;
        }
        break;
    }
    // A table without even a heading row would give -1.
    m.righeVisibili = std::max(m.righeVisibili, 0);
    return m;
}

std::pair<int, int> ModelloGrafico::finestra(int v) const
{
    // The inner max keeps the clamp bounds in order for an empty model, which yields {0, 0}. Near
    // the end fewer rows come back: value 185 of 190 rows gives 5.
    const int prima = std::clamp(v, 0, std::max(righe() - 1, 0));
    return {prima, std::max(std::min(righeVisibili, righe() - prima), 0)};
}

QList<QPointF> ModelloGrafico::gradini(int s, int v) const
{
    QList<QPointF> punti;
    const auto [prima, quante] = finestra(v);
    // Values 5 and 8 give (0, 5), (1, 5), (1, 8), (2, 8): the shared x makes the vertical step. s
    // must be the index of an existing series.
    for (int i = 0; i < quante; ++i) {
        const double y = double(serie[std::size_t(s)][std::size_t(prima + i)]);
        punti << QPointF(i, y) << QPointF(i + 1, y);
    }
    return punti;
}

const std::array<StileGrafico, 8> &StiliGrafico()
{
    static const std::array<StileGrafico, 8> stili = {{
        {QStringLiteral("Barre 2D"), 1, StileGrafico::Barre, false},
        {QStringLiteral("Area 2D"), 5, StileGrafico::Area, false},
        {QStringLiteral("Linee 2D"), 3, StileGrafico::Linee, false},
        {QStringLiteral("Incrementi 2D"), 7, StileGrafico::Incrementi, false},
        {QStringLiteral("Barre 3D"), 0, StileGrafico::Barre, true},
        {QStringLiteral("Area 3D"), 4, StileGrafico::Area, true},
        {QStringLiteral("Linee 3D"), 2, StileGrafico::Linee, true},
        {QStringLiteral("Incrementi 3D"), 6, StileGrafico::Incrementi, true},
    }};
    return stili;
}
