#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

struct RecordMatrice;

// The user matrices as the delete window lists them, through the matrix filter.

// Six values compared with the index fields; 0 (255 for the conditioned numbers) takes any.
struct FiltroMatrici
{
    uint8_t numeri = 0;
    uint8_t garanzia = 0;
    uint8_t estratti = 0;
    uint8_t tipoGiocata = 0;
    uint8_t garanziaNumero = 0;
    uint8_t condizionati = QualsiasiCondizione;

    static constexpr uint8_t QualsiasiCondizione = 255;
    bool passa(const RecordMatrice &r) const;
};

// One row per user matrix that passes the filter, records marked deleted included: "ID",
// "Numeri", "Garanzia" ("1 NOVE con 10 estratti in DECINE"), "N.Cond.", "Condizione",
// "Colonne"; sorted by "Numeri", file order among equals. Nothing when the user index is
// missing or cannot be read, motivo (when given) then saying why in Italian.
std::optional<QList<QStringList>> ElencoMatriciUtente(const QString &cartellaMatrici,
                                                      const FiltroMatrici &filtro, QString *motivo = nullptr);

// The user index of the matrices folder.
QString indiceMatriciUtente(const QString &cartellaMatrici);

// Why the user index at `indice` could not be read, in Italian: missing (no matrix was added
// yet), not a file, not open to the user, or past any index's size.
QString motivoIndiceNonLetto(const QString &indice);

// Marks the first user record with this identifier deleted and deletes its matrix file; each
// step goes on whatever the one before met. The compaction then drops the record.
void EliminaMatriceUtente(const QString &cartellaMatrici, int32_t id);
