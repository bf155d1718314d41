/*
 * Works out which boxes of a play slip should be marked and which ones a PDF page really shows,
 * both as sets of (row, column) that a test can compare. The expected set is plain arithmetic on
 * the play. The other comes from drawing the page with pdftoppm, placing each box by the record's
 * margins and spacings, and measuring how much of it is inked. Positions stay in twips until the
 * pixels are counted.
 */
#include "SchedinaPdf.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>

namespace {

constexpr double PuntiPerPollice = 144;
constexpr double TwipsPerPollice = 1440;

// Row offsets in steps of V.
int passiRiga(int riga)
{
    // Rows 1 to 4 give 0, 2, 4 and 6; from row 5 the steps are single, so row 5 gives 7 and row 11
    // gives 13.
    return riga <= 4 ? 2 * (riga - 1) : riga + 2;
}

// The extent of a mark from the box's corner, in twips: the figures by their sizes, the symbols
// by the height of their font.
QSizeF estensioneMarca(int forma, int dimensione)
{
    const double d = dimensione;
    switch (forma) {
    case 0: return {96 + 16 * d, 96 + 16 * d};
    case 1:
    case 2: return {96 + 16 * d, 48 + 16 * d};
    case 3: return {2 * (56 + 8 * d), 2 * (56 + 8 * d)};
    default: break;
    }
    // One row for each shape from 4 to 9, one column for each size from 0 to 6, in points. A point
    // is 20 twips, so shape 4 at size 0 is 140 twips a side. Values outside the table make at()
    // throw.
    static constexpr std::array<std::array<int, 7>, 6> punti = {{{7, 8, 9, 10, 11, 12, 13},
                                                                 {10, 14, 18, 22, 26, 30, 36},
                                                                 {12, 16, 20, 24, 26, 28, 30},
                                                                 {7, 8, 9, 10, 11, 12, 13},
                                                                 {7, 8, 10, 12, 14, 16, 18},
                                                                 {8, 10, 12, 14, 16, 18, 20}}};
    const double lato = 20.0 * punti.at(std::size_t(forma - 4)).at(std::size_t(dimensione));
    return {lato, lato};
}

bool inchiostro(QRgb pixel)
{
    // The darkest channel decides, so coloured ink counts too: pure red has a green of 0.
    return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 160;
}

// The share of inked pixels over a rectangle of the page, in twips.
double inchiostrato(const QImage &pagina, const QRectF &twips)
{
    // 144 / 1440 is 0.1 pixels a twip. The rectangle is cut to the page, and one wholly outside it
    // counts as blank, which also avoids dividing by zero.
    const double scala = PuntiPerPollice / TwipsPerPollice;
    const QRect area = QRectF(twips.topLeft() * scala, twips.size() * scala).toRect() & pagina.rect();
    if (area.isEmpty())
        return 0;
    int inchiostrati = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            inchiostrati += inchiostro(pagina.pixel(x, y)) ? 1 : 0;
    return double(inchiostrati) / double(area.width() * area.height());
}

QImage paginaDisegnata(const QString &pdf, int pagina)
{
    // The folder goes when the function returns; the image has been loaded into memory by then.
    QTemporaryDir cartella;
    const QString base = cartella.filePath(QStringLiteral("pagina"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(PuntiPerPollice), QStringLiteral("-f"),
             QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
             QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, base});
    // These checks don't stop the test: a failed drawing is recorded, and the caller gets a null
    // image to deal with.
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QImage immagine(base + QStringLiteral(".png"));
    EXPECT_FALSE(immagine.isNull()) << "no page " << pagina << " in " << pdf.toStdString();
    return immagine;
}

} // namespace

CaselleSchedina caselleGiocata(Colonna numeri, int numerone, int tipoGiocata, int abbonamento)
{
    CaselleSchedina caselle;
    // Number 7 falls in row 2, column 4, and number 20 in row 4, column 13.
    for (int n = 1; n <= 20; ++n)
        if (numeri & bitNumero(n))
            caselle.insert({(n - 1) / 5 + 1, 1 + 3 * ((n - 1) % 5)});
    // Both rows use columns 3 to 12, so 1 and 11 share column 3. A value outside 1 to 20 marks
    // nothing.
    if (numerone >= 1 && numerone <= 10)
        caselle.insert({7, numerone + 2});
    else if (numerone >= 11 && numerone <= 20)
        caselle.insert({8, numerone - 8});
    caselle.insert({11, tipoGiocata == 2 ? 10 : 1});
    // 1 to 7 go to rows 5 to 11; any other value leaves the column blank.
    if (abbonamento >= 1 && abbonamento <= 7)
        caselle.insert({abbonamento + 4, 18});
    return caselle;
}

CaselleSchedina caselleMarcatePdf(const QString &pdf, int pagina, const ImpostazioniVPSK &record)
{
    const QImage immagine = paginaDisegnata(pdf, pagina);
    CaselleSchedina marcate;
    if (immagine.isNull())
        return marcate;
    const double x0 = record.MargineSinistro - 1000.0, y0 = record.MargineAlto - 1000.0;
    const double h = record.SpaziaturaOrizzontale, v = record.SpaziaturaVerticale;
    const QSizeF estensione = estensioneMarca(record.MarcaturaForma, record.MarcaturaDimensioni);
    // An outlined figure or a symbol's strokes ink a small part of the extent, a box left blank
    // none of it: the boxes are spaced wider than the largest mark.
    constexpr double soglia = 0.04;
    // A box is marked from 4% of its pixels: in one of 10 by 10 pixels, 4 inked ones are enough.
    for (int riga = 1; riga <= 11; ++riga)
        for (int colonna = 1; colonna <= 18; ++colonna) {
            const QPointF angolo(x0 + 6200 + (colonna - 1) * h, y0 + 900 + passiRiga(riga) * v);
            if (inchiostrato(immagine, QRectF(angolo, estensione)) >= soglia)
                marcate.insert({riga, colonna});
        }
    return marcate;
}
