/*
 * Lists the condition kinds or LINK boards chosen by modo as rows with check boxes, and hands the
 * ticks to a CondizioniInGioco built from the system, which writes them back only after OK.
 */
#include "conditions/frmCondInGioco.h"

#include "engine/forms/FinestraDialogo.h"
#include "engine/setup/CondizioniInGioco.h"

#include <QListWidget>
#include <QVBoxLayout>

frmCondInGioco::frmCondInGioco(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), m_elenco(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Attiva / Disattiva condizioni"));
    m_elenco->setObjectName(QStringLiteral("lstCond"));
    m_elenco->setMinimumSize(300, 320);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_elenco);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), true));
}

bool frmCondInGioco::RunMe(int modo, clsSistema &sistema)
{
    CondizioniInGioco condizioni(modo, sistema);
    m_elenco->clear();
    for (const auto &voce : condizioni.voci()) {
        auto *riga = new QListWidgetItem(voce.testo, m_elenco);
        riga->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        riga->setCheckState(voce.attiva ? Qt::Checked : Qt::Unchecked);
    }
    if (m_elenco->count() > 0)
        m_elenco->setCurrentRow(0);
    m_elenco->setFocus();

    if (exec() != QDialog::Accepted)
        return false;
    // Rows were added in the order of voci(), so the list index i is also the index of the voce
    // whose switch is set; sorting the list would break this match.
    for (int i = 0; i < m_elenco->count(); ++i)
        condizioni.impostaAttiva(i, m_elenco->item(i)->checkState() == Qt::Checked);
    condizioni.scriviIn(sistema);
    return true;
}
