#include "core/CartellaScrivibile.h"

#include "core/MotiviSalvataggio.h"
#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniFile.h"

#include <QDir>
#include <QFileInfo>

QString motivoCartellaNonScrivibile(const QString &cartella)
{
    QString motivo;
    const QString prova = mkzFileTemporaneoNomeIn(cartella, motivo);
    if (!prova.isEmpty())
        rimuoviTemporaneo(prova);
    return motivo;
}

bool cartellaMancante(const QString &cartella)
{
    QString parte = QDir::cleanPath(cartella);
    if (parte.isEmpty() || QFileInfo::exists(parte))
        return false;
    for (QString superiore = QFileInfo(parte).path(); superiore != parte;
         parte = superiore, superiore = QFileInfo(parte).path())
        if (QFileInfo::exists(superiore))
            return QFileInfo(superiore).isDir();
    return true;
}

QString motivoCartellaNonCreata(const QString &cartella, QString *dove)
{
    QString daCreare = QDir::cleanPath(cartella);
    while (!QFileInfo::exists(QFileInfo(daCreare).path()) && QFileInfo(daCreare).path() != daCreare)
        daCreare = QFileInfo(daCreare).path();
    if (dove)
        *dove = QFileInfo(daCreare).path();
    return QFileInfo::exists(daCreare) ? motivoNonCartella(daCreare) : motivoNonCreato(daCreare);
}
