/*
 * Turns the save dialog's answer into the path to write, adding the extension before the overwrite
 * question so that the question concerns the final name.
 */
#include "print/document/VPFilePdf.h"

#include "core/Prompter.h"
#include "core/mkzFunzioniGeneriche.h"

#include <QFileInfo>

QString VPChiediFilePdf(const QString &titolo, const QString &proposto)
{
    QString percorso = Prompter::get().salvaFile(titolo, proposto, QStringLiteral("File PDF (*.pdf)"));
    if (percorso.isEmpty())
        return {};
    if (QFileInfo(percorso).suffix().isEmpty())
        percorso += QStringLiteral(".pdf");
    return mkzConfermaSovrascrittura(percorso) == 1 ? percorso : QString();
}
