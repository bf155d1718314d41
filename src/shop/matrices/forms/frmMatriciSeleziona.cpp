/*
 * Gathers six range boxes and three kind check boxes into one SceltaElencoMatrici when OK is
 * clicked. The choice is run against a clsMatrici opened for that click, and the rows it yields go
 * to a print preview opened over the dialog. A store that does not open and a choice that fits
 * nothing end in the same notice. The dialog stays open in each case, so the ranges can be changed
 * and tried again.
 */
#include "shop/matrices/forms/frmMatriciSeleziona.h"

#include "engine/forms/FinestraDialogo.h"
#include "print/preview/forms/frmAnteprima.h"
#include "shop/matrices/ElencoMatrici.h"
#include "shop/matrices/clsMatrici.h"
#include "shop/matrices/forms/AvvisoMatrici.h"
#include "shop/matrices/forms/CasellaNumero.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One frame of the range row. massimo goes to both of its boxes and equals the digits of the
// longest initial text: 6 for "999999", 2 for "20", 1 for "3".
struct Intervallo
{
    const char *cornice;
    const char *nomeMinimo, *nomeMassimo;
    int massimo;
    const char *minimo, *massimoIniziale;
};

// The order of these rows is fixed by Stampa, which reads the boxes by position: swapping two rows
// would swap their ranges with no error.
const Intervallo Intervalli[] = {
    {"Colonne:", "txtColonneMin", "txtColonneMax", 6, "1", "999999"},
    {"Numeri:", "txtNumeriMin", "txtNumeriMax", 2, "10", "20"},
    {"Fisse:", "txtFisseMin", "txtFisseMax", 1, "0", "3"},
};

} // namespace

frmMatriciSeleziona::frmMatriciSeleziona(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    setWindowTitle(QStringLiteral("Seleziona Matrici"));
    auto *intervalli = new QHBoxLayout;
    for (std::size_t i = 0; i < std::size(Intervalli); ++i) {
        const Intervallo &v = Intervalli[i];
        auto *cornice = new QGroupBox(QString::fromLatin1(v.cornice), this);
        auto *modulo = new QFormLayout(cornice);
        // Row i owns slots 2i and 2i + 1: "Numeri:", row 1, puts its minimum in slot 2 and its
        // maximum in slot 3.
        m_caselle[2 * i] = new CasellaNumero(QString::fromLatin1(v.nomeMinimo), v.massimo, cornice);
        m_caselle[2 * i + 1] = new CasellaNumero(QString::fromLatin1(v.nomeMassimo), v.massimo, cornice);
        m_caselle[2 * i]->setText(QString::fromLatin1(v.minimo));
        m_caselle[2 * i + 1]->setText(QString::fromLatin1(v.massimoIniziale));
        modulo->addRow(QStringLiteral("Minimo:"), m_caselle[2 * i]);
        modulo->addRow(QStringLiteral("Massimo:"), m_caselle[2 * i + 1]);
        intervalli->addWidget(cornice);
    }
    for (CasellaNumero *c : m_caselle)
        c->setAlignment(Qt::AlignCenter);

    auto *tipi = new QGroupBox(QStringLiteral("Tipo Ridotti:"), this);
    auto *layoutTipi = new QVBoxLayout(tipi);
    const char *nomi[] = {"chkRidotti", "chkOrtogonali", "chkCondizionati"};
    const char *testi[] = {"Ridotti Assoluti", "Ortogonali", "Condizionati"};
    for (std::size_t i = 0; i < m_tipi.size(); ++i) {
        m_tipi[i] = new QCheckBox(QString::fromLatin1(testi[i]), tipi);
        m_tipi[i]->setObjectName(QString::fromLatin1(nomi[i]));
        // Ticked before the signal is connected: aggiornaOK uses m_ok, which is created only after
        // this loop.
        m_tipi[i]->setChecked(true);
        connect(m_tipi[i], &QCheckBox::toggled, this, &frmMatriciSeleziona::aggiornaOK);
        layoutTipi->addWidget(m_tipi[i]);
    }

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &frmMatriciSeleziona::Stampa);
    auto *annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("cmdAnnulla"));
    // Keeps Enter on OK even when the focus is on this button.
    annulla->setAutoDefault(false);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(m_ok);
    pulsanti->addWidget(annulla);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(intervalli);
    layout->addWidget(tipi);
    layout->addLayout(pulsanti);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmMatriciSeleziona::RunMe()
{
    exec();
}

// With no kind ticked the list could hold nothing, so OK needs at least one of the three.
void frmMatriciSeleziona::aggiornaOK()
{
    m_ok->setEnabled(m_tipi[0]->isChecked() || m_tipi[1]->isChecked() || m_tipi[2]->isChecked());
}

void frmMatriciSeleziona::Stampa()
{
    // The texts go in as minimum then maximum of each frame, in the order of Intervalli.
    SceltaElencoMatrici scelta =
        SceltaElencoMatrici::daTesti(m_caselle[0]->text(), m_caselle[1]->text(), m_caselle[2]->text(),
                                     m_caselle[3]->text(), m_caselle[4]->text(), m_caselle[5]->text());
    scelta.ridotti = m_tipi[0]->isChecked();
    scelta.ortogonali = m_tipi[1]->isChecked();
    scelta.condizionati = m_tipi[2]->isChecked();
    clsMatrici matrici;
    if (!matrici.InitProgramma()) {
        avvisoNessunaMatrice();
        return;
    }
    GrigliaStampa griglia;
    griglia.Tag = QStringLiteral("Elenco Matrici");
    griglia.celle = RigheElencoMatrici(matrici, scelta);
    if (griglia.celle.isEmpty()) {
        avvisoNessunaMatrice();
        return;
    }
    frmAnteprima anteprima(this);
    anteprima.RunMeProspettoTabelleMatrici(griglia);
}
