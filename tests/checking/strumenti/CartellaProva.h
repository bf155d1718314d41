#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A test with its own folder of files.
class CartellaProva : public ::testing::Test
{
protected:
    QString percorso(const QString &nome) const { return QDir(m_cartella.path()).filePath(nome); }
    QString percorso(const char *nome) const { return percorso(QString::fromUtf8(nome)); }

    QTemporaryDir m_cartella;
};
