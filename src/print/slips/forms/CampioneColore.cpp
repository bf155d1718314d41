/*
 * Converts between the stored colour number and Qt's colour, to paint a sample label and to run
 * the colour dialog on a record's field.
 */
#include "print/slips/forms/CampioneColore.h"

#include "core/forms/DialogoColore.h"
#include "print/document/VPCostanti.h"

#include <QColor>
#include <QLabel>

void dipingiCampione(QLabel *campione, int32_t colore)
{
    // A stored 255, all red, gives the style sheet #ff0000.
    campione->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                                .arg(QColor(VP::coloreDaLong(colore)).name()));
}

bool scegliColoreCampione(QWidget *parent, int32_t &campo, QLabel *campione)
{
    const QColor scelto = scegliColore(QColor(VP::coloreDaLong(campo)), parent);
    // An invalid colour means the dialog was cancelled.
    if (!scelto.isValid())
        return false;
    campo = int32_t(VP::longDaColore(scelto.rgb()));
    dipingiCampione(campione, campo);
    return true;
}
