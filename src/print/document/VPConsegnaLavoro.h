#pragma once

#include "print/document/VPLavoroStampa.h"

#include <QString>

#include <chrono>

class Avanzamento;

// Hands a print's document, a PDF file, to the printing system as a job of the program's own, known
// by the number the system gave it: that job alone is followed, told and cancelled, whatever else is
// in the queue. The job's creation and its document go on a thread of their own, the calling thread
// waiting with its events let through (the windows repaint, the wait cursor on; the user's clicks and
// keys once the progress window shows) and telling avanzamento, where given, how much of the document
// the system has taken; its cancel stops the hand-over at any moment and cancels the job by its number.
// The system is judged by what it does: it is alive while it takes the document (the connection
// drains) or answers a question about the job on a connection of its own, asked as the document's
// connection falls silent; the hand-over then waits for the document's answer as long as the printing
// library would. Only a system that does neither within the bound every question has
// (VPInterrogazioneStampa::limiteDomande()) is told as not answering, and a job whose whole document the
// system has is never cancelled for slowness.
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
