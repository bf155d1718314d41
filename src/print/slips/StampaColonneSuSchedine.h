#pragma once

#include <QString>

class Avanzamento;
class DialogoStampaSchedine;
class UscitaSchedine;

// Prints the columns of a column file onto play slips of the default slip type, one slip after
// the other, each with its marks and a caption carrying its price, then the summary coupons the
// choice asks for. nomeSistema is printed on the slips; empty, the file's own name is. The
// dialog edits the working record, which is stored back into the slip type when the user chooses
// to print, and the job runs from the dialog. A file that cannot be read or does not hold
// together, a printer that fails and a cancelled job print nothing; the first two are told to
// the user.
void StampaColonneSuSchedine(const QString &NomeFile, const QString &nomeSistema,
                             DialogoStampaSchedine &dialogo, UscitaSchedine &uscita,
                             Avanzamento &avanzamento);
