/*
 * Hands QDesktopServices::openUrl to impostaApritoreUrl as the function that opens URLs.
 */
#include "core/forms/ApritoreDesktop.h"

#include "core/mkzFunzioniHTMLBrowser.h"

#include <QDesktopServices>

void installaApritoreDesktop()
{
    impostaApritoreUrl(&QDesktopServices::openUrl);
}
