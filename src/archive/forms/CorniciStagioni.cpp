/*
 * Lets the user choose a range of seasons through two frames, each with a list of years and a
 * check box that leaves that end open. mostra puts a range into the controls and valori reads it
 * back, with 0 for an open end in both directions. The lists are filled only by mostra, so it has
 * to run before a year can be read.
 */
#include "archive/forms/CorniciStagioni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int primaStagione = 2013;

void riempi(QComboBox *lista, int scelta)
{
    const int ultima = QDate::currentDate().year();
    lista->clear();
    for (int anno = primaStagione; anno <= ultima; ++anno)
        lista->addItem(QString::number(anno), anno);
    // A year outside the list is added at the end where it belongs, so that mostra can select it
    // and the order stays ascending: 2010 goes before 2013, a future year goes last.
    if (scelta != 0 && lista->findData(scelta) < 0)
        lista->insertItem(scelta < primaStagione ? 0 : lista->count(), QString::number(scelta), scelta);
}

} // namespace

CorniciStagioni::CorniciStagioni(QWidget *parent) : QWidget(parent)
{
    auto *riga = new QHBoxLayout(this);
    riga->setContentsMargins(0, 0, 0, 0);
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
}

void CorniciStagioni::mostra(int32_t da, int32_t a)
{
    const int32_t valori[2] = {da, a};
    const int predefiniti[2] = {primaStagione, QDate::currentDate().year()};
    for (std::size_t i = 0; i < 2; ++i) {
        riempi(cboDaA[i], valori[i]);
        chkDaA[i]->setChecked(valori[i] == 0);
        // Runs after riempi, which empties the list. An open end still selects a year, 2013 or the
        // current one, so that clearing the check box leaves a usable choice.
        cboDaA[i]->setCurrentIndex(cboDaA[i]->findData(valori[i] == 0 ? predefiniti[i] : valori[i]));
    }
}

std::pair<bool, int32_t> CorniciStagioni::prima() const
{
    return {chkDaA[0]->isChecked(), cboDaA[0]->currentData().toInt()};
}

std::pair<bool, int32_t> CorniciStagioni::ultima() const
{
    return {chkDaA[1]->isChecked(), cboDaA[1]->currentData().toInt()};
}

std::pair<int32_t, int32_t> CorniciStagioni::valori() const
{
    const auto [nessunaPrima, da] = prima();
    const auto [nessunaUltima, a] = ultima();
    // The check box wins over the list: with "Prima" ticked and 2015 selected, the first value is
    // 0.
    return {nessunaPrima ? 0 : da, nessunaUltima ? 0 : a};
}
