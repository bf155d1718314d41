#pragma once

#include <QString>

class QPrinter;

// The printing system's answer to the job a printer hands it. Qt's printer hands its job over
// inside QPainter::end() and reports success whatever the answer, so a job the printing system
// refused would pass for printed: the answer is read back from the printing system's library,
// which keeps the last one for each thread.
class VPSistemaStampa
{
public:
    // Why the printing system did not take the job stampante has just handed it, in Italian;
    // empty when it took it (a paused queue keeps it, and that is no refusal) and for a printer
    // that hands no job to a printing system (a file output). Asked right after QPainter::end(),
    // on the same thread, before anything else there talks to the printing system.
    static QString rifiuto(const QPrinter &stampante);
};
