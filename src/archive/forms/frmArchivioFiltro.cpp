#include "archive/forms/frmArchivioFiltro.h"

#include "core/Globali.h"
#include "engine/forms/FinestraDialogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int primaStagione = 2013;

// The seasons offered: 2013 to this year, and a stored season outside them, so that OK
// without changes keeps it.
void riempiStagioni(QComboBox *lista, int scelta)
{
    const int ultima = QDate::currentDate().year();
    lista->clear();
    for (int anno = primaStagione; anno <= ultima; ++anno)
        lista->addItem(QString::number(anno), anno);
    if (scelta != 0 && lista->findData(scelta) < 0)
        lista->insertItem(scelta < primaStagione ? 0 : lista->count(), QString::number(scelta), scelta);
}

} // namespace

frmArchivioFiltro::frmArchivioFiltro(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    setWindowTitle(QStringLiteral("Filtro archivio"));
    auto *riga = new QHBoxLayout;
    const QString cornici[2] = {QStringLiteral("Dalla stagione:"), QStringLiteral("Alla stagione:")};
    const QString spunte[2] = {QStringLiteral("Prima"), QStringLiteral("Ultima")};
    for (std::size_t i = 0; i < 2; ++i) {
        auto *cornice = new QGroupBox(cornici[i], this);
        cornice->setObjectName(QStringLiteral("fraDaA%1").arg(i));
        chkDaA[i] = new QCheckBox(spunte[i], cornice);
        chkDaA[i]->setObjectName(QStringLiteral("chkDaA%1").arg(i));
        cboDaA[i] = new QComboBox(cornice);
        cboDaA[i]->setObjectName(QStringLiteral("cboDaA%1").arg(i));
        QFont grassetto = cboDaA[i]->font();
        grassetto.setBold(true);
        cboDaA[i]->setFont(grassetto);
        auto *dentro = new QVBoxLayout(cornice);
        dentro->addWidget(cboDaA[i]);
        dentro->addWidget(chkDaA[i]);
        riga->addWidget(cornice);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(riga);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), true));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmArchivioFiltro::ImpostaControlli()
{
    const int32_t valori[2] = {gArchivioFiltroDa, gArchivioFiltroA};
    const int predefiniti[2] = {primaStagione, QDate::currentDate().year()};
    for (std::size_t i = 0; i < 2; ++i) {
        riempiStagioni(cboDaA[i], valori[i]);
        chkDaA[i]->setChecked(valori[i] == 0);
        cboDaA[i]->setCurrentIndex(cboDaA[i]->findData(valori[i] == 0 ? predefiniti[i] : valori[i]));
    }
}

bool frmArchivioFiltro::RunMe()
{
    ImpostaControlli();
    if (exec() != QDialog::Accepted)
        return false;
    int32_t nuovi[2];
    for (std::size_t i = 0; i < 2; ++i)
        nuovi[i] = chkDaA[i]->isChecked() ? 0 : cboDaA[i]->currentData().toInt();
    if (nuovi[0] == gArchivioFiltroDa && nuovi[1] == gArchivioFiltroA)
        return false;
    gArchivioFiltroDa = nuovi[0];
    gArchivioFiltroA = nuovi[1];
    return true;
}
