#include "print/document/VPStampanti.h"

#include <QPrinterInfo>

QStringList VPStampantiInstallate()
{
    return QPrinterInfo::availablePrinterNames();
}
