#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The one codec of the matrix store: index files ("QPNumeri.DSC", "UTNumeri.DSC") of 24-byte
// records and matrix files (".MAT") of 15-byte rows. Every reader treats the files as outside
// input; every writer replaces its file through a save file, so a failure keeps the old one.

// Which index names a matrix: an identifier names a matrix only together with its origin.
enum OrigineMatrice : uint8_t { MatriceUtente = 1, MatriceDistribuita = 2 };
inline const QString nomeIndiceMatriciUtente = QStringLiteral("UTNumeri.DSC");
inline const QString nomeIndiceMatriciDistribuite = QStringLiteral("QPNumeri.DSC");
// The matrix file of an index record: "NUT27.MAT" for user matrix 27, "NQP5.MAT" for shipped
// matrix 5 (any origin but the user's is a shipped one).
QString nomeFileMatrice(uint8_t origine, int32_t id);

// One record of a matrix index (24 bytes, little-endian, packed).
struct RecordMatrice
{
    int32_t id = 0;                 // 0 or less: deleted, dropped by the compaction
    uint8_t tipoGiocata = 0;        // positions per row
    uint8_t estratti = 0;           // drawn numbers the guarantee holds on
    uint8_t garanzia = 0;           // guaranteed points
    uint8_t garanziaNumero = 0;     // guaranteed wins
    uint8_t numeri = 0;             // the matrix uses positions 1..numeri
    uint8_t numeriCondizionati = 0; // 0: no condition; else positions 1..numeriCondizionati
    QByteArray condizione;          // 10 bytes of Windows-1252, shown only
    int32_t colonne = 0;            // rows of the matrix file

    static constexpr int lunghezza = 24;
    static constexpr int lunghezzaCondizione = 10;
    static RecordMatrice daByte(const char *dati);
    // The 24 stored bytes; the condition is cut or padded with blanks to its 10 bytes.
    QByteArray inByte() const;
};

// For each record of the shipped index, whether a better one makes the same request: the same
// positions, row length, guarantee, wins and condition. Of those the one with the fewest rows is
// offered, the later in the index among equals (an improved matrix takes a new ID and follows
// the one it replaces, which stays only so that the systems saved with its ID develop as before).
std::vector<bool> matriciSuperate(const std::vector<RecordMatrice> &indice);

// How an index whose length is not a whole number of records is counted.
enum class ConteggioIndice {
    // Trailing bytes short of a record are not a record.
    SoloInteri,
    // The length over 24 rounded half to even: a remainder above 12 bytes, or of exactly 12
    // after an odd count of whole records, is one more record, its missing bytes reading as 0.
    ArrotondatoPari,
};

// Every record of an index file; nothing when the file is missing or cannot be read.
std::optional<std::vector<RecordMatrice>>
leggiIndiceMatrici(const QString &percorso, ConteggioIndice conteggio = ConteggioIndice::SoloInteri);
// Writes the records as the whole index. False when the file could not be written, motivo (when
// given) then saying why in Italian.
bool scriviIndiceMatrici(const QString &percorso, const std::vector<RecordMatrice> &record,
                         QString *motivo = nullptr);

// One row of a matrix: its positions, in file order.
using RigaMatrice = std::vector<uint8_t>;
inline constexpr int lunghezzaRigaMatrice = 15;

// The rows of a matrix file, each the list of its positions: the first `tipoGiocata` bytes of
// its first `colonne` records. Nothing when the file is missing or short, or when a row
// names a position outside 1..numeri or the same position twice.
std::optional<std::vector<RigaMatrice>> leggiRigheMatrice(const QString &percorso,
                                                          const RecordMatrice &record);

enum class ErroreRigheMatrice {
    Nessuno,
    NonApribile, // missing, not a regular file, or unreadable
    Danneggiato, // a partial row, or a position outside 1..numeri or repeated in its row
};

struct RigheMatriceLette
{
    ErroreRigheMatrice errore = ErroreRigheMatrice::Nessuno;
    std::vector<RigaMatrice> righe;
};

// Every row of a matrix file, whatever count its index record states: the first `posizioni`
// bytes of each 15-byte record, positions 1..numeri. Empty rows on any error.
RigheMatriceLette leggiTutteLeRigheMatrice(const QString &percorso, int posizioni, int numeri);

// Writes one 15-byte record per row, its positions first and zeros after them. False when a
// row holds more than 15 positions or the file could not be written, motivo (when given) then
// saying why in Italian.
bool scriviRigheMatrice(const QString &percorso, const std::vector<RigaMatrice> &righe,
                        QString *motivo = nullptr);
