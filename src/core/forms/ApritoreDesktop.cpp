#include "core/forms/ApritoreDesktop.h"

#include "core/CartellaDati.h"
#include "core/mkzFunzioniHTMLBrowser.h"

#include <QDesktopServices>

void installaApritoreDesktop()
{
    impostaApritoreUrl(
        [](const QUrl &url) { return QDesktopServices::openUrl(urlPerDesktop(url, cartellaDati())); });
}
