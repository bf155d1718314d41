/*
 * Shows the one notice the matrix tools share when there is no matrix.
 */
#include "shop/matrices/forms/AvvisoMatrici.h"

#include "core/Prompter.h"

void avvisoNessunaMatrice()
{
    Prompter::get().messaggio(QStringLiteral("Nessuna matrice disponibile!"), Prompter::SoloOk,
                              Prompter::Informazione, QStringLiteral("ATTENZIONE!"));
}
