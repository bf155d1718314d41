#include "print/document/VPSceltaStampa.h"

#include <QPrinter>

#include <algorithm>

VPSceltaStampa VPSceltaStampa::daStampante(const QPrinter &stampante)
{
    VPSceltaStampa scelta;
    if (stampante.printRange() == QPrinter::PageRange)
        scelta.pagine = stampante.pageRanges();
    // Grey on every output: the printing system is told it too (VPLavoroStampa), but prints what it is
    // handed, as it printed the pages Qt's printer drew grey.
    scelta.grigi = stampante.colorMode() == QPrinter::GrayScale;
    if (stampante.outputFormat() == QPrinter::PdfFormat) {
        scelta.inverso = stampante.pageOrder() == QPrinter::LastPageFirst;
        scelta.copie = std::max(1, stampante.copyCount());
        scelta.fascicolate = stampante.collateCopies();
    }
    return scelta;
}

QList<int> VPSceltaStampa::sequenza(int totale) const
{
    QList<int> scelte;
    for (int n = 1; n <= totale; ++n)
        if ((pagine.isEmpty() || pagine.contains(n)) &&
            (insieme == Insieme::Tutte || (n % 2 == 1) == (insieme == Insieme::Dispari)))
            scelte.append(n);
    if (inverso)
        std::reverse(scelte.begin(), scelte.end());
    const int volte = std::max(1, copie);
    QList<int> tutte;
    tutte.reserve(scelte.size() * volte);
    // Each copy whole before the next, or each page's copies together.
    const int giri = fascicolate ? volte : 1, ripetute = fascicolate ? 1 : volte;
    for (int giro = 0; giro < giri; ++giro)
        for (const int n : scelte)
            tutte.insert(tutte.size(), ripetute, n);
    return tutte;
}
