#include "options/forms/AvvisoSistemaStampa.h"

#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPSistemaStampa.h"

AvvisoSistemaStampa::AvvisoSistemaStampa(QWidget *parent)
    : QLabel(VPSistemaStampa::testoNonRisponde(), parent)
{
    setWordWrap(true);
    setVisible(false);
}

void AvvisoSistemaStampa::aggiorna()
{
    setVisible(!VPInterrogazioneStampa::risposta().risponde);
}
