#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// What the printing system told of its printers when it was last asked.
struct VPRispostaStampa
{
    // False where nobody answered within the bound: then nothing below is known.
    bool risponde = false;
    // Where it did not answer, whether nothing is there at all: nobody listens at its address, which
    // the printing library is told at once, so that Qt's printer and print dialog may still be used,
    // with no printer but the file output. Not so for one that takes the connection and says
    // nothing, or that cannot be reached within the bound: on those they would wait.
    bool assente = false;
    // Its printers as print dialogs name them: the queue, and "queue/instance" for an instance.
    QStringList stampanti;
    // Its default printer; empty where it has none.
    QString predefinita;
    // The default printer's own paper as a QPageSize id; -1 where it has none or did not tell.
    int cartaPredefinita = -1;
    // The printers whose description (what Qt's printer reads of a printer as it takes it) came within
    // the bound, where it was asked for: the default one and those named in the question. A question
    // whose descriptions did not all come is no answer.
    QStringList descritte;
    // By printer, the options its jobs get as the printing library reads them for the printer's
    // destination: the queue's defaults, then the administrator's and the user's own (lpoptions),
    // then an instance's. lp hands them with every job, the options it is given in their place.
    QHash<QString, QList<std::pair<QByteArray, QByteArray>>> opzioni;
};
