#include "core/CartellaScrivibile.h"

#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniFile.h"

QString motivoCartellaNonScrivibile(const QString &cartella)
{
    QString motivo;
    const QString prova = mkzFileTemporaneoNomeIn(cartella, motivo);
    if (!prova.isEmpty())
        rimuoviTemporaneo(prova);
    return motivo;
}
