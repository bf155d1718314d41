/*
 * Each picker runs its dialog, tests the answer with the checks of VerificaFile and passes on only
 * a path that can serve.
 */
#include "ui/main/logica/ScegliFile.h"

#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "ui/main/logica/VerificaFile.h"

QString ScegliFileColonne(const QString &titolo, const QString &filtro)
{
    const QString percorso = Prompter::get().apriFile(titolo, gPathDefaultColonne,
                                                      filtroQt(filtro.isEmpty() ? gFiltroColonne : filtro));
    // The empty test comes first, so a cancelled dialog shows no message.
    if (percorso.isEmpty() || !percorsoUtilizzabile(motivoNonLeggibile(percorso)))
        return {};
    return percorso;
}

QString ScegliFileDestinazione(const QString &titolo)
{
    // The extension goes on before the check, so the name tested is the one returned.
    const QString percorso = conEstensioneColonne(
        Prompter::get().salvaFile(titolo, gPathDefaultColonne, filtroQt(gFiltroColonne)));
    if (percorso.isEmpty() || !percorsoUtilizzabile(motivoNonScrivibile(percorso)))
        return {};
    return percorso;
}
