#pragma once

#include "core/avvio/EsitoAggiornamento.h"

class QWidget;

// The update check of the running program: its service at the configured address, its data
// folder, the clock and its windows (owned by `genitore`).
EsitoAggiornamento ControllaAggiornamentiProgramma(QWidget *genitore);

// The start-up's check, behind the splash. A service with no address is not checked: the Help
// command says why.
void ControllaAggiornamentiAvvio();

// ? > "Ombracolino Update": an offline machine or a service with no address is told so;
// otherwise the check runs and the user is told how it went.
void OmbracolinoUpdate(QWidget *genitore);
