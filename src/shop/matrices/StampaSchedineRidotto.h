#pragma once

class Avanzamento;
class DialogoStampaSchedine;
class UscitaSchedine;
class clsMatrici;
class clsSistemaRid;

// Prints the slips of a developed reduced system on the default slip type, then its customer
// coupons. With a dialog the user chooses every slip, a list of them or only coupons, and the
// working record it edits is stored back into the slip type when the user prints; without one every
// slip and one coupon are printed at once in the plain style. A temporary column file that
// cannot be read, a printer that fails and a cancelled job print nothing; the first two are
// told to the user.
void StampaSchedineRidotto(const clsSistemaRid &sistema, const clsMatrici &matrici,
                           DialogoStampaSchedine *dialogo, UscitaSchedine &uscita, Avanzamento &avanzamento);
