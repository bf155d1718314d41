#pragma once

class Avanzamento;
class DialogoStampaSchedine;
class UscitaSchedine;
class clsCruciverba;

// Prints the slips of a developed crossword or figure system on the default slip type, with its
// summary coupon. The user chooses every slip, a list of them or only summary coupons in the
// dialog, and the working record it edits is stored back into the slip type when the user prints. A
// temporary column file that cannot be read, a printer that fails and a cancelled job print
// nothing; the first two are told to the user.
void StampaSchedineCruciverba(const clsCruciverba &cruciverba, DialogoStampaSchedine &dialogo,
                              UscitaSchedine &uscita, Avanzamento &avanzamento);
