#pragma once

#include "shop/crossword/FormaCruciverba.h"

#include <QString>

class clsCruciverba;

// What a development wrote: the records, or the message the user reads under TitoloErrore.
struct EsitoSviluppo
{
    bool riuscito = false;
    int colonne = 0;
    QString errore;

    static inline const QString TitoloErrore = QStringLiteral("ERRORE!");
};

// Develops the checked cells into the column file at percorso (replaced): a grid's rows, then
// its columns, then (with diagonal systems) the main diagonal and the other one from its
// bottom-left cell; each line integrally as one column or through its direction's matrix, the
// fixed number taken out of the line and added to every column; a figure's rows integrally.
// A matrix file that is missing, shorter than the direction's columns or with a position
// outside the line fails with no file left behind.
EsitoSviluppo SviluppaCelle(const clsCruciverba &cruciverba, const FormaCruciverba &forma,
                            const TabellaCelle &celle, const QString &percorso);
