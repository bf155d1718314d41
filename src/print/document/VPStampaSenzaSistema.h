#pragma once

#include "print/document/VPRispostaStampa.h"

#include <QString>

class QPrinter;

// Where a job for a printer goes while the printing system cannot be asked (nobody there, hung or
// silent): to the PDF output, the one place the program can print then, Qt's printer and print
// dialog waiting on such a system or finding no printer. Only the job goes there: the printer it was
// for stays the document's and the settings' own, for when the system answers again.
class VPStampaSenzaSistema
{
public:
    // By the system's last answer: a job for any printer but the PDF output goes to the file while
    // the system did not answer. An empty name stands for the default printer.
    static bool suFile(const QString &stampante, const VPRispostaStampa &sistema);
    // The same once the system is asked, within its bound, for what Qt's printer will read of the
    // printer (VPInterrogazioneStampa::interrogaPerQt()); the PDF output asks nothing.
    static bool suFile(const QString &stampante);
    // Whether Qt's printer, given voluta, a printer of the system's answer, did not take it: it is on
    // its file output or on another printer. The system answered the program, then not Qt's own
    // lookups, and Qt fell back without a word.
    static bool nonPresaDaQt(const QPrinter &stampante, const QString &voluta,
                             const VPRispostaStampa &sistema);

    // Tells the user, once for the job, why it goes to the file: why the system cannot be asked,
    // ended by conseguenza (": le schedine vanno su file PDF."). The file is asked for after it.
    static void avvisa(const QString &conseguenza);
};
