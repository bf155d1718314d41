#pragma once

#include "print/document/VPDocumento.h"
#include "support/StampaQt.h"

#include <QStringList>
#include <cmath>

// The texts of a recorded document read back as table rows: the cells drawn at one height of
// a page make a row, joined by " | "; a cell left empty before or between filled ones shows as
// an empty cell, so "PARI |  | 1-2 | B" has nothing in its second column. Line breaks inside a
// cell show as "\n".
inline QStringList righeRegistrate(const VPDocumento &vp)
{
    // A cell's text is drawn 50 twips inside the cell on both sides.
    constexpr double Margine = 50;
    QStringList righe;
    for (const VPPagina &pagina : vp.pagine()) {
        QString riga;
        double altezza = -1, destra = 0;
        for (const VPElemento &e : pagina.elementi) {
            if (e.tipo != VPElemento::Testo)
                continue;
            if (std::abs(e.y - altezza) > 1) {
                if (altezza >= 0)
                    righe.append(riga);
                riga.clear();
                altezza = e.y;
                destra = vp.MarginLeft();
                if (e.x - Margine > destra + 1)
                    riga = QStringLiteral(" | ");
            } else {
                riga += e.x - Margine > destra + 1 ? QStringLiteral(" |  | ") : QStringLiteral(" | ");
            }
            riga += QString(e.testo).replace(QLatin1Char('\n'), QLatin1String("\\n"));
            destra = e.x + e.w + Margine;
        }
        if (altezza >= 0)
            righe.append(riga);
    }
    return righe;
}

// The rows after the numbers in play, where the introduction of the system report ends.
inline QStringList righeDopoIntroduzione(const VPDocumento &vp)
{
    const QStringList tutte = righeRegistrate(vp);
    for (qsizetype i = 0; i < tutte.size(); ++i) {
        if (tutte[i].contains(QLatin1String("NUMERONE: ")))
            return tutte.mid(i + 1);
    }
    return {};
}
