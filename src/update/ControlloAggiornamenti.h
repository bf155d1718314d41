#pragma once

#include "core/avvio/EsitoAggiornamento.h"

#include <QDateTime>

#include <functional>

class ServizioDownload;
class clsListaFile;
class PorteAggiornamento;

// The whole update check: asks the service what is new among the wanted items, lets the user
// choose, makes sure the account may download the choice (offering the account window when it
// may not), hands the choice to the download window, and records the check in "Update.dat"
// whenever the service answered. A service with no address is not asked and nothing is
// recorded.
EsitoAggiornamento mkzControllaAggiornamenti(ServizioDownload &servizio, clsListaFile &lista,
                                             const std::function<QDateTime()> &adesso,
                                             PorteAggiornamento &porte);

// The boxes the check shows when the account may not download.
QString testoLimiteGiornaliero();
QString testoConfigurazione();
