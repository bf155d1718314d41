#pragma once

#include <QString>

#include <chrono>
#include <optional>

class QPrinter;

// The job a printer hands the printing system, followed to the system's own answer. Qt's printer
// makes the job and then hands it its document, inside QPainter::end(), and tells nothing of either:
// a job whose document never came stays in the queue, empty, and prints nothing, while the library
// may even report success. The printer's newest job is noted before the painting ends, so that the
// job made by the print is told from every other.
class VPLavoroSeguito
{
public:
    // Notes, within the bound of the program's questions (VPInterrogazioneStampa::limiteDomande()), the
    // newest of this user's jobs on the printer stampante prints on; nothing for a printer that hands
    // no job to a printing system (a file output).
    explicit VPLavoroSeguito(const QPrinter &stampante);

    // Right after QPainter::end(), on the same thread: empty where the printing system took the job
    // with its document, else why not, in Italian, naming the printer (VPSistemaStampa::rifiuto()
    // where the print made no job). A job of the print's that has no document is cancelled where the
    // system answers, and the text says so, or that it is still in the queue. consegna: how long
    // QPainter::end() took.
    QString esito(const QPrinter &stampante, std::chrono::milliseconds consegna) const;

private:
    // The newest job's number (0: none); none where the system was not asked or did not answer.
    std::optional<int> m_ultimo;
};
