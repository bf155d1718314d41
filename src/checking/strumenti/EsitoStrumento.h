#pragma once

#include "core/EsitoSalvataggio.h"

#include <QString>

#include <cstdint>

// How a column tool's run ended. An error carries the Italian text the window shows.
struct EsitoStrumento
{
    enum class Stato { Completato, Annullato, Errore };

    Stato stato = Stato::Completato;
    QString errore;
    // Of the file written, once completed: what the user must still know of its save.
    EsitoSalvataggio salvataggio = EsitoSalvataggio::salvato();

    bool completato() const { return stato == Stato::Completato; }

    static EsitoStrumento annullato() { return {Stato::Annullato, {}}; }
    static EsitoStrumento fallito(const QString &testo) { return {Stato::Errore, testo}; }
};

// What a tool that writes a column file produced: once it completed, the records written and
// the single 10-number columns they stand for.
struct RisultatoStrumento
{
    EsitoStrumento esito;
    int32_t record = 0;
    int64_t colonneSingole = 0;
    // The file written: the destination, or the temporary file it went to for want of room.
    QString percorso = {};

    static RisultatoStrumento fallito(const QString &testo) { return {EsitoStrumento::fallito(testo)}; }
};
