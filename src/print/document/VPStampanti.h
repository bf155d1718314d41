#pragma once

#include <QStringList>

// The names of the printers installed on this machine, as page records name them.
QStringList VPStampantiInstallate();
