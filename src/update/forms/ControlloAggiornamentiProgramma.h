#pragma once

#include "core/avvio/EsitoAggiornamento.h"

class QWidget;

// The update check of the running program: its service at the configured address, its data
// folder, the clock and its windows (owned by `genitore`). A service with no address is not
// asked: the result is "no answer", whose message sends the user to the configuration.
EsitoAggiornamento ControllaAggiornamentiProgramma(QWidget *genitore);

// The start-up's check, behind the splash.
void ControllaAggiornamentiAvvio();
