#pragma once

#include <QString>

#include <cstdint>

// The slip print dialog as a slip print uses it: it edits the working slip record and returns
// the choice (frmStampaSchedine in the program, a script in tests).
class DialogoStampaSchedine
{
public:
    virtual ~DialogoStampaSchedine() = default;
    // True on "Stampa" or "Cedole", and only then are the three references written:
    // StileBanco 1 or 0; Operazione 0 every slip, -1 the slips in Pagine, n > 0 n coupons.
    // TipoShow 1 makes the list number systems, anything else slips.
    virtual bool RunMe(int32_t &StileBanco, int32_t &Operazione, QString &Pagine, int32_t NumeroSchedina,
                       int32_t TipoShow) = 0;
};
