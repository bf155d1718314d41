#pragma once

#include <QString>
#include <QStringList>

// What the printing system told of its printers when it was last asked.
struct VPRispostaStampa
{
    // False where nobody answered within the bound: then nothing below is known.
    bool risponde = false;
    // Its printers as print dialogs name them: the queue, and "queue/instance" for an instance.
    QStringList stampanti;
    // Its default printer; empty where it has none.
    QString predefinita;
    // The default printer's own paper as a QPageSize id; -1 where it has none or did not tell.
    int cartaPredefinita = -1;
};
