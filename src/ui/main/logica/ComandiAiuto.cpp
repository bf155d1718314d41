/*
 * Carries out the help menu's commands: opening the guide, web pages and a prepared mail, and
 * starting the update check. collega ties each menu id to its action, leaving out those whose
 * window callbacks were not supplied. Pages and mail go to the desktop through mkzApriDocumento,
 * and a failure there is reported in a message.
 */
#include "ui/main/logica/ComandiAiuto.h"

#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/avvio/ServiziAvvio.h"
#include "core/avvio/Versione.h"
#include "core/mkzFunzioniHTMLBrowser.h"

#include <QUrlQuery>

#include <utility>

namespace {

// The message repeats the address, so the user can still open the page by hand.
void apriPagina(const QString &indirizzo)
{
    if (!mkzApriDocumento(indirizzo))
        Prompter::get().messaggio(
            QStringLiteral("Impossibile avviare il browser web per aprire la pagina:\n") + indirizzo,
            Prompter::SoloOk, Prompter::Critico, nomeProdotto());
}

} // namespace

ComandiAiuto::ComandiAiuto(Finestra finestra) : m_finestra(std::move(finestra)) {}

void ComandiAiuto::collega(const RegistraComando &registra)
{
    registra(QStringLiteral("mnuHelpManuale"), &ComandiAiuto::Manuale);
    registra(QStringLiteral("mnuHelpSito"), &ComandiAiuto::Sito);
    // Update() calls all three without testing them, and calling an empty std::function throws, so
    // the command exists only when the three are set. Its handler captures this, so the object
    // must outlive the registration.
    if (m_finestra.servizioNonUtilizzabile && m_finestra.internetConnesso &&
        m_finestra.controllaAggiornamenti)
        registra(QStringLiteral("mnuHelpUpdate"), [this] { Update(); });
    registra(QStringLiteral("mnuHelpAggiornamenti"), &ComandiAiuto::AggiornamentiManuali);
    registra(QStringLiteral("mnuHelpMail"), &ComandiAiuto::Mail);
    if (m_finestra.informazioni)
        registra(QStringLiteral("mnuHelpAbout"), m_finestra.informazioni);
}

void ComandiAiuto::Manuale()
{
    mkzApriGuida(0);
}

void ComandiAiuto::Sito()
{
    apriPagina(gSitoWeb);
}

void ComandiAiuto::AggiornamentiManuali()
{
    // gPaginaDownload must carry no scheme, since it is added here; gSitoWeb is passed on as it
    // stands.
    apriPagina(QStringLiteral("https://") + gPaginaDownload);
}

QUrl ComandiAiuto::urlMail()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(gMailContatti);
    QUrlQuery campi;
    campi.addQueryItem(QStringLiteral("subject"), QStringLiteral("Richiesta informazioni da ") +
                                                      nomeProdotto() + QLatin1Char(' ') +
                                                      versioneProgramma());
    url.setQuery(campi);
    return url;
}

void ComandiAiuto::Mail()
{
    // Full encoding turns the subject's spaces into %20, so the link reaches the mail program as
    // one unbroken address.
    if (!mkzApriDocumento(urlMail().toString(QUrl::FullyEncoded)))
        Prompter::get().messaggio(QStringLiteral("Impossibile avviare il programma di posta elettronica.\n\n"
                                                 "L'indirizzo a cui scrivere è ") +
                                      gMailContatti + QLatin1Char('.'),
                                  Prompter::SoloOk, Prompter::Critico, nomeProdotto());
}

// Checks run from the most basic obstacle down: a service that cannot be used, then a missing
// connection. Each ends with its own message, and only past both does the check start.
void ComandiAiuto::Update()
{
    const QString titolo = QStringLiteral("Ombracolino Update");
    // Without an address there is nothing to connect to: the connection is not the fault.
    if (const QString motivo = m_finestra.servizioNonUtilizzabile(); !motivo.isEmpty()) {
        Prompter::get().messaggio(motivo, Prompter::SoloOk, Prompter::Informazione, titolo);
        return;
    }
    if (m_finestra.internetConnesso()) {
        // The check is handed over as a function, not called here: AggiornaDaWeb receives the
        // means to run it.
        AggiornaDaWeb(m_finestra.controllaAggiornamenti);
        return;
    }
    Prompter::get().messaggio(
        QStringLiteral("ATTENZIONE! Il computer non è attualmente connesso ad internet.\n"
                       "Effettuare la connessione e poi eseguire nuovamente Ombracolino Update."),
        Prompter::SoloOk, Prompter::Informazione, titolo);
}
