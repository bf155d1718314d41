#pragma once

#include <QDir>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

// The text of a PDF file as pdftotext lays it out, pages ended by form feeds.
inline QString testoPdf(const QString &percorso)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), percorso, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The number of pages of a PDF file as pdfinfo reads it; 0 when it is not a readable PDF.
inline int paginePdf(const QString &percorso)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {percorso});
    EXPECT_TRUE(p.waitForFinished(30000));
    if (p.exitCode() != 0)
        return 0;
    const auto pagine =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(p.readAllStandardOutput()));
    return pagine.hasMatch() ? pagine.captured(1).toInt() : 0;
}

// The names of the fonts a PDF file uses, as pdffonts lists them (subset prefixes dropped).
inline QStringList fontPdf(const QString &percorso)
{
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {percorso});
    EXPECT_TRUE(p.waitForFinished(30000));
    QStringList nomi;
    const QStringList righe = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    // Two heading lines, then one font a line, its name first.
    for (qsizetype i = 2; i < righe.size(); ++i) {
        const QString nome = righe.at(i).section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        if (!nome.isEmpty())
            nomi.append(nome.section(QLatin1Char('+'), -1));
    }
    return nomi;
}

// The height, in points, of the first word of a PDF file that reads so, as pdftotext -bbox boxes
// it from its font's size; 0 when no word reads so.
inline double altezzaParolaPdf(const QString &percorso, const QString &parola)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), percorso, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    const QRegularExpression riquadro(
        QStringLiteral("<word xMin=\"[^\"]+\" yMin=\"([^\"]+)\" xMax=\"[^\"]+\" yMax=\"([^\"]+)\">") +
        QRegularExpression::escape(parola) + QStringLiteral("</word>"));
    const auto trovata = riquadro.match(QString::fromUtf8(p.readAllStandardOutput()));
    return trovata.hasMatch() ? trovata.captured(2).toDouble() - trovata.captured(1).toDouble() : 0;
}

// The size of the first page of a PDF file as pdfinfo tells it ("595.276 x 841.89 pts (A4)");
// empty when it is not a readable PDF.
inline QString formatoPdf(const QString &percorso)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {percorso});
    EXPECT_TRUE(p.waitForFinished(30000));
    const auto formato =
        QRegularExpression(QStringLiteral("^Page size:\\s+(.+)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(p.readAllStandardOutput()));
    return formato.hasMatch() ? formato.captured(1).trimmed() : QString();
}

// A page of a PDF file as pdftotext -bbox lays it out: its size and each word's box, in points
// from the page's top-left corner.
struct PaginaPdf
{
    struct Parola
    {
        QString testo;
        QRectF riquadro;
    };
    QSizeF formato;
    QList<Parola> parole;
};

inline QList<PaginaPdf> disposizionePdf(const QString &percorso)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), percorso, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    const QString testo = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression elemento(
        QStringLiteral("<page width=\"([^\"]+)\" height=\"([^\"]+)\">|<word xMin=\"([^\"]+)\" "
                       "yMin=\"([^\"]+)\" xMax=\"([^\"]+)\" yMax=\"([^\"]+)\">([^<]*)</word>"));
    QList<PaginaPdf> pagine;
    for (auto it = elemento.globalMatch(testo); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty())
            pagine.append({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
        else if (!pagine.isEmpty())
            pagine.last().parole.append(
                {m.captured(7), QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                                       QPointF(m.captured(5).toDouble(), m.captured(6).toDouble()))});
    }
    return pagine;
}

// A printed job shows every word of the PDF output where the PDF output shows it, within a fifth
// of a point from the page's top-left corner, on pages of the same size within half a point (a
// printer's paper is given in whole points).
inline void expectDispostoComeIlPdf(const QString &stampato, const QString &pdf)
{
    const QList<PaginaPdf> attese = disposizionePdf(pdf), avute = disposizionePdf(stampato);
    ASSERT_FALSE(attese.isEmpty()) << "no pages in " << pdf.toStdString();
    ASSERT_EQ(avute.size(), attese.size());
    const auto vicini = [](QPointF a, QPointF b) { return (a - b).manhattanLength() < 0.2; };
    for (qsizetype n = 0; n < attese.size(); ++n) {
        SCOPED_TRACE("page " + std::to_string(n + 1));
        EXPECT_NEAR(avute[n].formato.width(), attese[n].formato.width(), 0.5);
        EXPECT_NEAR(avute[n].formato.height(), attese[n].formato.height(), 0.5);
        ASSERT_EQ(avute[n].parole.size(), attese[n].parole.size());
        for (qsizetype w = 0; w < attese[n].parole.size(); ++w) {
            const auto &a = attese[n].parole[w], &b = avute[n].parole[w];
            EXPECT_EQ(b.testo, a.testo);
            EXPECT_TRUE(vicini(b.riquadro.topLeft(), a.riquadro.topLeft()) &&
                        vicini(b.riquadro.bottomRight(), a.riquadro.bottomRight()))
                << a.testo.toStdString();
        }
    }
}

// The pages of a PDF file as pdftoppm draws them, at a resolution enough to see their colours.
inline QList<QImage> paginePdfDisegnate(const QString &percorso)
{
    QTemporaryDir cartella;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                                         percorso, cartella.filePath(QStringLiteral("pagina"))});
    EXPECT_TRUE(p.waitForFinished(30000));
    QList<QImage> pagine;
    const QStringList file =
        QDir(cartella.path()).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString &f : file)
        pagine.append(QImage(cartella.filePath(f)));
    return pagine;
}

// The pixels of pages drawn that a printer would print in colour: their red, green and blue differ
// by more than anti-aliasing's and compression's rounding.
inline int pixelColorati(const QList<QImage> &pagine)
{
    int colorati = 0;
    for (const QImage &pagina : pagine)
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x) {
                const QRgb p = pagina.pixel(x, y);
                const int r = qRed(p), g = qGreen(p), b = qBlue(p);
                if (std::max({r, g, b}) - std::min({r, g, b}) > 12)
                    ++colorati;
            }
    return colorati;
}
