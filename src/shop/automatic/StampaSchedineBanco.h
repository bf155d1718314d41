#pragma once

class Avanzamento;
class DialogoStampaSchedine;
class UscitaSchedine;
class clsBancoBase;
class clsBancoGenerati;
class clsBancoSistemi;
class clsBancoTipo1;
class clsBancoTipo2;

// The slip jobs of the automatic and bank print menus, on the default slip type. The dialog
// chooses every system, a list of them or only the customer pieces of a list; the working
// record it edits is stored back into the slip type when the user prints. A temporary column file
// that does not hold what the documents say, or a printer that fails, prints nothing and is
// told to the user; a cancelled dialog or job prints nothing.

// Slips of each system's columns, then its coupons (one a share, and the display copy).
void StampaSchedineRAuto(const clsBancoBase &banco, const clsBancoSistemi &sistemi,
                         const clsBancoGenerati &generati, const clsBancoTipo2 &tipo,
                         DialogoStampaSchedine &dialogo, UscitaSchedine &uscita, Avanzamento &avanzamento);

// One slip of each system's plays, then its share slips. Coupons of this job never print the
// numbers as figures; the slip type's own choice is left as it was however the job ends.
void StampaSchedineBanco(const clsBancoBase &banco, const clsBancoSistemi &sistemi,
                         const clsBancoGenerati &generati, const clsBancoTipo1 &tipo,
                         DialogoStampaSchedine &dialogo, UscitaSchedine &uscita, Avanzamento &avanzamento);
