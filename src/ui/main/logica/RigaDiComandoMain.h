#pragma once

#include <QString>

#include <functional>

// Where a path from the command line or the recent-files menu leads, by its last three
// letters: a system file, one of the shop tools (with a file, or empty for the pseudo-
// extensions "XX0" to "XX7"), the forecast editor, or nowhere.
struct Instradamento
{
    enum Destinazione { Nessuna, Sistema, Ridotti, Banco, RAuto, Cruciverba, Pronostico };
    Destinazione destinazione = Nessuna;
    QString percorso;  // empty for a tool opened without a file
    int tipoBanco = 0; // for Banco

    bool operator==(const Instradamento &) const = default;
};

Instradamento instradaRigaDiComando(const QString &percorso,
                                    const std::function<int(const QString &)> &tipoBancoDaFile);

// The bank type stored in record 4 of a bank file; -1 when the file cannot be read that far.
int TipoBancoDaFile(const QString &percorso);
