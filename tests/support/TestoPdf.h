#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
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
