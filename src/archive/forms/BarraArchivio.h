#pragma once

#include <cstdint>

class QProgressBar;
class QWidget;

// The green, textless progress bar of the archive's long-work windows.
QProgressBar *creaBarraArchivio(QWidget *parent);
// Shows fatto of totale, both brought within what the bar holds.
void mostraAvanzamentoArchivio(QProgressBar *barra, int64_t fatto, int64_t totale);
