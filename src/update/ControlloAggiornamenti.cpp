/*
 * Runs one update check on a single shared list: the SOAP calls fill it, ControllaNuovi narrows
 * it, and the choice, account and download windows then work on it through the ports. The outcome
 * becomes 1 once the service has answered and 2 once new items are found, whatever the user then
 * does. The waiting pointer goes off before the first window opens.
 */
#include "update/ControlloAggiornamenti.h"

#include "core/Globali.h"
#include "core/Prompter.h"
#include "update/PorteAggiornamento.h"
#include "update/ServizioDownload.h"
#include "update/clsListaFile.h"
#include "update/mkzFunzioniSoap.h"

namespace {

const QString titolo = QStringLiteral("Ombracolino Update");

// Reads gUsername and gPassword at each call, so asking again after the account window uses what
// was typed there.
int32_t diritto(ServizioDownload &servizio, int32_t lock)
{
    return mkzStatoAbbonamento(mkzSoapGetStatus(servizio, gUsername, gPassword), lock);
}

// Choice, account and download; the number of items downloaded.
int scegliEScarica(ServizioDownload &servizio, clsListaFile &lista, PorteAggiornamento &porte)
{
    if (!porte.scegli(lista))
        return 0;
    const int32_t lock = lista.FileNumeroValidiLock();
    int32_t permesso = diritto(servizio, lock);
    // Both values open the account window, but only 1 hands it the current user name.
    if (permesso == 0 || permesso == 1) {
        if (!porte.account(permesso == 1 ? gUsername : QString(), lock))
            return 0;
    }
    // Asked again even when no window was opened; this second answer alone decides.
    permesso = diritto(servizio, lock);
    if (permesso == 2)
        return porte.scarica(lista);
    // A value of 0 or 1 that persists after the account window ends here with the configuration
    // text.
    Prompter::get().messaggio(permesso == 3 ? testoLimiteGiornaliero() : testoConfigurazione(),
                              Prompter::SoloOk, Prompter::Informazione, titolo);
    return 0;
}

} // namespace

QString testoLimiteGiornaliero()
{
    return QStringLiteral(
        "Impossibile effettuare gli aggiornamenti.\r\n\r\n"
        "Si è raggiunto il limite massimo di download giornalieri.\r\n"
        "Assicurarsi che il proprio account non sia utilizzato da altri utenti.\r\n"
        "IMPORTANTE! Dare il proprio account ad altri utenti NON E' CONSENTITO, per qualsiasi "
        "informazione contattare il nostro supporto tecnico.\r\n");
}

QString testoConfigurazione()
{
    return QStringLiteral("Impossibile effettuare gli aggiornamenti.\r\n\r\n"
                          "Configurare il servizio dal menù 'Strumenti > Configurazione'.");
}

EsitoAggiornamento mkzControllaAggiornamenti(ServizioDownload &servizio, clsListaFile &lista,
                                             const std::function<QDateTime()> &adesso,
                                             PorteAggiornamento &porte)
{
    EsitoAggiornamento esito;
    if (!servizio.configurato())
        return esito;
    porte.attesa(true);
    if (!mkzSoapTestConnessione(servizio)) {
        porte.attesa(false);
        return esito;
    }
    esito.esito = 1;
    mkzSoapLeggiListaFile(servizio, lista);
    if (lista.FileNumeroValidi() > 0) {
        lista.ControllaNuovi();
        // Counted again, so that a list with nothing new stays at outcome 1 and opens no window.
        if (lista.FileNumeroValidi() > 0) {
            esito.esito = 2;
            mkzSoapLeggiDettagliFile(servizio, lista);
            porte.attesa(false);
            esito.scaricati = scegliEScarica(servizio, lista, porte);
        }
    }
    // Cancelled choices reach this too; the clock is read only now, so the time is that of the
    // check's end.
    lista.ScriviNuovi(1, adesso());
    porte.attesa(false);
    return esito;
}
