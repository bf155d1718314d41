#pragma once

#include <QString>

// The folder where the program keeps everything it writes: $CORVALINDO_HOME when set,
// otherwise the user's application-data folder. An installed program's own folder is read-only.
QString cartellaDati();
// Creates the data folder when missing; false when it cannot be created.
bool assicuraCartellaDati();

// The system's temporary location ($TMPDIR, or /tmp).
QString cartellaTemporaneaDiSistema();
// A folder of this run's own in the system's temporary location, which only its owner may enter:
// the place of the temporary files when the data folder cannot take them. Made at the first call
// and removed, with what it holds, when the program ends. Empty when it cannot be made, with
// motivo (when given) saying why in Italian.
QString cartellaTemporaneaPrivata(QString *motivo = nullptr);
