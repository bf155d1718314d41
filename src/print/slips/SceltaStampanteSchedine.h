#pragma once

#include "print/document/VPRispostaStampa.h"

#include <QString>
#include <QStringList>

#include <optional>

// The printer box of the slips window: the printers it lists, the one it shows and, where that is
// not the slip profile's own, why, in Italian.
struct SceltaStampanteSchedine
{
    QStringList elenco;
    QString scelta;
    QString avviso;
    // The record's printer (empty where it names none) that scelta stands in for, for the session:
    // where the printing system answered with another.
    std::optional<QString> alPostoDi;

    // The record's printer where the printing system has it, or where the system does not answer
    // and it is kept as stored (memorizzate: the stored slip printers); else the system's default
    // printer; else the PDF printer. The record stores memorizzata (for a record that names none,
    // the printer that stood in for the session) and the exit writes scritta (empty where it names
    // none). Where the system answers, a record that names none goes to its default printer,
    // whichever that is now; where it does not, to the one that stood in for the session, unchecked.
    static SceltaStampanteSchedine per(const QString &memorizzata, const QString &scritta,
                                       const QStringList &memorizzate, const VPRispostaStampa &sistema);
};
