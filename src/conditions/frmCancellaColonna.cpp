/*
 * Sets up the shared range dialog with two choices, answering -1 for everything and 1 for a range.
 */
#include "conditions/frmCancellaColonna.h"

frmCancellaColonna::frmCancellaColonna(QWidget *parent)
    : DialogoIntervallo(QStringLiteral("Cancella colonne"),
                        {QStringLiteral("Tutte"), QStringLiteral("Intervallo")}, {-1, 1}, 1, true, parent)
{}
