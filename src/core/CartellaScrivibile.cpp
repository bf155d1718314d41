#include "core/CartellaScrivibile.h"

#include "core/mkzFunzioniFile.h"

#include <QFile>

QString motivoCartellaNonScrivibile(const QString &cartella)
{
    QString motivo;
    const QString prova = mkzFileTemporaneoNomeIn(cartella, motivo);
    if (!prova.isEmpty())
        QFile::remove(prova);
    return motivo;
}
