#pragma once

#include <QString>

// The product name and the release, as the build states them.
QString nomeProdotto();
// major.minor.revision
QString versioneProgramma();
// Whether the release `versione` ("major.minor.revision", as a store of settings holds it) is later than
// this one, number by number; a text that is no release is not.
bool versionePiuRecente(const QString &versione);
