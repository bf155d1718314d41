#pragma once

#include "core/Colonna.h"
#include "model/CodaFileColonne.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <limits>
#include <vector>

// The largest column file the program can write: as many column records as a Long can count,
// then the trailer. A larger file is not a column file and is refused unread.
inline constexpr qint64 DimensioneMassimaFileColonne = 4 * qint64(std::numeric_limits<int32_t>::max()) + 12;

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
    // leggiFileColonne refuses a file of more column records than the caller can use...
    int64_t massimoColonne = std::numeric_limits<int64_t>::max();
    // ...or reads only the first ones, leaving the rest on disk.
    int64_t primeColonne = std::numeric_limits<int64_t>::max();
};

enum class ErroreFileColonne {
    Nessuno,
    Mancante,
    NonApribile, // also a path that is not a regular file, or a file larger than any column file
    Lettura,
    TroppoCorto,
    LunghezzaNonValida,
    TroppeColonne, // more column records than the caller takes, or than memory holds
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

// Reads a column file as a stream: the trailer when it is opened, then the column records in
// blocks, so that a file of any size is read in little memory. A missing file is never
// created, and only a regular file is opened: a path taken from a system file could name a
// pipe or a device.
class LettoreFileColonne
{
public:
    static constexpr std::size_t RecordPerBlocco = 16 * 1024;

    ErroreFileColonne apri(const QString &percorso, const OpzioniLetturaColonne &opzioni = {});
    // Zero without a trailer; its numeroColonne is the count of column records, capped to a Long.
    const CodaFileColonne &coda() const { return m_coda; }
    int64_t colonne() const { return m_colonne; }
    // The next column records, at most `massimo`, masked to their number bits, in place of
    // what `blocco` held; an empty block is the end. False on a read error.
    bool prossime(std::vector<Colonna> &blocco, std::size_t massimo = RecordPerBlocco);

private:
    QFile m_file;
    CodaFileColonne m_coda;
    int64_t m_colonne = 0;
    int64_t m_lette = 0;
};

// Reads the column file at percorso whole. On any error the columns and the trailer are empty.
FileColonneLetto leggiFileColonne(const QString &percorso, const OpzioniLetturaColonne &opzioni = {});

// What went wrong, in Italian, for a message box.
QString descrizioneErrore(ErroreFileColonne errore);
