/*
 * Gives esegui the spy-number analysis and the viewer step, both working on one result that lives
 * until RunMe returns.
 */
#include "archive/forms/frmArchivioCreaSpia.h"

#include "archive/forms/frmArchivioVideo.h"

void frmArchivioCreaSpia::RunMe(const ParametriSpia &parametri)
{
    RisultatoSpia risultato;
    esegui([&] { return AnalisiSpia(parametri, *this, risultato); },
           [&] {
               frmArchivioVideo video(parentWidget());
               video.RunMeSpia(risultato);
           });
}
