#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// The slip print dialog as a slip print uses it: it edits the working slip record and, on the
// user's choice, runs the job while it is still open (frmStampaSchedine in the program, a script in
// tests).
class DialogoStampaSchedine
{
public:
    // The job, run on "Stampa" or "Cedole" once the choice is written: false where the user declined
    // its output (no file named for the PDF output) or the output failed, told to the user, and the
    // dialog stays open with its choices.
    using Lavoro = std::function<bool()>;

    virtual ~DialogoStampaSchedine() = default;
    // True once a job went ahead, on "Stampa" or "Cedole"; the three references are written before
    // it runs: StileBanco 1 or 0; Operazione 0 every slip, -1 the slips in Pagine, n > 0 n coupons.
    // TipoShow 1 makes the list number systems, anything else slips.
    virtual bool RunMe(int32_t &StileBanco, int32_t &Operazione, QString &Pagine, int32_t NumeroSchedina,
                       int32_t TipoShow, const Lavoro &lavoro) = 0;
};
