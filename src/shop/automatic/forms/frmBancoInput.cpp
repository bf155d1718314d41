/*
 * Asks for the number of systems, the number of shares and the share price of one catalogue row.
 * RunMe loads the fields, runs the dialog and writes the caller's values back only on acceptance.
 * In between, each change of the share count passes through quoteCambiate, which recomputes the
 * share price from m_costoSistema.
 */
#include "shop/automatic/forms/frmBancoInput.h"

#include "engine/forms/FinestraDialogo.h"
#include "shop/automatic/RegoleBancoInput.h"
#include "shop/matrices/forms/CasellaNumero.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

frmBancoInput::frmBancoInput(QWidget *parent) : QDialog(parent, flagsDialogo(false))
{
    setWindowTitle(QStringLiteral("Impostazione sistemi"));
    m_qta = new CasellaNumero(QStringLiteral("txtQTA"), 5, this);
    m_costo = new QGroupBox(this);
    m_costo->setObjectName(QStringLiteral("fraCosto"));
    m_quote = new CasellaNumero(QStringLiteral("txtQuote"), 5, m_costo);
    m_costoQuota = new CasellaNumero(QStringLiteral("txtCostoQuota"), 10, m_costo);
    for (CasellaNumero *casella : {m_qta, m_quote, m_costoQuota})
        casella->setAlignment(Qt::AlignCenter);

    auto *sistemi = new QFormLayout;
    sistemi->addRow(QStringLiteral("Numero sistemi da generare:"), m_qta);
    auto *quote = new QFormLayout(m_costo);
    quote->addRow(QStringLiteral("Numero QUOTE:"), m_quote);
    quote->addRow(QStringLiteral("Costo QUOTA:"), m_costoQuota);

    auto *corpo = new QVBoxLayout(this);
    corpo->addLayout(sistemi);
    corpo->addWidget(m_costo);
    corpo->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), false));
    corpo->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_quote, &QLineEdit::textChanged, this, &frmBancoInput::quoteCambiate);
}

void frmBancoInput::quoteCambiate(const QString &testo)
{
    // setText fires textChanged again, so the nested call with "1" fills in the share price and
    // this one has to stop.
    if (RegoleBancoInput::quoteDaRiportareAUno(testo)) {
        m_quote->setText(QStringLiteral("1"));
        return;
    }
    m_costoQuota->setText(RegoleBancoInput::costoQuotaPerQuote(testo, m_costoSistema));
}

bool frmBancoInput::RunMe(int32_t &QTA, int32_t &Quote, float &CostoQuota, float CostoSistema)
{
    // Must come before m_quote->setText, whose signal already computes a share price from it.
    m_costoSistema = CostoSistema;
    m_qta->setText(RegoleBancoInput::testoQTA(QTA));
    m_quote->setText(RegoleBancoInput::testoQuote(Quote));
    // Comes after the share count, so that a stored price replaces the computed one. With a price
    // of 0 the computed one stays.
    if (CostoQuota > 0)
        m_costoQuota->setText(RegoleBancoInput::testoCostoQuota(CostoQuota));
    m_costo->setTitle(RegoleBancoInput::didascaliaCosto(CostoSistema));
    if (exec() != QDialog::Accepted)
        return false;
    QTA = RegoleBancoInput::QTADaTesto(m_qta->text());
    Quote = RegoleBancoInput::QuoteDaTesto(m_quote->text());
    CostoQuota = RegoleBancoInput::CostoQuotaDaTesto(m_costoQuota->text());
    return true;
}
