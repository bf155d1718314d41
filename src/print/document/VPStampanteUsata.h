#pragma once

#include "print/document/VPRispostaStampa.h"

#include <QString>

// The printer the pages go to in place of a stored one (a print profile's, the slips'), by what the
// printing system answered, and why, where that is not the stored one or the system cannot be asked:
// the line a window shows under its printer box. The stored printer itself stays as it is.
struct VPStampanteUsata
{
    QString stampante;
    QString avviso;

    // memorizzata: the stored printer, empty where none is named (the default printer). cosa: what
    // goes there, in the words of the line ("le stampe", "le schedine"). Where the system answered:
    // the stored printer where it has it (the PDF output always), else its default printer, else the
    // PDF output. Where it did not: the stored printer, unchecked, or the PDF output where none is
    // named, the line saying why it cannot be asked.
    static VPStampanteUsata per(const QString &memorizzata, const VPRispostaStampa &sistema,
                                const QString &cosa);
};
