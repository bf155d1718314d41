#pragma once

#include <QByteArray>
#include <QList>
#include <QPageRanges>

#include <utility>

class QPrinter;

// What a print dialog's user picked for a print besides its printer and paper: the pages (some or
// all, all or only the odd or the even ones), their order, the copies and whether each copy is
// whole before the next, and grey scale.
struct VPSceltaStampa
{
    enum class Insieme { Tutte, Dispari, Pari };

    QPageRanges pagine; // none: every page
    Insieme insieme = Insieme::Tutte;
    bool inverso = false;
    int copie = 1;
    bool fascicolate = true;
    bool grigi = false;
    // The printing system's options the dialog showed otherwise than Qt's own shows them (the pages a
    // sheet of the user's own defaults): one the user left as shown is left as the printer's own.
    QList<std::pair<QByteArray, QByteArray>> opzioniMostrate;

    // The picks a print dialog left on its printer. A printing system makes the copies of the jobs it
    // is handed, and lays out their sheets, Ordine inverso among it (VPLavoroStampa): the program
    // draws the pages in their order there, grey where picked, as Qt's printer drew them. The PDF
    // output is the program's own, which follows them all.
    static VPSceltaStampa daStampante(const QPrinter &stampante);

    // The first page picked.
    int prima() const { return pagine.isEmpty() ? 1 : pagine.firstPage(); }
    // The pages drawn, one after the other, for a document of totale pages: none where the pages
    // picked hold none of them.
    QList<int> sequenza(int totale) const;
};
