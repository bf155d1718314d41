/*
 * Gives esegui two steps that share one local result: the combination analysis fills it, and the
 * viewer then shows it.
 */
#include "archive/forms/frmArchivioCreaAnalisi.h"

#include "archive/forms/frmArchivioVideo.h"

void frmArchivioCreaAnalisi::RunMe(const ParametriAnalisi &parametri)
{
    RisultatoAnalisi risultato;
    esegui([&] { return AnalisiCombinazioni(parametri, *this, risultato); },
           [&] {
               frmArchivioVideo video(parentWidget());
               video.RunMeAnalisi(risultato);
           });
}
