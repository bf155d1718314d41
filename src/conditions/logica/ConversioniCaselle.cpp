/*
 * Converts bounds between stored integers and the text of their number boxes.
 */
#include "conditions/logica/ConversioniCaselle.h"

#include "engine/setup/ValoreCasella.h"

QString testoCasella(int32_t valore)
{
    return valore == 0 ? QString() : QString::number(valore);
}

QString testoCasellaDistanze(int32_t valore)
{
    return valore >= 1 ? QString::number(valore) : QString();
}

int32_t valoreCasella(const QString &testo, int32_t precedente)
{
    // The fallback is used when interoCasella returns no value.
    return interoCasella(testo).value_or(precedente);
}
