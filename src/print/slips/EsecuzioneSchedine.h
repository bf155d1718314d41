#pragma once

#include <QString>

#include <functional>

class Avanzamento;
class LavoroSchedine;
class UscitaSchedine;
struct ImpostazioniVPSK;

// Tells the user that the slips could not be printed: "Impossibile stampare le schedine!",
// then the reason two lines below when there is one; critical icon, title "Errore!".
void segnalaErroreSchedine(const QString &motivo = QString());

// Runs one slip job on a new document: begins it with the record, lets disegna draw its pages
// (telling avanzamento how far it got) and ends it, which prints it. disegna returning false
// (the user cancelled) drops the job; a failure drops it and is told to the user once the
// job's progress window has gone. False where the output was declined (the job draws nothing) or
// failed: the slips may go again, to another printer or file.
bool eseguiLavoroSchedine(UscitaSchedine &uscita, const ImpostazioniVPSK &record, const QString &nomeLavoro,
                          Avanzamento &avanzamento, const std::function<bool(LavoroSchedine &)> &disegna);
