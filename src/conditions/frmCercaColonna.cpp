/*
 * Asks where to go and turns the answer into one number: negative codes for the two "last"
 * positions, a position otherwise, and 0 for a cancelled dialog. The caller has to resolve the
 * negative codes, since only it knows the board.
 */
#include "conditions/frmCercaColonna.h"

#include "conditions/SceltaIntervallo.h"
#include "conditions/logica/RisposteQuadro.h"
#include "engine/forms/FinestraDialogo.h"

#include <QVBoxLayout>

frmCercaColonna::frmCercaColonna(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    setWindowTitle(QStringLiteral("Cerca colonna"));
    // The order of these captions fixes the indexes tested in RunMe, so the two must change
    // together. Index 3, the typed number, is checked at the start.
    m_scelta = new SceltaIntervallo(QStringLiteral("Vai alla colonna..."),
                                    {QStringLiteral("Ultima"), QStringLiteral("Ultima valida"),
                                     QStringLiteral("Prima"), QStringLiteral("Numero:")},
                                    3, {QStringLiteral("txtNumero")}, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_scelta);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), true));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int32_t frmCercaColonna::RunMe()
{
    if (exec() != QDialog::Accepted)
        return 0;
    switch (m_scelta->scelta()) {
    case 0: return -1;
    case 1: return -2;
    case 2: return 1;
    // The typed text is turned into a position by posizioneCercata.
    default: return posizioneCercata(m_scelta->testo(0));
    }
}
