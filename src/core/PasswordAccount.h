#pragma once

#include <QString>

// The download service's password (gPassword), which lives only in the desktop keyring: never in the
// settings, nor in any other file.

// Reads it from the keyring as the settings are loaded, where there is an update account (gUsername);
// empty where there is none, or the keyring gives none or does not answer.
void LeggiPasswordAccount();
// The password the user confirmed (Configurazione's OK, the account window's "Avanti >>"): where it
// is not the one in use, it takes its place and goes to the keyring at once, so that nothing typed
// waits for the program's end. One that no keyring takes stays in use for the run, and the user is
// told why it is not kept and that it is to be typed again at the next start. A keyring that refused
// one (or whose question the user cancelled) is asked nothing more in the run.
void ConfermaPasswordAccount(const QString &password);
// Keeps it in the keyring as the settings are saved, where it changed since the keyring last took it;
// a refusal is not told, nothing being asked while the program closes, and a keyring that refused
// before is not asked again. A keyring that did not answer at the start keeps its entry.
void SalvaPasswordAccount();
