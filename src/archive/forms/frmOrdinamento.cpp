/*
 * Asks for a sort kind and a direction with two independent groups of radio buttons. RunMe presets
 * them from its arguments, runs the dialog and writes the choice back only on OK. A button's
 * position in its array is the value exchanged with the caller, so the order of the captions is
 * part of the contract.
 */
#include "archive/forms/frmOrdinamento.h"

#include "engine/forms/FinestraDialogo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

frmOrdinamento::frmOrdinamento(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    setWindowTitle(QStringLiteral("Ordinamento"));
    // Radio buttons exclude one another within the same parent. Giving each group its own box
    // keeps a choice of kind from clearing the direction.
    auto *tipo = new QGroupBox(QStringLiteral("Tipo ordinamento:"), this);
    auto *dentroTipo = new QVBoxLayout(tipo);
    const char *const tipi[4] = {"Ordine Naturale", "Frequenza", "Ritardo", "Ritardo Massimo"};
    for (std::size_t i = 0; i < optOrdina.size(); ++i) {
        optOrdina[i] = new QRadioButton(QString::fromLatin1(tipi[i]), tipo);
        optOrdina[i]->setObjectName(QStringLiteral("optOrdina%1").arg(i));
        dentroTipo->addWidget(optOrdina[i]);
    }
    auto *verso = new QGroupBox(QStringLiteral("Ordine:"), this);
    auto *dentroVerso = new QVBoxLayout(verso);
    const char *const versi[2] = {"Decrescente", "Crescente"};
    for (std::size_t i = 0; i < OptVerso.size(); ++i) {
        OptVerso[i] = new QRadioButton(QString::fromLatin1(versi[i]), verso);
        OptVerso[i]->setObjectName(QStringLiteral("OptVerso%1").arg(i));
        dentroVerso->addWidget(OptVerso[i]);
    }
    dentroVerso->addStretch();
    auto *cornici = new QHBoxLayout;
    cornici->addWidget(tipo);
    cornici->addWidget(verso);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(cornici);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), true));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmOrdinamento::RunMe(int &OrdineTipo, int &Ordine)
{
    // A kind outside 0, 1 and 3 selects button 2, delay: both 2 and, say, 7 end up there, so the
    // index stays valid. Likewise a direction other than 1 is shown as descending.
    const bool noto = OrdineTipo == 0 || OrdineTipo == 1 || OrdineTipo == 3;
    optOrdina[std::size_t(noto ? OrdineTipo : 2)]->setChecked(true);
    OptVerso[Ordine == 1 ? 1 : 0]->setChecked(true);
    if (exec() != QDialog::Accepted)
        return false;
    for (std::size_t i = 0; i < optOrdina.size(); ++i)
        if (optOrdina[i]->isChecked())
            OrdineTipo = int(i);
    Ordine = OptVerso[1]->isChecked() ? 1 : 0;
    return true;
}
