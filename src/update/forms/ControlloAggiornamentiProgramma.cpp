/*
 * Joins the update check to the configured service, the data folder, the system clock and the real
 * windows.
 */
#include "update/forms/ControlloAggiornamentiProgramma.h"

#include "core/CartellaDati.h"
#include "update/ControlloAggiornamenti.h"
#include "update/ServizioDownload.h"
#include "update/clsListaFile.h"
#include "update/forms/PorteFinestre.h"
#include "update/mkzFunzioniSoap.h"

EsitoAggiornamento ControllaAggiornamentiProgramma(QWidget *genitore)
{
    const auto servizio = mkzServizioDownload();
    if (!servizio->configurato())
        return {};
    clsListaFile lista(cartellaDati());
    // Keeps a reference to the service, which is declared earlier and so outlives it.
    PorteFinestre porte(*servizio, cartellaDati(), genitore);
    return mkzControllaAggiornamenti(*servizio, lista, &QDateTime::currentDateTime, porte);
}

void ControllaAggiornamentiAvvio()
{
    ControllaAggiornamentiProgramma(nullptr);
}
