/*
 * Maps a registered name to a new control whose parent is genitore.
 */
#include "punti/FabbricaControlli.h"

#include "punti/MkzPunti.h"

QWidget *FabbricaControlli::crea(const QString &nome, QWidget *genitore)
{
    if (nome.compare(kNomeMkzPunti, Qt::CaseInsensitive) == 0)
        return new MkzPunti(genitore);
    return nullptr;
}
