/*
 * Registers one process-wide object as Qt's handler for a fixed list of URL schemes, and records
 * each URL handed to it instead of opening it.
 */
#include "ApritoreSigillato.h"

#include <QDesktopServices>

namespace {

// Every kind of address the program opens.
const char *const schemi[] = {"file", "http", "https", "mailto"};

ApritoreSigillato *sigillo = nullptr;

} // namespace

void ApritoreSigillato::installa()
{
    if (sigillo)
        return;
    sigillo = new ApritoreSigillato;
    sigillo->rimetti();
}

ApritoreSigillato *ApritoreSigillato::attivo()
{
    return sigillo;
}

void ApritoreSigillato::togli()
{
    for (const char *schema : schemi)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
}

void ApritoreSigillato::rimetti()
{
    // Qt calls the handler by its name, so apri must stay a slot taking one QUrl.
    for (const char *schema : schemi)
        QDesktopServices::setUrlHandler(QString::fromLatin1(schema), this, "apri");
}

void ApritoreSigillato::apri(const QUrl &url)
{
    m_consegnati << url;
}
