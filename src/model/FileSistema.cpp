/*
 * Saves a system to a file and opens one, turning the outcome of the writer or the reader into
 * messages for the user and into the system's flags. Opening runs in a fixed order: reset, name
 * from the path, read, report, then the flags. The helpers above the two operations only build
 * texts or set the name and folder.
 */
#include "model/FileSistema.h"

#include "core/ErroreNumerato.h"
#include "core/EsitoSalvataggio.h"
#include "core/FileRegolare.h"
#include "core/Impostazioni.h"
#include "core/Prompter.h"
#include "core/mkzFunzioniFile.h"
#include "core/mkzFunzioniGeneriche.h"
#include "model/LettoreSistema.h"
#include "model/ScrittoreSistema.h"
#include "model/clsSistema.h"

namespace {

const QString AccapoWindows = QStringLiteral("\r\n");

QString nonApribile(const QString &percorso)
{
    return QStringLiteral("Impossibile aprire il file <%1>!").arg(percorso);
}

// Gives text for three refusals; another outcome gives an empty string, which the caller takes as
// a sign to show the plain cannot-open message alone.
QString testoRifiuto(LettoreSistema::Esito esito)
{
    switch (esito) {
    case LettoreSistema::Esito::GiocoIncompatibile: return QStringLiteral("Gioco incompatibile!");
    case LettoreSistema::Esito::VersioneSuperiore: return QStringLiteral("Versione superiore!");
    case LettoreSistema::Esito::VersioneIncompatibile: return QStringLiteral("Versione incompatibile!");
    default: return QString();
    }
}

const QString TestoFiltroArchivio = QStringLiteral(
    "Accertarsi che l'archivio attuale corrisponda a quello presente al momento del salvataggio "
    "del sistema per ottenere lo stesso risultato colonnare.");

QString avvisoApertura(const LettoreSistema::Risultato &r)
{
    // The weekly-data warning has precedence, and the archive notice is appended to it when both
    // apply. With neither, the result is empty and no message appears.
    if (r.picchettiDiversi) {
        QString testo =
            QStringLiteral(
                "I dati del picchetto tecnico attualmente impostati sono diversi dai dati di questo "
                "sistema.") +
            AccapoWindows +
            QStringLiteral("Se nel sistema sono usati condizionamenti che utilizzano il picchetto tecnico i "
                           "risultati colonnari saranni diversi.") +
            AccapoWindows +
            QStringLiteral(
                "Dall'opzione DATI SETTIMANALI è possibile ripristinare i dati del sistema corrente se "
                "precedente archiviati.");
        if (r.usaFiltroArchivio)
            testo += AccapoWindows +
                     QStringLiteral("Inoltre il sistema usa il condizionamento 'Filtro archivio'.") +
                     AccapoWindows + TestoFiltroArchivio;
        return testo;
    }
    if (r.usaFiltroArchivio)
        return QStringLiteral("Il sistema usa il condizionamento 'Filtro archivio'.") + AccapoWindows +
               TestoFiltroArchivio;
    return QString();
}

// The name and folder a system takes from its file; a path the file-name rules cannot cut
// leaves what the reset gave.
void nominaDaPercorso(clsSistema &sistema, const QString &percorso)
{
    // Folder and name are tried separately, so a failure in one does not stop the other from being
    // set.
    try {
        sistema.setPercorsoSistema(mkzFilePathDaPercorso(percorso));
    } catch (const ErroreNumerato &) {
    }
    try {
        sistema.setNomeSistema(mkzFileNomeDaPercorso(percorso));
    } catch (const ErroreNumerato &) {
    }
}

} // namespace

bool salvaFileSistema(clsSistema &sistema, const QString &percorso, bool sovrascrivi)
{
    // The question is put only when sovrascrivi is false, and an answer other than 1 ends here
    // before anything is written.
    if (!sovrascrivi && mkzConfermaSovrascrittura(percorso) != 1)
        return false;
    if (!ScrittoreSistema::salva(sistema, percorso)
             .mostra(QStringLiteral("Impossibile salvare il file <%1>!").arg(percorso), Prompter::Critico,
                     QStringLiteral("Errore")))
        return false;
    // Reached only after a successful write, so a failed one neither marks the system saved nor
    // lists the path.
    sistema.setSalvato(true);
    AggiungiFileRecente(percorso);
    return true;
}

bool apriFileSistema(clsSistema &sistema, const QString &percorso, const clsDati &datiSettimanali)
{
    // The reset must come before the naming, or it could wipe the name just taken from the path.
    sistema.AzzeraSistema();
    nominaDaPercorso(sistema, percorso);

    const std::optional<QByteArray> contenuto = leggiFileRegolare(percorso, DimensioneMassimaFileSistema);
    LettoreSistema::Risultato risultato;
    // Without contents the result keeps its default outcome, which goes through the same test as
    // that of a parsed file.
    if (contenuto)
        risultato = LettoreSistema::leggi(sistema, *contenuto, datiSettimanali);

    const bool riuscito = risultato.esito == LettoreSistema::Esito::Riuscito;
    if (riuscito) {
        const QString avviso = avvisoApertura(risultato);
        if (!avviso.isEmpty())
            Prompter::get().messaggio(avviso, Prompter::SoloOk, Prompter::Informazione,
                                      QStringLiteral("ATTENZIONE!"));
    } else {
        const QString rifiuto = testoRifiuto(risultato.esito);
        if (rifiuto.isEmpty())
            Prompter::get().messaggio(nonApribile(percorso), Prompter::SoloOk, Prompter::Critico,
                                      QStringLiteral("Errore"));
        else
            Prompter::get().messaggio(rifiuto + AccapoWindows + nonApribile(percorso), Prompter::SoloOk,
                                      Prompter::Critico, QStringLiteral("Errore!"));
        // The reader works directly on the system and may have filled part of it before refusing,
        // so it is reset a second time.
        sistema.AzzeraSistema();
    }
    // Set last, so that whatever the reset or the read did to these two flags does not survive.
    sistema.setSalvato(true);
    sistema.setColonneInMemoria(false);
    return riuscito;
}
