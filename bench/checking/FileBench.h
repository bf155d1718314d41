#pragma once

#include "model/ScrittoreFileColonne.h"

#include <QDir>
#include <QTemporaryDir>

#include <vector>

// The benchmarks' files live in one temporary folder for the whole run.
inline QString percorsoBench(const QString &nome)
{
    static QTemporaryDir cartella;
    return QDir(cartella.path()).filePath(nome);
}

// A column file of the folder, with the trailer that follows from its columns.
inline QString scriviColonneBench(const QString &nome, const std::vector<Colonna> &colonne)
{
    const QString file = percorsoBench(nome);
    ScrittoreFileColonne scrittore(file);
    scrittore.apri();
    for (Colonna c : colonne)
        scrittore.aggiungi(c);
    scrittore.chiudi(1, 0, 7);
    return file;
}
