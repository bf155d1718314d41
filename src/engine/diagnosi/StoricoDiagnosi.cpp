/*
 * Fetches the stored draws by handing precedenti to estrazioniStoricoPrimaDi().
 */
#include "engine/diagnosi/StoricoDiagnosi.h"

#include "engine/condizioni/EstrazioniStorico.h"

std::optional<std::vector<Colonna>> storicoDiagnosi(int32_t precedenti)
{
    return estrazioniStoricoPrimaDi(precedenti);
}
