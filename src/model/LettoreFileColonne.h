#pragma once

#include "core/Colonna.h"
#include "model/CodaFileColonne.h"

#include <QString>

#include <vector>

// How a reader counts the records of a column file whose length is not a multiple of four.
enum class ConteggioRecord {
    // The length over four rounded half to even: a last record of two or three bytes counts,
    // its missing bytes reading as 0. The trailer is the last three records.
    ArrotondatoPari,
    // The length over four less the trailer, rounded half to even: the column records, the
    // trailer following them. Bytes outside the file read as 0; the file is too short only
    // when the last trailer record would start before it.
    ColonneArrotondatePari,
    // Whole records only: a short last record is dropped.
    Troncato,
    // The length must be a multiple of four.
    Esatto,
};

struct OpzioniLetturaColonne
{
    // The last three records are the trailer; without it every record is a column.
    bool conCoda = true;
    // Reads the trailer only, leaving the columns on disk.
    bool soloCoda = false;
    ConteggioRecord conteggio = ConteggioRecord::ArrotondatoPari;
};

enum class ErroreFileColonne {
    Nessuno,
    Mancante,
    NonApribile, // also a path that is not a regular file
    Lettura,
    TroppoCorto,
    LunghezzaNonValida,
};

struct FileColonneLetto
{
    ErroreFileColonne errore = ErroreFileColonne::Nessuno;
    // Masked to their number bits, in file order.
    std::vector<Colonna> colonne;
    // Zero without a trailer; numeroColonne is always the count of column records.
    CodaFileColonne coda;

    bool letto() const { return errore == ErroreFileColonne::Nessuno; }
};

// Reads the column file at percorso. On any error the columns and the trailer are empty.
// A missing file is never created, and only a regular file is opened: a path taken from a
// system file could name a pipe or a device.
FileColonneLetto leggiFileColonne(const QString &percorso, const OpzioniLetturaColonne &opzioni = {});

// What went wrong, in Italian, for a message box.
QString descrizioneErrore(ErroreFileColonne errore);
