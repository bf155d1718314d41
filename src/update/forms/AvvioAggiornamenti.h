#pragma once

#include <QString>

// The start-up's steps that apply what the online update downloaded.

// Offers the downloaded program setup at `percorso`; false: the program never ends to let a
// setup run.
bool OffriSetupProgramma(const QString &percorso);
// Unpacks the package at `zip` into `cartella` with the unpacking window.
void ScompattaPacchetto(const QString &zip, const QString &cartella);
