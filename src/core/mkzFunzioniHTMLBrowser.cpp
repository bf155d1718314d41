#include "core/mkzFunzioniHTMLBrowser.h"

#include <QFileInfo>

namespace {

ApritoreUrl apritore = nullptr;

bool web(const QUrl &url)
{
    return (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QUrl urlWeb(const QString &indirizzo)
{
    const QString testo = indirizzo.trimmed();
    QUrl url(testo, QUrl::StrictMode);
    if (url.scheme().isEmpty())
        url = QUrl(QStringLiteral("https://") + testo, QUrl::StrictMode);
    return url.isValid() && web(url) ? url : QUrl();
}

bool apri(const QUrl &url)
{
    return url.isValid() && apritore && apritore(url);
}

} // namespace

void impostaApritoreUrl(ApritoreUrl a)
{
    apritore = a;
}

QUrl urlDaAprire(const QString &destinazione)
{
    const QString testo = destinazione.trimmed();
    if (testo.isEmpty())
        return QUrl();
    const QUrl url(testo, QUrl::StrictMode);
    if (url.isValid() && web(url))
        return url;
    if (url.isValid() && url.scheme() == QLatin1String("mailto") && !url.path().isEmpty())
        return url;
    const QFileInfo file(testo);
    if (file.isFile())
        return QUrl::fromLocalFile(file.absoluteFilePath());
    // A web address written without its scheme; any other name is no page.
    if (testo.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return urlWeb(testo);
    return QUrl();
}

void mkzApriDocumento(const QString &destinazione)
{
    apri(urlDaAprire(destinazione));
}

bool mkzApriBrowser(const QString &indirizzo)
{
    return apri(urlWeb(indirizzo));
}

bool mkzApriCartella(const QString &cartella)
{
    const QFileInfo info(cartella);
    return info.isDir() && apri(QUrl::fromLocalFile(info.absoluteFilePath()));
}
