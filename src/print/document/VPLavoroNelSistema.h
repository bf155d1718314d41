#pragma once

// A job of the program's, known by the number the printing system gave it, asked about and cancelled on
// connections of their own, where the printing system is CUPS.
#ifdef CV_CUPS

#include <QByteArray>
#include <QDeadlineTimer>

#include <chrono>
#include <optional>

// What the printing system says of a job.
struct VPStatoLavoro
{
    int stato = 0;     // its IPP state: 3 pending, 4 held, 5 processing, 7 cancelled, 9 completed...
    int documenti = 0; // the documents it holds whole

    // Whether the system has the job's document: it holds it, or it prints or has printed the job.
    bool conDocumento() const;
};

// What the system says of job numero, asked on a connection of its own within limite; none where it
// did not answer in time. The calling thread asks the user no password from then on.
std::optional<VPStatoLavoro> VPChiediLavoro(int numero, std::chrono::milliseconds limite);

// Cancels job numero of coda on a connection of its own, asking again until the system answers or
// scadenza passes: a scheduler that is stopped refuses every connection at once, and may be back a
// moment later. True where the system cancelled it.
bool VPAnnullaLavoro(const QByteArray &coda, int numero, QDeadlineTimer scadenza);

#endif
