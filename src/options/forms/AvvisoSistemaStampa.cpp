/*
 * Shows in a printer list the printer the pages go to and, when there is a reason to give, prints
 * it underneath.
 */
#include "options/forms/AvvisoSistemaStampa.h"

#include "print/document/VPStampanteUsata.h"

#include <QComboBox>

AvvisoSistemaStampa::AvvisoSistemaStampa(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    setVisible(false);
}

void AvvisoSistemaStampa::mostra(QComboBox &elenco, const VPStampanteUsata &usata)
{
    if (elenco.currentText() != usata.stampante) {
        // A name the list lacks gives -1 and leaves the selection alone.
        const int riga = elenco.findText(usata.stampante, Qt::MatchExactly);
        if (riga >= 0)
            elenco.setCurrentIndex(riga);
    }
    setText(usata.avviso);
    setVisible(!usata.avviso.isEmpty());
}
