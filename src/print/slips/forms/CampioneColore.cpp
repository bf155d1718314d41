#include "print/slips/forms/CampioneColore.h"

#include "print/document/VPCostanti.h"

#include <QColor>
#include <QLabel>

void dipingiCampione(QLabel *campione, int32_t colore)
{
    campione->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                                .arg(QColor(VP::coloreDaLong(colore)).name()));
}
