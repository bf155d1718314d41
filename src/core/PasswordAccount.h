#pragma once

#include <QString>

// The download service's password (gPassword), which lives only in the desktop keyring: never in the
// settings, nor in any other file. The keyring is never waited for: it is asked one question at a
// time, and each answer is taken as it comes, however long the keyring takes to give it (it may be
// asking the user something of its own meanwhile).

// Asks the keyring for it as the settings are loaded, where there is an update account (gUsername):
// until the keyring answers, and where it gives none, the password is empty. Its answer is used as it
// comes, unless the user confirmed another one meanwhile.
void LeggiPasswordAccount();
// The password the user confirmed (Configurazione's OK, the account window's "Avanti >>"), where the
// window showed mostrata: where it is neither that one nor the one in use, it takes its place and
// goes to the keyring at once, after the question on its way if there is one, so that nothing typed
// waits for the program's end. One that no keyring takes stays in use for the run, and the user is
// told why it is not kept and that it is to be typed again at the next start, as the keyring's answer
// comes. A keyring that refused one (or whose question the user cancelled) is asked nothing more in the
// run.
void ConfermaPasswordAccount(const QString &password, const QString &mostrata);
// Hands it to the keyring as the settings are saved, where it changed since the keyring last took it;
// a refusal is not told, and a keyring that refused before is not asked again. A keyring that did not
// answer at the start keeps its entry.
void SalvaPasswordAccount();
