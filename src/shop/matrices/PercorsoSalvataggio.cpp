/*
 * Turns the save dialog's answer into a path whose name has an extension; a cancelled dialog stays
 * empty.
 */
#include "shop/matrices/PercorsoSalvataggio.h"

#include "core/FiltriDialogo.h"
#include "core/Prompter.h"

#include <QDir>

#include <algorithm>

QString chiediPercorsoSalvataggio(const QString &cartella, const QString &nome, const QString &filtro,
                                  const QString &estensione)
{
    const QString percorso =
        Prompter::get().salvaFile(QString(), QDir(cartella).filePath(nome), filtroQt(filtro));
    return percorso.isEmpty() ? percorso : conEstensione(percorso, estensione);
}

QString conEstensione(const QString &percorso, const QString &estensione)
{
    // Only a dot after the last separator counts, so "v1.2/lista" still gets the extension. With
    // no separator, -1 + 1 starts the search at 0.
    const qsizetype separatore = std::max(percorso.lastIndexOf(u'/'), percorso.lastIndexOf(u'\\'));
    return percorso.indexOf(u'.', separatore + 1) >= 0 ? percorso : percorso + estensione;
}
