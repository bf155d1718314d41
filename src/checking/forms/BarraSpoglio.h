#pragma once

class QProgressBar;
class QString;
class QWidget;

// The progress bar of the checking windows: green fill, black caption.
QProgressBar *creaBarraSpoglio(QWidget *parent);
void mostraAvanzamento(QProgressBar *barra, int valore, const QString &didascalia);
