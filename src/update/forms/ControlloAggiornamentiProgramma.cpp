#include "update/forms/ControlloAggiornamentiProgramma.h"

#include "core/CartellaDati.h"
#include "core/Prompter.h"
#include "core/avvio/ServiziAvvio.h"
#include "update/ControlloAggiornamenti.h"
#include "update/ServizioDownload.h"
#include "update/clsListaFile.h"
#include "update/forms/PorteFinestre.h"
#include "update/mkzFunzioniSoap.h"

EsitoAggiornamento ControllaAggiornamentiProgramma(QWidget *genitore)
{
    const auto servizio = mkzServizioDownload();
    clsListaFile lista(cartellaDati());
    PorteFinestre porte(*servizio, cartellaDati(), genitore);
    return mkzControllaAggiornamenti(*servizio, lista, &QDateTime::currentDateTime, porte);
}

void ControllaAggiornamentiAvvio()
{
    if (mkzServizioConfigurato())
        ControllaAggiornamentiProgramma(nullptr);
}

void OmbracolinoUpdate(QWidget *genitore)
{
    const QString titolo = QStringLiteral("Ombracolino Update");
    if (!mkzInternetConnesso()) {
        Prompter::get().messaggio(
            QStringLiteral("ATTENZIONE! Il computer non è attualmente connesso ad internet.\n"
                           "Effettuare la connessione e poi eseguire nuovamente Ombracolino Update."),
            Prompter::SoloOk, Prompter::Informazione, titolo);
        return;
    }
    if (!mkzServizioConfigurato()) {
        Prompter::get().messaggio(mkzTestoServizioNonConfigurato(), Prompter::SoloOk, Prompter::Informazione,
                                  titolo);
        return;
    }
    AggiornaDaWeb([genitore] { return ControllaAggiornamentiProgramma(genitore); });
}
