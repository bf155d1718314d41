/*
 * Wraps the download service in plain functions for the update windows, driven by the gUpdate...
 * settings. The list is read in two passes over items 1 to 3: mkzSoapLeggiListaFile stores id,
 * name, size and version or date, then mkzSoapLeggiDettagliFile relies on those ids and sizes to
 * add the rest. Calls to the service are preceded by prepara, and a refusal there ends the
 * operation early. Account status codes pass through mkzStatoAbbonamento to become a download
 * right.
 */
#include "update/mkzFunzioniSoap.h"

#include "core/Arrotonda.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/SalvaFile.h"
#include "update/ServizioDownload.h"
#include "update/ServizioDownloadSoap.h"
#include "update/clsListaFile.h"

#include <QLocale>
#include <QNetworkInformation>

bool mkzInternetConnesso()
{
    // The instance is null until a backend has been loaded, so the load is tried only then.
    // Without a backend the answer is true, so that a machine that cannot tell is not treated as
    // offline.
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    const QNetworkInformation *rete = QNetworkInformation::instance();
    if (!rete || !rete->supports(QNetworkInformation::Feature::Reachability))
        return true;
    const auto raggiungibile = rete->reachability();
    return raggiungibile == QNetworkInformation::Reachability::Online ||
           raggiungibile == QNetworkInformation::Reachability::Unknown;
}

std::unique_ptr<ServizioDownload> mkzServizioDownload()
{
    return std::make_unique<ServizioDownloadSoap>(gUpdateServizio);
}

bool mkzServizioConfigurato()
{
    return mkzServizioDownload()->configurato();
}

QString mkzTestoServizioNonConfigurato()
{
    return QStringLiteral("Il servizio di aggiornamento non è configurato.\n\n"
                          "Indicarne l'indirizzo dal menù 'Strumenti > Configurazione'.");
}

bool mkzSoapTestConnessione(ServizioDownload &servizio)
{
    return servizio.prepara() && servizio.TestConnessione() == QStringLiteral("OK");
}

void mkzSoapLeggiListaFile(ServizioDownload &servizio, clsListaFile &lista)
{
    if (!servizio.prepara())
        return;
    lista.setFileNumero(3);
    for (int i = 1; i <= 3; ++i) {
        // Any non-zero flag is read here, while the details pass takes only items whose flag is
        // exactly 1.
        if (gUpdateFileFlag[std::size_t(i)] == 0) {
            lista.setFileOK(i, false);
            continue;
        }
        // A failed call leaves its member as it was and the item invalid; the item's other
        // calls are still made.
        bool fallita = false;
        const int32_t id = gUpdateFileID[std::size_t(i)];
        lista.setFileID(i, id);
        lista.setFileNome(i, gUpdateFileNome[std::size_t(i)]);
        const bool programma = gUpdateFileEXE[std::size_t(i)];
        lista.setFileEXE(i, programma);
        if (programma) {
            if (const auto versione = servizio.GetFileVersion(id))
                lista.setFileVersione(i, *versione);
            else
                fallita = true;
        } else {
            if (const auto data = servizio.GetFileDate(id))
                lista.setFileData(i, *data);
            else
                fallita = true;
        }
        if (const auto dimensione = servizio.GetFileSize(id))
            lista.setFileSize(i, *dimensione);
        else
            fallita = true;
        // A size of 0 makes the item invalid even when each call succeeded.
        lista.setFileOK(i, !fallita && lista.FileSize(i) != 0);
    }
}

void mkzSoapLeggiDettagliFile(ServizioDownload &servizio, clsListaFile &lista)
{
    if (!servizio.prepara())
        return;
    for (int i = 1; i <= 3; ++i) {
        if (gUpdateFileFlag[std::size_t(i)] != 1)
            continue;
        bool fallita = false;
        // The id comes from the list, so mkzSoapLeggiListaFile must have filled it first.
        const int32_t id = lista.FileID(i);
        if (gUpdateFileEXE[std::size_t(i)]) {
            if (const auto data = servizio.GetFileDate(id))
                lista.setFileData(i, *data);
            else
                fallita = true;
        }
        if (const auto descrizione = servizio.GetFileDescription(id))
            lista.setFileDescrizione(i, *descrizione);
        else
            fallita = true;
        // Anything but an exact "N", a failure included, keeps the item for subscribers.
        const auto lock = servizio.GetFileLock(id);
        fallita = fallita || !lock;
        lista.setFileLock(i, lock != QStringLiteral("N"));
        // Validity is only ever taken away here: an item the first pass marked invalid stays so
        // even if these calls succeed.
        if (fallita || lista.FileSize(i) == 0)
            lista.setFileOK(i, false);
    }
}

int32_t mkzSoapGetStatus(ServizioDownload &servizio, const QString &email, const QString &password)
{
    if (!servizio.prepara())
        return 0;
    return servizio.GetStatus(email, password).value_or(0);
}

int32_t mkzStatoAbbonamento(int32_t stato, int32_t lock)
{
    // The lock flag matters only for 3 and 5: status 3 gives right 2 with lock 0 and right 1
    // otherwise, status 5 gives 2 or 3. Status 0, which mkzSoapGetStatus returns on failure, falls
    // to the default and gives no right.
    switch (stato) {
    case 3: return lock == 0 ? 2 : 1;
    case 4: return 2;
    case 5: return lock == 0 ? 2 : 3;
    default: return 0;
    }
}

QString mkzFormattaDimensione(int64_t byte)
{
    if (byte < 0)
        return {};
    double valore = double(byte) / 1024.0;
    QString unita = QStringLiteral(" KB");
    // The value is in kilobytes here, so the limit is 1 GiB: exactly 1073741824 bytes still shows
    // as KB, while 2147483648 bytes become 2097152 KB and then 2048 MB.
    if (valore > 1048576.0) {
        valore /= 1024.0;
        unita = QStringLiteral(" MB");
    }
    return QLocale().toString(qlonglong(ArrotondaPari(valore))) + unita;
}

bool mkzSoapScaricaFile(ServizioDownload &servizio, int32_t fileId, const QString &percorso,
                        const QString &email, const QString &password, int64_t dimensione)
{
    // Without a known size the arrival could not be checked, so this returns before the target is
    // opened.
    if (dimensione <= 0)
        return false;
    FileSalvato file(percorso);
    if (!file.open())
        return false;
    // The byte count is compared even after GetFile reports success, so a short file is discarded
    // too. Only conferma completes the replacement, and its own failure is returned to the caller.
    if (!servizio.GetFile(fileId, email, password, file, dimensione) || file.size() != dimensione) {
        file.scarta();
        return false;
    }
    return file.conferma();
}

QString mkzTestoTestLogin(int32_t stato, int32_t lock)
{
    QString testo;
    switch (stato) {
    case 1: testo = QStringLiteral("Email non valida."); break;
    case 2: testo = QStringLiteral("Password errata."); break;
    case 3:
    case 4: testo = QStringLiteral("Email e Password sono corretti."); break;
    default: testo = QStringLiteral("Errore nel test. Verificare la connessione ad Internet."); break;
    }
    testo += QStringLiteral("\r\n\r\n");
    // The second paragraph depends on the right, not on the status alone: status 3 with lock 1
    // gives right 1 and the free updates only, with lock 0 right 2 and all of them.
    switch (mkzStatoAbbonamento(stato, lock)) {
    case 1:
        testo += QStringLiteral("L'utente non ha abbonamenti attivi.\r\n"
                                "Sarà possibile scaricare soltanto gli aggiornamenti gratuiti.");
        break;
    case 2: testo += QStringLiteral("Sarà possibile scaricare tutti gli aggiornamenti."); break;
    default: testo += QStringLiteral("Non sarà possibile scaricare gli aggiornamenti."); break;
    }
    return testo;
}

void mkzTestLogin(ServizioDownload &servizio, const QString &email, const QString &password, int32_t lock)
{
    // Configuration is checked first; otherwise a missing address would come back as status 0 and
    // be reported as a connection error.
    const QString testo = servizio.configurato()
                              ? mkzTestoTestLogin(mkzSoapGetStatus(servizio, email, password), lock)
                              : mkzTestoServizioNonConfigurato();
    Prompter::get().messaggio(testo, Prompter::SoloOk, Prompter::Informazione, QStringLiteral("Test Login"));
}
