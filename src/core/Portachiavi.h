#pragma once

#include <QString>

#include <functional>
#include <optional>

// The desktop keyring, where secrets live instead of the settings. The program installs one at
// start, which answers for the desktop's keyring, or refuses where the desktop offers none; with
// none installed nothing is kept either. A secret not kept is asked for when needed.
//
// The keyring is never waited for: a call hands the question over and returns, and the answer comes
// through the event loop of the window thread whenever the keyring gives it. The keyring may first ask
// the user something of its own (to unlock it, to create one), which is the user's to answer in their
// own time: no call is ever given up on a timer.
class Portachiavi
{
public:
    // What the keyring's answer came to.
    struct Risposta
    {
        // The keyring did what it was asked: it took the secret, removed it, or told whether it holds
        // one.
        bool riuscita = false;
        // What a read found; none where the keyring holds none, or did not answer.
        std::optional<QString> segreto;
        // Why it did not, in Italian, as the end of a sentence ("il portachiavi ... ."); empty where the
        // keyring gives no reason.
        QString motivo;
    };
    using Esito = std::function<void(const Risposta &)>;

    virtual ~Portachiavi() = default;

    // Asks for the secret stored under servizio/voce. esito is called on the window thread, as its
    // event loop turns, once the keyring answers: never before the call returns.
    virtual void leggi(const QString &servizio, const QString &voce, Esito esito) = 0;
    // Hands the secret over to be kept, as leggi does; an empty secret removes the entry.
    virtual void scrivi(const QString &servizio, const QString &voce, const QString &segreto,
                        Esito esito) = 0;

    // The installed keyring, or nullptr when there is none.
    static Portachiavi *get();
    // Installs p program-wide (not owned); nullptr removes it.
    static void set(Portachiavi *p);
};
