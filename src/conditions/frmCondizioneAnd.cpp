#include "conditions/frmCondizioneAnd.h"

#include "conditions/StrisciaPronostico.h"
#include "engine/forms/FinestraDialogo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

frmCondizioneAnd::frmCondizioneAnd(const QString &titolo, QWidget *parent, QWidget *sinistra)
    : QDialog(parent, flagsDialogo(true)), m_pannelli(new QWidget(this)), m_cancella(new QPushButton(this))
{
    setWindowTitle(titolo);
    if (!sinistra) {
        m_striscia = new StrisciaPronostico(this);
        sinistra = m_striscia;
    }
    m_cancella->setObjectName(QStringLiteral("cmdCancella"));
    m_cancella->setIcon(QIcon(QStringLiteral(":/conditions/cancella.svg")));
    m_cancella->setIconSize(QSize(24, 24));
    m_cancella->setAutoDefault(false);
    connect(m_cancella, &QPushButton::clicked, this, [this] { Cancella(); });

    QHBoxLayout *pulsanti = pulsantiOkAnnulla(this, QStringLiteral("OK"), false);
    pulsanti->insertWidget(0, m_cancella);

    auto *griglia = new QGridLayout(this);
    griglia->addWidget(sinistra, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    griglia->addWidget(m_pannelli, 0, 1);
    griglia->addLayout(pulsanti, 1, 1);
    griglia->setSizeConstraint(QLayout::SetFixedSize);
}

void frmCondizioneAnd::mostraPronostico(const clsSistema &sistema)
{
    if (m_striscia)
        m_striscia->mostra(sistema);
}

bool frmCondizioneAnd::esegui()
{
    return exec() == QDialog::Accepted;
}
