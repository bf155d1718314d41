/*
 * Lets the user edit the column generator settings held by a clsSistema. The constructor builds
 * the widgets once; RunMe fills them from ImpostazioniGeneratore::daSistema, runs the dialog
 * modally and, on OK, hands their contents back through scriviIn. Until then the system is only
 * read, so closing the window in another way changes nothing in it. The position in the picchetto
 * list doubles as the stored value, which ties the order of the entries to the settings.
 */
#include "engine/forms/frmGeneratore.h"

#include "engine/forms/FinestraDialogo.h"
#include "engine/forms/UpDown.h"
#include "engine/setup/ImpostazioniGeneratore.h"
#include "model/clsSistema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The arrows are built on m_scarto, so that member has to stay declared before m_frecceScarto.
// Their upper limit of 10 holds only until RunMe takes it from the system.
frmGeneratore::frmGeneratore(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), m_colonne(new QLineEdit(this)), m_scarto(new QLineEdit(this)),
      m_frecceScarto(new UpDown(m_scarto, 0, 10, this)), m_picchetto(new QComboBox(this)),
      m_randomize(new QCheckBox(QStringLiteral("Genera colonne diverse ad ogni sviluppo"), this))
{
    setWindowTitle(QStringLiteral("Generatore colonne"));
    m_colonne->setObjectName(QStringLiteral("txtColonne"));
    m_colonne->setAlignment(Qt::AlignRight);
    // Nine digits reach 999999999 at most, which still fits a 32-bit int.
    m_colonne->setMaxLength(9);
    m_colonne->setFixedWidth(90);
    m_scarto->setObjectName(QStringLiteral("txtScarto"));
    m_scarto->setAlignment(Qt::AlignRight);
    m_scarto->setMaxLength(2);
    m_scarto->setFixedWidth(40);
    m_frecceScarto->setObjectName(QStringLiteral("UpDown1"));
    m_picchetto->setObjectName(QStringLiteral("cboPicchetto"));
    m_randomize->setObjectName(QStringLiteral("chkRandomize"));

    auto *griglia = new QGridLayout;
    griglia->addWidget(new QLabel(QStringLiteral("Numero colonne da generare:"), this), 0, 0);
    griglia->addWidget(m_colonne, 0, 1, 1, 2, Qt::AlignLeft);
    griglia->addWidget(new QLabel(QStringLiteral("Scarto tra colonne:"), this), 1, 0);
    auto *scarto = new QHBoxLayout;
    scarto->setSpacing(0);
    scarto->addWidget(m_scarto);
    scarto->addWidget(m_frecceScarto);
    scarto->addStretch();
    griglia->addLayout(scarto, 1, 1, 1, 2);
    griglia->addWidget(new QLabel(QStringLiteral("Picchetto:"), this), 2, 0);
    griglia->addWidget(m_picchetto, 2, 1, 1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addWidget(m_randomize);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), true));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmGeneratore::RunMe(clsSistema &sistema)
{
    const auto impostazioni = ImpostazioniGeneratore::daSistema(sistema);
    m_colonne->setText(impostazioni.colonne);
    m_scarto->setText(impostazioni.scarto);
    m_picchetto->clear();
    // This entry has to come first: with it in place picchetto n sits at index n, and no
    // conversion is needed on reading or writing.
    m_picchetto->addItem(QStringLiteral("0 - Generazione casuale"));
    for (int i = 1; i <= 20; ++i)
        m_picchetto->addItem(QStringLiteral("%1 - %2").arg(i).arg(sistema.DatiPicchettoDescrizione(i)));
    // A stored value outside 0..20, say 25, becomes -1, which leaves the list with nothing
    // selected.
    m_picchetto->setCurrentIndex(
        impostazioni.picchetto >= 0 && impostazioni.picchetto <= 20 ? impostazioni.picchetto : -1);
    m_randomize->setChecked(impostazioni.randomize);
    m_frecceScarto->setMassimo(sistema.Giocata());

    if (exec() != QDialog::Accepted)
        return;
    ImpostazioniGeneratore scelte;
    scelte.colonne = m_colonne->text();
    scelte.scarto = m_scarto->text();
    scelte.randomize = m_randomize->isChecked();
    scelte.picchetto = m_picchetto->currentIndex();
    scelte.scriviIn(sistema);
}
