#pragma once

#include "shop/matrices/ListaColonne.h"

#include <QString>

#include <cstdint>
#include <optional>

// Adding a user matrix: its identifier, then the matrix file "NUT<id>.MAT" and its record
// appended to "UTNumeri.DSC" in the matrices folder.

// The identifier the next user matrix takes: the greatest of the user index plus 1, at least 1.
// A missing index is created empty. Nothing when the index cannot be read or written, motivo
// (when given) then saying why in Italian.
std::optional<int32_t> ProssimoIDMatrice(const QString &cartellaMatrici, QString *motivo = nullptr);

// The five boxes of the guarantee, as typed.
struct CampiMatrice
{
    QString vinciteGarantite;
    QString garanzia;
    QString esatti;
    QString condizionati;
    QString condizione;
};

struct EsitoAggiunta
{
    // Empty when the matrix was stored; otherwise the message, always shown under "ERRORE!".
    QString errore;
    bool riuscita() const { return errore.isEmpty(); }
};

// Checks the boxes against the analysed list, reads the list again and stores it as matrix
// id. Nothing is written to the index unless the whole matrix file was written.
EsitoAggiunta AggiungiMatrice(const QString &cartellaMatrici, const QString &percorsoLista,
                              const AnalisiListaColonne &analisi, const CampiMatrice &campi, int32_t id);
