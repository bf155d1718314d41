/*
 * Turns typed addresses, file names, folders and manual topics into checked URLs and hands them to
 * the opener set by impostaApritoreUrl. Every opening ends in apri, which refuses an invalid URL
 * and fails while no opener is installed. The manual takes a longer path: percorsoManuale finds
 * it, urlManuale adds the topic, and urlPerDesktop may replace the result with a bridge page
 * written to disk. Only that path reports its failures to the user; the others return false.
 */
#include "core/mkzFunzioniHTMLBrowser.h"

#include "core/CartellaDati.h"
#include "core/Prompter.h"
#include "core/SalvaFile.h"
#include "core/avvio/Versione.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

ApritoreUrl apritore = nullptr;

bool web(const QUrl &url)
{
    // QUrl keeps schemes in lower case, so capitals in the typed one do not matter. An address
    // without a host is refused.
    return (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QUrl urlWeb(const QString &indirizzo)
{
    const QString testo = indirizzo.trimmed();
    QUrl url(testo, QUrl::StrictMode);
    // Only a missing scheme is supplied; one that is present but is not http or https is left
    // alone and refused below.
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
    // The path of a mail link holds its recipient, so a bare "mailto:" is refused.
    if (url.isValid() && url.scheme() == QLatin1String("mailto") && !url.path().isEmpty())
        return url;
    const QFileInfo file(testo);
    // Folders do not pass. A relative name is looked up from the current working folder and made
    // absolute for the opener.
    if (file.isFile())
        return QUrl::fromLocalFile(file.absoluteFilePath());
    // A web address written without its scheme; any other name is no page.
    if (testo.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return urlWeb(testo);
    return QUrl();
}

bool mkzApriDocumento(const QString &destinazione)
{
    return apri(urlDaAprire(destinazione));
}

bool mkzApriBrowser(const QString &indirizzo)
{
    // Unlike mkzApriDocumento, this never looks at the disk: a bare name is taken as a host and
    // gets https.
    return apri(urlWeb(indirizzo));
}

bool mkzApriCartella(const QString &cartella)
{
    const QFileInfo info(cartella);
    // A plain file is refused here, so this cannot be used to open a document.
    return info.isDir() && apri(QUrl::fromLocalFile(info.absoluteFilePath()));
}

QString percorsoManuale(const QString &cartellaProgramma)
{
    const QDir programma(cartellaProgramma);
    // The installed copy is tried first: for a program in /usr/bin it is
    // /usr/share/corvalindo/Corvalindo.html.
    for (const QString &candidato :
         {QStringLiteral("../share/corvalindo/Corvalindo.html"), QStringLiteral("Corvalindo.html")}) {
        const QFileInfo manuale(programma.filePath(candidato));
        // The canonical path drops the ".." and follows symbolic links, so the URL and the
        // messages show the real place.
        if (manuale.isFile())
            return manuale.canonicalFilePath();
    }
    return {};
}

QUrl urlManuale(const QString &percorso, int argomento)
{
    QUrl url = QUrl::fromLocalFile(percorso);
    // Topic 12 gives the fragment "t12". With 0 or less there is no fragment, and urlPerDesktop
    // then returns the URL as it is, writing no page.
    if (argomento > 0)
        url.setFragment(QStringLiteral("t") + QString::number(argomento));
    return url;
}

void mkzApriGuida(int argomento)
{
    const QString manuale = percorsoManuale(QCoreApplication::applicationDirPath());
    if (manuale.isEmpty()) {
        Prompter::get().messaggio(QStringLiteral("Impossibile trovare il manuale d'uso \"Corvalindo.html\": "
                                                 "reinstallare il programma."),
                                  Prompter::SoloOk, Prompter::Critico, nomeProdotto());
        return;
    }
    QString motivo;
    const QUrl pagina = urlPerDesktop(urlManuale(manuale, argomento), cartellaDati(), &motivo);
    // The manual's own URL comes from a file just found, so an invalid result here means that the
    // bridge page was not written.
    if (!pagina.isValid()) {
        Prompter::get().messaggio(
            conMotivo(QStringLiteral("Impossibile scrivere il file <%1> che apre il manuale d'uso.")
                          .arg(QDir::toNativeSeparators(paginaPonte(cartellaDati()))),
                      motivo),
            Prompter::SoloOk, Prompter::Critico, nomeProdotto());
        return;
    }
    // The page named is the one handed over: the bridge page, for a topic.
    if (!apri(pagina))
        Prompter::get().messaggio(QStringLiteral("Impossibile avviare il browser web per aprire il manuale "
                                                 "d'uso:\n") +
                                      QDir::toNativeSeparators(pagina.toLocalFile()),
                                  Prompter::SoloOk, Prompter::Critico, nomeProdotto());
}

QString paginaPonte(const QString &cartella)
{
    // One fixed name, so each use replaces the previous page and the error message in mkzApriGuida
    // names the very file that was tried.
    return QDir(cartella).filePath(QStringLiteral("Guida.html"));
}

QUrl urlPerDesktop(const QUrl &url, const QString &cartella, QString *motivo)
{
    if (!url.isLocalFile() || !url.hasFragment())
        return url;
    // Both steps are needed: the encoding takes care of blanks and quotes in the path, the
    // escaping of "&", which the encoding leaves and HTML would read as the start of an entity.
    const QString indirizzo = url.toString(QUrl::FullyEncoded).toHtmlEscaped();
    // The refresh moves on at once; the link in the body serves a browser that does not follow it.
    const QString pagina = QStringLiteral("<!DOCTYPE html>\n<html lang=\"it\"><head><meta charset=\"utf-8\">"
                                          "<meta http-equiv=\"refresh\" content=\"0; url=") +
                           indirizzo +
                           QStringLiteral("\"><title>Manuale d'uso</title></head>\n<body><p><a href=\"") +
                           indirizzo + QStringLiteral("\">Manuale d'uso</a></p></body></html>\n");
    const QString ponte = paginaPonte(cartella);
    // The page is written again at every use: what a power cut could undo needs no warning.
    const EsitoSalvataggio esito = salvaFileIntero(ponte, pagina.toUtf8());
    if (!esito) {
        if (motivo)
            *motivo = esito.motivo();
        return QUrl();
    }
    // This URL has no fragment, so the desktop has nothing to drop; the topic travels inside the
    // page.
    return QUrl::fromLocalFile(ponte);
}
