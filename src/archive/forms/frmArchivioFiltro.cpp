/*
 * Lets the user choose the range of seasons held in two global settings: the frames are filled
 * from them, and the chosen range goes back only after OK.
 */
#include "archive/forms/frmArchivioFiltro.h"

#include "archive/forms/CorniciStagioni.h"
#include "core/Globali.h"
#include "engine/forms/FinestraDialogo.h"

#include <QVBoxLayout>

frmArchivioFiltro::frmArchivioFiltro(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), m_stagioni(new CorniciStagioni(this))
{
    setWindowTitle(QStringLiteral("Filtro archivio"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_stagioni);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), true));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmArchivioFiltro::RunMe()
{
    m_stagioni->mostra(gArchivioFiltroDa, gArchivioFiltroA);
    if (exec() != QDialog::Accepted)
        return false;
    const auto [da, a] = m_stagioni->valori();
    // OK on an unchanged range returns false just as Annulla does, so the caller has nothing to
    // rebuild.
    if (da == gArchivioFiltroDa && a == gArchivioFiltroA)
        return false;
    gArchivioFiltroDa = da;
    gArchivioFiltroA = a;
    return true;
}
