#pragma once

#include <QString>

// The product name and the release, as the build states them.
QString nomeProdotto();
// major.minor.revision
QString versioneProgramma();
