#pragma once

#include "core/Colonna.h"
#include "core/EsitoSalvataggio.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The column saves of the shop tools: the columns a generation or development left in its
// temporary file, one system (or sub-system) after the other, copied into column files, either
// one file per system or one file for all, each with its own trailer.

// A run of records of one system whose columns all have the same count of numbers.
struct TrattoColonne
{
    int32_t record = 0;
    int numeri = 10;
};

struct GruppoColonne
{
    std::vector<TrattoColonne> tratti;
    // The forecast of the system's own file; without one, the union of its columns.
    std::optional<Colonna> pronostico;
};

struct PianoColonne
{
    std::vector<GruppoColonne> gruppi;
    // The forecast of the single file; without one, the union of every column written.
    std::optional<Colonna> pronosticoUnico;
    uint8_t vinciCon = 0;
    uint8_t volte = 0;
    uint8_t numerone = 0;
};

// The records the plan's temporary file holds, every system's after the other.
int64_t recordPianoColonne(const PianoColonne &piano);

// The single 10-number columns one column of that many numbers stands for (a column of 10 or
// fewer counts as one).
int64_t colonneSingoleDi(int numeri);

// The file of system k: "_k" goes before the extension, or at the end of a name without one.
QString percorsoColonneSistema(const QString &percorso, int32_t k);

// Both fail when the temporary file is missing or its length is not the plan's, when a file's
// single count does not fit its trailer, or when a file cannot be written: nothing is then
// written, but for salvaColonneSistemi, which keeps the files of the systems before a failing
// one: its reason names the file that failed with why, then the files saved and their warning. A
// file is replaced only once it is whole.
EsitoSalvataggio salvaColonneSistemi(const PianoColonne &piano, const QString &fileTemporaneo,
                                     const QString &percorso);
EsitoSalvataggio salvaColonneUnico(const PianoColonne &piano, const QString &fileTemporaneo,
                                   const QString &percorso);

// Tells the user what became of the columns' save: a failure as "Impossibile salvare le
// colonne!" (critical, "ERRORE!") with the reason two lines below, or the save's warning.
void mostraSalvataggioColonne(const EsitoSalvataggio &esito);
