#pragma once

#include "print/document/VPRispostaStampa.h"

#include <QString>
#include <QStringList>

// The printer box of the slips window: the printers it lists, the one it shows and, where that is
// not the slip profile's own, why, in Italian.
struct SceltaStampanteSchedine
{
    QStringList elenco;
    QString scelta;
    QString avviso;

    // The profile's printer (profilo) where the printing system has it, or where the system does not
    // answer and it is kept as stored (memorizzate: the stored slip printers); else the system's
    // default printer; else the PDF printer.
    static SceltaStampanteSchedine per(const QString &profilo, const QStringList &memorizzate,
                                       const VPRispostaStampa &sistema);
};
