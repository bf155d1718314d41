/*
 * Picks the default slip type, gets the archive statistics ready and reports on an update check,
 * leaving the building and the checking to the callbacks it is handed.
 */
#include "core/avvio/ServiziAvvio.h"

#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/avvio/ControlliAvvio.h"

int32_t SchedinaPredefinita()
{
    // Index 0 is never looked at, so 1 is the lowest type returned.
    for (size_t tipo = 1; tipo < gImpostazioniSK.size(); ++tipo) {
        if (gImpostazioniSK[tipo].Predefinito)
            return int32_t(tipo);
    }
    return 1;
}

bool ArchivioPronto(const std::function<void()> &creaArchivio)
{
    // A flag that says built is checked against the files and lowered when they are not complete,
    // so creaArchivio then starts from false. A callback that leaves the flag alone makes the
    // result false.
    if (gArchivioCreato) {
        gArchivioCreato = StatisticheComplete(gArchivioPath);
        if (gArchivioCreato)
            return true;
    }
    creaArchivio();
    return gArchivioCreato;
}

void AggiornaDaWeb(const std::function<EsitoAggiornamento()> &controlla)
{
    const QString titolo = QStringLiteral("Ombracolino Update");
    const EsitoAggiornamento esito = controlla();
    // The order of the branches matters: updates offered with 0 downloaded fall to the second one,
    // and the last takes 0 and any other value below 1.
    if (esito.esito >= 2 && esito.scaricati > 0) {
        Prompter::get().messaggio(
            QStringLiteral("Riavviare il programma per applicare gli aggiornamenti scaricati."),
            Prompter::SoloOk, Prompter::Informazione, titolo);
    } else if (esito.esito >= 2) {
        Prompter::get().messaggio(QStringLiteral("Nessun aggiornamento scaricato."), Prompter::SoloOk,
                                  Prompter::Informazione, titolo);
    } else if (esito.esito == 1) {
        Prompter::get().messaggio(QStringLiteral("Nessun aggiornamento disponibile.\r\n\r\n"),
                                  Prompter::SoloOk, Prompter::Informazione, titolo);
    } else {
        Prompter::get().messaggio(
            QStringLiteral("Impossibile effettuare gli aggiornamenti.\r\n\r\nVerificare di essere "
                           "connessi ad Internet e configurare il servizio dal menù "
                           "'Strumenti > Configurazione'."),
            Prompter::SoloOk, Prompter::Critico, titolo);
    }
}
