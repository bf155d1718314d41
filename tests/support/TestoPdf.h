#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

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
