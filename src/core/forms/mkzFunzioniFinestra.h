#pragma once

#include "core/Prompter.h"

#include <QString>

class QWidget;

// Keeps a window above every other window (true) or returns it to the normal order (false),
// without moving or resizing it. True when the window manager was asked.
bool mkzFinestraSempreInPrimoPiano(QWidget *finestra, bool sopra);

// The error box titled with the product name: critical icon, OK button.
Prompter::Risposta mkzMessaggioErrore(const QString &messaggio);
