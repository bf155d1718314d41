/*
 * Builds the dialog that takes an integral and a reduced column file and reports the wins
 * guaranteed for a chosen count of exact numbers. Index 0 is the integral file and index 1 the
 * reduced one throughout, in the titles, the fields and the browse buttons. A path typed or picked
 * goes through textChanged to the check that enables the calculate button. That button runs the
 * stored calculation on the two paths and, unless it reports an error, opens the report on top of
 * this window.
 */
#include "checking/forms/frmVerificaVincite.h"

#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "engine/forms/FinestraDialogo.h"
#include "engine/forms/frmVinciteGarantite.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The cast picks one overload of CalcolaVinciteGarantite by its signature, since a std::function
// cannot choose among overloads by itself.
frmVerificaVincite::frmVerificaVincite(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)),
      m_calcolo(static_cast<TabellaVincite (*)(const QString &, const QString &, bool, int, int &)>(
          &CalcolaVinciteGarantite))
{
    setWindowTitle(QStringLiteral("Verifica ridotto"));
    auto *layout = new QVBoxLayout(this);
    const QString titoli[2] = {QStringLiteral("File integrale:"), QStringLiteral("File ridotto:")};
    for (int i = 0; i < 2; ++i) {
        auto *fraCornice = new QGroupBox(titoli[i], this);
        fraCornice->setObjectName(QStringLiteral("fraCornice%1").arg(i));
        auto *riga = new QHBoxLayout(fraCornice);
        txtNomeFile[size_t(i)] = new QLineEdit(fraCornice);
        txtNomeFile[size_t(i)]->setObjectName(QStringLiteral("txtNomeFile%1").arg(i));
        txtNomeFile[size_t(i)]->setMinimumWidth(360);
        auto *cmdSeleziona = new QPushButton(QStringLiteral("..."), fraCornice);
        cmdSeleziona->setObjectName(QStringLiteral("cmdSeleziona%1").arg(i));
        // Keeps Enter on cmdVerifica even while a browse button has the focus.
        cmdSeleziona->setAutoDefault(false);
        cmdSeleziona->setFixedWidth(cmdSeleziona->fontMetrics().horizontalAdvance(QStringLiteral("....")) +
                                    16);
        riga->addWidget(txtNomeFile[size_t(i)], 1);
        riga->addWidget(cmdSeleziona);
        layout->addWidget(fraCornice);
        // i is captured by value because the lambda runs long after the loop variable is gone.
        connect(cmdSeleziona, &QPushButton::clicked, this, [this, i] { scegli(i); });
        connect(txtNomeFile[size_t(i)], &QLineEdit::textChanged, this, &frmVerificaVincite::aggiornaPulsante);
    }
    auto *lblNumeriEsatti = new QLabel(QStringLiteral("Selezionare i numeri esatti:"), this);
    lblNumeriEsatti->setObjectName(QStringLiteral("lblNumeriEsatti"));
    cboNumeriEsatti = new QComboBox(this);
    cboNumeriEsatti->setObjectName(QStringLiteral("cboNumeriEsatti"));
    for (int n = 1; n <= 10; ++n)
        cboNumeriEsatti->addItem(QStringLiteral("Vincite garantite con %1 numeri esatti").arg(n));
    cboNumeriEsatti->setCurrentIndex(9);
    lblNumeriEsatti->setBuddy(cboNumeriEsatti);
    auto *esatti = new QHBoxLayout;
    esatti->addWidget(lblNumeriEsatti);
    esatti->addWidget(cboNumeriEsatti, 1);
    layout->addLayout(esatti);
    cmdVerifica = new QPushButton(QStringLiteral("Calcolo vincite garantite"), this);
    cmdVerifica->setObjectName(QStringLiteral("cmdVerifica"));
    cmdVerifica->setDefault(true);
    layout->addWidget(cmdVerifica, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdVerifica, &QPushButton::clicked, this, &frmVerificaVincite::verifica);
}

void frmVerificaVincite::scegli(int i)
{
    const QString titolo = i == 0 ? QStringLiteral("Selezionare il file delle colonne integrali...")
                                  : QStringLiteral("Selezionare il file delle colonne ridotte...");
    // Whatever the prompt returns replaces the field, so an empty result clears the path and,
    // through textChanged, disables cmdVerifica.
    txtNomeFile[size_t(i)]->setText(
        Prompter::get().apriFile(titolo, gPathDefaultColonne, filtroQt(gFiltroColonne)));
}

void frmVerificaVincite::aggiornaPulsante()
{
    cmdVerifica->setEnabled(!txtNomeFile[0]->text().isEmpty() && !txtNomeFile[1]->text().isEmpty());
}

void frmVerificaVincite::verifica()
{
    // The entries start at 1, so index 9, the initial choice, means 10 exact numbers.
    const int esatti = cboNumeriEsatti->currentIndex() + 1;
    int errore = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The calculation takes the reduced file first, the reverse of the field order; swapping the
    // two would still compile, as both are strings.
    const TabellaVincite tabella =
        m_calcolo(txtNomeFile[1]->text(), txtNomeFile[0]->text(), true, esatti, errore);
    QApplication::restoreOverrideCursor();
    // The calculation has already told the user why it failed, so nothing more is shown and the
    // dialog stays open.
    if (errore != 0)
        return;
    frmVinciteGarantite resoconto(this);
    resoconto.RunMe(tabella, esatti);
}
