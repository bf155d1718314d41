#include "conditions/frmCondInGioco.h"

#include "engine/setup/CondizioniInGioco.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmCondInGioco::frmCondInGioco(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_elenco(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Attiva / Disattiva condizioni"));
    m_elenco->setObjectName(QStringLiteral("lstCond"));
    m_elenco->setMinimumSize(300, 320);

    auto *pulsanti = new QDialogButtonBox(this);
    auto *ok = pulsanti->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto *annulla = pulsanti->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);
    annulla->setObjectName(QStringLiteral("cmdAnnulla"));
    annulla->setAutoDefault(false);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_elenco);
    layout->addWidget(pulsanti);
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
    for (int i = 0; i < m_elenco->count(); ++i)
        condizioni.impostaAttiva(i, m_elenco->item(i)->checkState() == Qt::Checked);
    condizioni.scriviIn(sistema);
    return true;
}
