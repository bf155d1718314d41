#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

class ChiaveRegistro;

// One stored setting: its value name, the variable that holds it in memory, its stored form
// and its default. Loading and saving walk the same lists, so a name, a type or a default is
// written once.
struct VoceImpostazione
{
    struct Numero
    {
        int32_t *variabile;
        int32_t predefinito;
    };
    // Stored as -1 or 0; any value but 0 reads as true.
    struct Flag
    {
        bool *variabile;
        bool predefinito;
    };
    struct Testo
    {
        QString *variabile;
        QString predefinito;
        // A folder the user may pick, predefinito the data folder's own: that one is stored empty, which
        // stands for it whatever the data folder is.
        bool cartella = false;
    };
    // A price kept in memory in currency units and stored in whole hundredths.
    struct Centesimi
    {
        float *variabile;
        int32_t predefinito;
    };

    // The release that writes the store, which the program never loads: written where the store holds
    // none, or an earlier release's; a later release's stays, so that the store still tells that the
    // latest release that wrote it was that one, not this earlier one.
    struct Marca
    {
        QString valore;
    };

    // A value as the store keeps it: a 32-bit number or a text.
    using Forma = std::variant<int32_t, QString>;

    QString nome;
    std::variant<Numero, Flag, Testo, Centesimi, Marca> legame;

    // Missing or unreadable values take the default.
    void carica(const ChiaveRegistro &chiave) const;
    // The value as the store holds it; none when it is missing or the load cannot read it.
    std::optional<Forma> letta(const ChiaveRegistro &chiave) const;
    // The variable's value as the store keeps it; none for a price beyond the stored range, which
    // is not written (the old one stays).
    std::optional<Forma> forma() const;
    static void scrivi(ChiaveRegistro &chiave, const QString &nome, const Forma &forma);
    // Whether what the store holds now stays, whatever this run holds: a later release's mark.
    bool restaComeMemorizzata(const ChiaveRegistro &chiave) const;
};

using VociImpostazioni = std::vector<VoceImpostazione>;

// The general values of the settings key, in their order.
VociImpostazioni vociGenerali();
// The five folders of the settings key, defaults in the data folder, and the release that writes them
// (VersioneImpostazioni), which tells their form.
VociImpostazioni vociCartelle();
// The account values of the shared key, the password apart (it lives in the keyring).
VociImpostazioni vociAccount();
// Print profile n (1..5): its page record and its six profile values. Defaults are taken
// from record 0 as it is when the list is made.
VociImpostazioni vociProfilo(int n);
// The slip record of slip type n, defaults from record 0 and from the slip-type table.
VociImpostazioni vociSchedina(int n);
