/*
 * Edits the system's Crosslink with a single score selector. RunMe loads it from the system on
 * each call and stores the selection only when OK closes the window.
 */
#include "conditions/frmCrosslink.h"

#include "conditions/ControlliQuadro.h"
#include "engine/forms/FinestraDialogo.h"
#include "model/clsSistema.h"
#include "punti/MkzPunti.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmCrosslink::frmCrosslink(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), m_selettore(selettoreQuadro(this, "MkzPuntiI", 0, false))
{
    setWindowTitle(QStringLiteral(" Crosslink"));
    auto *cancella = pulsanteImmagine("cmdCancella", "cancella", QStringLiteral("Nessun link esatto"), this);
    // Clears the selector alone; the system keeps its Crosslink until OK.
    connect(cancella, &QPushButton::clicked, this, [this] { m_selettore->setValuePunti(0); });

    auto *piede = pulsantiOkAnnulla(this, QStringLiteral("OK"), false);
    piede->insertWidget(0, cancella);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(corniceSelettore(QStringLiteral("Link esatti:"), "fraI", m_selettore, 0, this));
    layout->addLayout(piede);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmCrosslink::RunMe(clsSistema &sistema)
{
    // The number of LINK boards in force can change between runs, so the range is set again each
    // time, before the stored value is shown in it.
    m_selettore->setPunteggioMassimo(sistema.CondizioniFlagLINKAttivi());
    m_selettore->setValuePunti(sistema.CondLinkCrosslink());
    if (exec() != QDialog::Accepted)
        return false;
    sistema.setCondLinkCrosslink(m_selettore->ValuePunti());
    return true;
}
