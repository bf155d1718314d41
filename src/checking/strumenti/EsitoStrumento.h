#pragma once

#include <QString>

// How a column tool's run ended. An error carries the Italian text the window shows.
struct EsitoStrumento
{
    enum class Stato { Completato, Annullato, Errore };

    Stato stato = Stato::Completato;
    QString errore;

    bool completato() const { return stato == Stato::Completato; }

    static EsitoStrumento annullato() { return {Stato::Annullato, {}}; }
    static EsitoStrumento fallito(const QString &testo) { return {Stato::Errore, testo}; }
};
