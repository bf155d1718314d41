#pragma once

#include <QByteArray>

#include <functional>

// What a child process handed back.
struct EsitoFiglio
{
    enum Stato {
        Riuscito,
        NonPossibile, // the machine cannot do what the child needs
        Fallito,      // the child did not end normally (it was killed, or threw)
    };
    Stato stato = Fallito;
    QByteArray dati;
};

// Runs `prova` in a child process, so that nothing it changes in the process (its user, its
// mounts, its limits) reaches the other tests, and hands back what it returned.
EsitoFiglio inProcessoFiglio(const std::function<QByteArray()> &prova);

// Ends the child at once as one the machine cannot run.
[[noreturn]] void figlioNonPossibile();
