#pragma once

#include "checking/strumenti/EsitoStrumento.h"
#include "core/Colonna.h"

#include <QString>

#include <cstdint>

class AvanzamentoStrumento;

// Adding fixed numbers writes every column of a file with the chosen numbers added.
namespace AggiuntaFisse {

// The window's rows: the numbers added, the source's single columns as stored and its
// records, then the records done and the single columns of those written.
enum Riga {
    FisseDaAggiungere = 0,
    ColonneOrigine = 1,
    GruppiOrigine = 2,
    GruppiElaborati = 3,
    ColonneFinali = 4
};

RisultatoStrumento esegui(const QString &origine, const QString &destinazione, Colonna fisse,
                          AvanzamentoStrumento &avanzamento);

} // namespace AggiuntaFisse
