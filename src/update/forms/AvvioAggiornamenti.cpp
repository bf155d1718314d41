/*
 * Runs the setup offer and the package unpacking, each in a window that lives only for the call.
 */
#include "update/forms/AvvioAggiornamenti.h"

#include "update/forms/frmAggiornaProgramma.h"
#include "update/forms/frmUnZipDati.h"

bool OffriSetupProgramma(const QString &percorso)
{
    frmAggiornaProgramma finestra;
    finestra.RunMe(percorso);
    return false;
}

void ScompattaPacchetto(const QString &zip, const QString &cartella)
{
    frmUnZipDati finestra;
    finestra.RunMe(zip, cartella);
}
