#pragma once

#include <QProcess>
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
