#pragma once

#include "core/avvio/EsitoAggiornamento.h"

#include <cstdint>
#include <functional>

// Services of the start-up module that the main window uses later.

// The default slip type: the first slip type whose record is flagged as the default, else 1.
int32_t SchedinaPredefinita();

// Makes sure the statistics files are built before a view of the archive opens: true at once
// when they are marked built and all present, otherwise after creaArchivio has rebuilt them
// (it sets gArchivioCreato).
bool ArchivioPronto(const std::function<void()> &creaArchivio);

// The on-demand update check: runs controlla and tells the user how it went. A restart is asked
// for only when something was downloaded.
void AggiornaDaWeb(const std::function<EsitoAggiornamento()> &controlla);
