/*
 * Gives the options dialog spans over the program's global slip tables, copying nothing.
 */
#include "options/TipiSchedina.h"

#include "core/Globali.h"

TipiSchedina TipiSchedina::delProgramma()
{
    return {gSKTipoNome, gSKTipoMaxColonne, gSKTipoOrientamento, gImpostazioniSK};
}
