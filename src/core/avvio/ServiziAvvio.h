#pragma once

#include <cstdint>
#include <functional>

// Services of the start-up module that the main window uses later.

// The default slip type: the first slip type whose record is flagged as the default, else 1.
int32_t SchedinaPredefinita();

// Makes sure the statistics files are built before a view of the archive opens: true at once
// when they are marked built and all present, otherwise after creaArchivio has rebuilt them
// (it sets gArchivioCreato).
bool ArchivioPronto(const std::function<void()> &creaArchivio);

// The on-demand update check: runs controlla (0 no answer, 1 nothing new, 2 or more updates
// downloaded) and tells the user how it went.
void AggiornaDaWeb(const std::function<int32_t()> &controlla);
