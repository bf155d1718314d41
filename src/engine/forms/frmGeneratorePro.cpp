/*
 * Asks for a quantity of numbers and a picchetto and returns both through RunMe's reference
 * parameters. Each call refills the two lists and resets their selection, so nothing chosen in an
 * earlier run carries over. The system supplies only the descriptions.
 */
#include "engine/forms/frmGeneratorePro.h"

#include "engine/forms/FinestraDialogo.h"
#include "model/clsSistema.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

frmGeneratorePro::frmGeneratorePro(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), m_numeri(new QComboBox(this)), m_picchetto(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Generatore pronostico"));
    m_numeri->setObjectName(QStringLiteral("cboNumeri"));
    m_picchetto->setObjectName(QStringLiteral("cboPicchetto"));

    auto *numeri = new QHBoxLayout;
    numeri->addWidget(new QLabel(QStringLiteral("Numeri del pronostico da generare:"), this));
    numeri->addWidget(m_numeri);
    auto *cornice = new QGroupBox(QStringLiteral("Picchetto:"), this);
    auto *dentroCornice = new QVBoxLayout(cornice);
    dentroCornice->addWidget(m_picchetto);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(numeri);
    layout->addWidget(cornice);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), true));
    // The window follows its layout's size, so it adapts to the descriptions that RunMe loads and
    // the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmGeneratorePro::RunMe(int &quanti, int &picchetto, const clsSistema &sistema)
{
    m_picchetto->clear();
    for (int i = 1; i <= 20; ++i)
        m_picchetto->addItem(QStringLiteral("%1 - %2").arg(i).arg(sistema.DatiPicchettoDescrizione(i)));
    m_picchetto->setCurrentIndex(0);
    m_numeri->clear();
    for (int i = 1; i <= 20; ++i)
        m_numeri->addItem(QString::number(i));
    m_numeri->setCurrentIndex(9);

    if (exec() != QDialog::Accepted)
        return false;
    // Both lists start at 1, so the index is one short of the choice: index 9, the initial one,
    // means 10 numbers, and index 0 means picchetto 1.
    quanti = m_numeri->currentIndex() + 1;
    picchetto = m_picchetto->currentIndex() + 1;
    return true;
}
