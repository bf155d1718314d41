#pragma once

#include <cstdint>

// How an update check went: 0 the service did not answer, 1 nothing new, 2 new updates were
// offered; and how many of them were downloaded.
struct EsitoAggiornamento
{
    int32_t esito = 0;
    int scaricati = 0;
};
