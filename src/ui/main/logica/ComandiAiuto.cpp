#include "ui/main/logica/ComandiAiuto.h"

#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/avvio/ServiziAvvio.h"
#include "core/avvio/Versione.h"
#include "core/mkzFunzioniHTMLBrowser.h"

#include <QUrlQuery>

#include <utility>

ComandiAiuto::ComandiAiuto(Finestra finestra) : m_finestra(std::move(finestra)) {}

void ComandiAiuto::collega(const RegistraComando &registra)
{
    registra(QStringLiteral("mnuHelpManuale"), &ComandiAiuto::Manuale);
    registra(QStringLiteral("mnuHelpSito"), &ComandiAiuto::Sito);
    if (m_finestra.internetConnesso && m_finestra.controllaAggiornamenti)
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
    mkzApriDocumento(gSitoWeb);
}

void ComandiAiuto::AggiornamentiManuali()
{
    mkzApriDocumento(QStringLiteral("https://") + gPaginaDownload);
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
    mkzApriDocumento(urlMail().toString(QUrl::FullyEncoded));
}

void ComandiAiuto::Update()
{
    if (m_finestra.internetConnesso()) {
        AggiornaDaWeb(m_finestra.controllaAggiornamenti);
        return;
    }
    Prompter::get().messaggio(
        QStringLiteral("ATTENZIONE! Il computer non è attualmente connesso ad internet.\n"
                       "Effettuare la connessione e poi eseguire nuovamente Ombracolino Update."),
        Prompter::SoloOk, Prompter::Informazione, QStringLiteral("Ombracolino Update"));
}
