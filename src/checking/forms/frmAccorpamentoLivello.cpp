/*
 * Asks for the merge level and the largest merged column in one modal dialog. The constructor
 * fills both lists in counting order, so a row's index is the value itself, or the value less
 * NumeriMinimi, and RunMe works the answers out from the indexes without reading any text. The
 * lists can still be read once exec() has returned, because hiding the dialog leaves its widgets
 * alive.
 */
#include "checking/forms/frmAccorpamentoLivello.h"

#include "checking/strumenti/Accorpamento.h"
#include "engine/forms/FinestraDialogo.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

frmAccorpamentoLivello::frmAccorpamentoLivello(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    setWindowTitle(QStringLiteral("Selezionare il livello di Accorpamento"));
    auto *layout = new QVBoxLayout(this);
    cmbLivello = new QComboBox(this);
    cmbLivello->setObjectName(QStringLiteral("cmbLivello"));
    // Each level takes 5 off the percentage shown: level 0 reads 100%, level 3 reads 85%.
    for (int livello = 0; livello <= Accorpamento::LivelloMassimo; ++livello)
        cmbLivello->addItem(QStringLiteral("Livello %1 ( %2% )").arg(livello).arg(100 - 5 * livello));
    cmbLivello->setCurrentIndex(0);
    layout->addWidget(cmbLivello);
    cmbNumeri = new QComboBox(this);
    cmbNumeri->setObjectName(QStringLiteral("cmbNumeri"));
    for (int n = Accorpamento::NumeriMinimi; n <= Accorpamento::NumeriMassimi; ++n)
        cmbNumeri->addItem(QStringLiteral("Massimo %1 numeri per colonna").arg(n));
    cmbNumeri->setCurrentIndex(cmbNumeri->count() - 1);
    layout->addWidget(cmbNumeri);
    auto *lblDesc = new QLabel(
        QStringLiteral(
            "Il livello di accorpamento '0' utilizza solo le colonne del sistema, tutti gli altri "
            "livelli utilizzano colonne esterne al sistema per migliorare l'accorpamento stesso.\n"
            "ATTENZIONE: Utilizzando livelli di accorpamento diversi dallo '0' il costo del sistema "
            "aumenta."),
        this);
    lblDesc->setObjectName(QStringLiteral("lblDesc"));
    lblDesc->setWordWrap(true);
    lblDesc->setMinimumWidth(360);
    layout->addWidget(lblDesc);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), true));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int frmAccorpamentoLivello::RunMe(int &massimo)
{
    const bool confermato = exec() == Accepted;
    // Undoes the offset of the list: with a minimum of 11, row 3 gives 14.
    massimo = cmbNumeri->currentIndex() + Accorpamento::NumeriMinimi;
    return confermato ? cmbLivello->currentIndex() : -1;
}
