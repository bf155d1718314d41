#pragma once

#include "FileProva.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A test with its own folder of files.
class CartellaProva : public ::testing::Test
{
protected:
    QString percorso(const QString &nome) const { return QDir(m_cartella.path()).filePath(nome); }
    QString percorso(const char *nome) const { return percorso(QString::fromUtf8(nome)); }
    // A column file of the folder, written byte by byte.
    QString file(const char *nome, const std::vector<Colonna> &colonne, const CodaFileColonne &coda)
    {
        FileProva::scrivi(percorso(nome), FileProva::byte(colonne, coda));
        return percorso(nome);
    }

    QTemporaryDir m_cartella;
};
