#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class ServizioDownload;
class clsListaFile;

// The program's dealings with its download service. Every operation turns a failure into a
// plain result (false, 0, an empty text, an invalid item) and shows nothing of its own, the
// account report apart.

// Whether the machine is online: the platform's reachability where it can tell, else true.
bool mkzInternetConnesso();

// The running program's service, at the address of the settings.
std::unique_ptr<ServizioDownload> mkzServizioDownload();
// Whether the settings name a usable service address.
bool mkzServizioConfigurato();
// What the user is told when they do not.
QString mkzTestoServizioNonConfigurato();

// True only when the service answers exactly "OK".
bool mkzSoapTestConnessione(ServizioDownload &servizio);
// Fills the list with the three update items and what the service says of the wanted ones;
// leaves it untouched when the service cannot be used.
void mkzSoapLeggiListaFile(ServizioDownload &servizio, clsListaFile &lista);
// Adds description, subscribers-only flag and, for the program item, the server date to the
// wanted items; an item whose calls fail becomes invalid.
void mkzSoapLeggiDettagliFile(ServizioDownload &servizio, clsListaFile &lista);
// The account's status, 0 on any failure.
int32_t mkzSoapGetStatus(ServizioDownload &servizio, const QString &email, const QString &password);
// The download right 0..3 of an account status and the lock flag of the choice.
int32_t mkzStatoAbbonamento(int32_t stato, int32_t lock);
// "34.180 KB": kilobytes up to 1 GiB, megabytes above; an empty text for a negative count.
QString mkzFormattaDimensione(int64_t byte);
// Downloads the file into `percorso`, replacing what is there only when exactly `dimensione`
// bytes arrived whole: a failure keeps the old file and leaves no partial one.
bool mkzSoapScaricaFile(ServizioDownload &servizio, int32_t fileId, const QString &percorso,
                        const QString &email, const QString &password, int64_t dimensione);

// The account report of the Test Login buttons for a status and a lock flag.
QString mkzTestoTestLogin(int32_t stato, int32_t lock);
// Asks the service about the account and shows the report, titled "Test Login".
void mkzTestLogin(ServizioDownload &servizio, const QString &email, const QString &password, int32_t lock);
