/*
 * Gives each caption its answer in the same order: Tutte -1, Corrente -2, Intervallo 1.
 */
#include "conditions/frmCopiaColonne.h"

frmCopiaColonne::frmCopiaColonne(QWidget *parent)
    : DialogoIntervallo(QStringLiteral("Copia colonne"),
                        {QStringLiteral("Tutte"), QStringLiteral("Corrente"), QStringLiteral("Intervallo")},
                        {-1, -2, 1}, 1, true, parent)
{}
