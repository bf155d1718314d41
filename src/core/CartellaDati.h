#pragma once

#include <QString>

// The folder where the program keeps everything it writes: $CORVALINDO_HOME when set,
// otherwise the user's application-data folder. An installed program's own folder is read-only.
QString cartellaDati();
// Creates the data folder when missing; false when it cannot be created.
bool assicuraCartellaDati();
