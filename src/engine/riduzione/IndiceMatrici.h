#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// One record of a matrix index (24 bytes, little-endian, packed).
struct RecordMatrice
{
    int32_t id = 0;
    uint8_t tipoGiocata = 0;        // positions per row
    uint8_t estratti = 0;           // drawn numbers the guarantee holds on
    uint8_t garanzia = 0;           // guaranteed points
    uint8_t garanziaNumero = 0;     // guaranteed wins
    uint8_t numeri = 0;             // the matrix uses positions 1..numeri
    uint8_t numeriCondizionati = 0; // 0: no condition
    QByteArray condizione;          // 10 bytes, shown only
    int32_t colonne = 0;            // rows of the matrix file

    static constexpr int lunghezza = 24;
    static RecordMatrice daByte(const char *dati);
};

// Every whole record of an index file; nothing when the file cannot be read. Trailing bytes
// short of a record are not a record.
std::optional<std::vector<RecordMatrice>> leggiIndiceMatrici(const QString &percorso);

// The rows of a matrix file, each the list of its positions: the first `tipoGiocata` bytes of
// its first `colonne` records. Nothing when the file is missing or short, or when a row
// names a position outside 1..numeri or the same position twice.
using RigaMatrice = std::vector<uint8_t>;
std::optional<std::vector<RigaMatrice>> leggiRigheMatrice(const QString &percorso,
                                                          const RecordMatrice &record);

inline constexpr int lunghezzaRigaMatrice = 15;
