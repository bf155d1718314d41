#include "print/document/VPSceltaStampa.h"

#include <QPrintEngine>
#include <QPrinter>

#include <algorithm>

VPSceltaStampa VPSceltaStampa::daStampante(const QPrinter &stampante)
{
    VPSceltaStampa scelta;
    if (stampante.printRange() == QPrinter::PageRange)
        scelta.pagine = stampante.pageRanges();
    if (stampante.outputFormat() == QPrinter::PdfFormat) {
        scelta.inverso = stampante.pageOrder() == QPrinter::LastPageFirst;
        scelta.copie = std::max(1, stampante.copyCount());
        scelta.fascicolate = stampante.collateCopies();
        scelta.grigi = stampante.colorMode() == QPrinter::GrayScale;
    }
    return scelta;
}

void VPSceltaStampa::ordineAlSistema(QPrinter &stampante)
{
#ifdef CV_CUPS
    if (stampante.outputFormat() != QPrinter::NativeFormat)
        return;
    // Qt's printer hands its job the printing system's options its print dialog set (pages a sheet,
    // for one), kept under this key of its print engine's, but not the page order, which it leaves
    // to the program.
    constexpr auto OpzioniSistema = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    QPrintEngine &motore = *stampante.printEngine();
    QStringList opzioni = motore.property(OpzioniSistema).toStringList();
    static const QString Ordine = QStringLiteral("outputorder");
    for (qsizetype i = 0; i + 1 < opzioni.size();)
        if (opzioni[i] == Ordine)
            opzioni.remove(i, 2);
        else
            i += 2;
    if (stampante.pageOrder() == QPrinter::LastPageFirst)
        opzioni << Ordine << QStringLiteral("reverse");
    motore.setProperty(OpzioniSistema, opzioni);
#else
    // Elsewhere the platform's print system takes the order from the printer.
    Q_UNUSED(stampante);
#endif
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
