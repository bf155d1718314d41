/*
 * Fingerprints the pages picked by number when the object is built, then tells whether a document
 * laid out again still reads the same on each of them.
 */
#include "print/document/VPPagineViste.h"

#include "print/document/VPDocumento.h"
#include "print/document/VPSceltaStampa.h"

VPPagineViste::VPPagineViste(const VPDocumento &documento, const VPSceltaStampa &scelta)
{
    // With no page numbers picked the list stays empty, and come() then answers true for any
    // layout.
    if (scelta.pagine.isEmpty())
        return;
    // Going through the document's pages drops picked numbers past its end: with 2 and 9 picked in
    // a document of 5 pages, only page 2 is recorded.
    for (int n = 1; n <= documento.PageCount(); ++n)
        if (scelta.pagine.contains(n))
            m_impronte.append({n, documento.improntaPagina(n)});
}

bool VPPagineViste::come(const VPDocumento &documento) const
{
    // The page count is tested first, so that no fingerprint is asked for a page the new layout
    // lacks.
    for (const auto &[pagina, impronta] : m_impronte)
        if (pagina > documento.PageCount() || documento.improntaPagina(pagina) != impronta)
            return false;
    return true;
}

QString VPPagineViste::altrePagine(const QString &dove, int pagine)
{
    const QString impaginato =
        pagine == 1
            ? QStringLiteral("%1 il documento è impaginato in una pagina che non è quella dell'anteprima")
                  .arg(dove)
            : QStringLiteral("%1 il documento è impaginato in %2 pagine che non sono quelle dell'anteprima")
                  .arg(dove, QString::number(pagine));
    return impaginato +
           QStringLiteral(": le pagine scelte non sarebbero quelle viste. Per sceglierne alcune, "
                          "impostare stampante e carta con Imposta stampante: l'anteprima mostrerà "
                          "le pagine come saranno stampate.");
}
