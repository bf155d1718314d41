#pragma once

#include <QString>

#include <optional>

// The desktop keyring, where secrets live instead of the settings. The program installs one at
// start, which answers for the desktop's keyring, or refuses where the desktop offers none; with
// none installed nothing is kept either. A secret not kept is asked for when needed.
class Portachiavi
{
public:
    virtual ~Portachiavi() = default;

    // The secret stored under servizio/voce; empty when the keyring does not answer or
    // holds none.
    virtual std::optional<QString> leggi(const QString &servizio, const QString &voce) = 0;
    // True when the keyring stored it; an empty secret removes the entry.
    virtual bool scrivi(const QString &servizio, const QString &voce, const QString &segreto) = 0;
    // Why the last call failed, in Italian, as the end of a sentence ("il portachiavi ... ."); empty
    // where the keyring gives no reason.
    virtual QString motivoRifiuto() const { return {}; }

    // The installed keyring, or nullptr when there is none.
    static Portachiavi *get();
    // Installs p program-wide (not owned); nullptr removes it.
    static void set(Portachiavi *p);
};
