#pragma once

#include "app/matrici/OpzioniGenera.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// How each matrix of the library is made ("ricette.txt" beside the plan), one matrix a line:
// its ID, how long its recipe runs, then the runs of corvalindo-matrici that make it, in order,
// separated by ';'. A run is "genera" with the search's options, which count steps and never
// seconds so that a recipe gives the same rows on any machine, or "complemento <da>":
//
//     1007  breve   genera --seme 1 --passi 4172671 --obiettivo 559
//     1119  breve   complemento 1009
//     7     storica
//
// A "breve" recipe runs in under 20 s and the tests rebuild it; a "lunga" one is rebuilt by hand. A
// "storica" matrix has no recipe: its rows come from searches nobody recorded and it is kept,
// never changed, only so that the systems saved with its ID develop the same columns.
enum class DurataRicetta { Breve, Lunga, Storica };

struct EsecuzioneRicetta
{
    int32_t complementoDi = 0; // the source of a "complemento" run; 0 for a search
    OpzioniGenera opzioni;
};

struct RicettaMatrice
{
    int32_t id = 0;
    DurataRicetta durata = DurataRicetta::Breve;
    std::vector<EsecuzioneRicetta> esecuzioni;
};

struct RicetteLette
{
    std::vector<RicettaMatrice> ricette;
    QString errore; // names the line and what is wrong with it; empty when every line is good
};

RicetteLette leggiRicette(const QByteArray &testo);
// The recipes beside the plan at `percorsoPiano`.
RicetteLette leggiRicetteDelPiano(const QString &percorsoPiano);
