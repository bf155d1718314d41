#pragma once

#include "print/document/VPLavoroStampa.h"

#include <QString>

#include <chrono>

class Avanzamento;

// Hands a print's document, a PDF file, to the printing system as a job of the program's own, known
// by the number the system gave it: that job alone is followed, told and cancelled, whatever else is
// in the queue. The job's creation and its document go on a thread of their own, the calling thread
// waiting with its events let through (the windows repaint, the wait cursor on) and telling the
// progress to avanzamento, where given, whose cancel stops the hand-over and cancels the job. Each
// step is bounded as every question to the system is (VPInterrogazioneStampa::limiteDomande()): a
// system that stops answering in the middle is told once the bound has passed with nothing come.
class VPConsegnaLavoro
{
public:
    // After the program gave a job up, it waits this long for the system to tell the job's number,
    // which it cancels then: no job the program gave up is left waiting, empty, once the system is back.
    static constexpr std::chrono::minutes AttesaDopoLaRinuncia{10};

    // Why a print's pages could not be drawn to the file handed over.
    static QString fileNonScritto()
    {
        return QStringLiteral("Impossibile scrivere il documento da stampare in un file temporaneo.");
    }

    // Empty where the system took the job with its whole document, or where the user cancelled it and
    // the job went; else why not, in Italian, naming the printer, and what became of the job.
    static QString consegna(const QString &filePdf, const VPLavoroStampa &lavoro,
                            Avanzamento *avanzamento = nullptr);
};
