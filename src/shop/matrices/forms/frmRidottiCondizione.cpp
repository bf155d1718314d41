/*
 * Makes the user mark exactly as many forecast numbers as the chosen matrix conditions. RunMe
 * loads the marks from the system into m_segni, the grid edits them there, and they are written
 * back only on OK, so cancelling leaves the system as it was. The caller must have set TempRiga to
 * the matrix's row beforehand.
 */
#include "shop/matrices/forms/frmRidottiCondizione.h"

#include "engine/forms/FinestraDialogo.h"
#include "engine/forms/GrigliaPronostico.h"
#include "shop/matrices/clsMatrici.h"
#include "shop/matrices/clsSistemaRid.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmRidottiCondizione::frmRidottiCondizione(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    setWindowTitle(QStringLiteral("Impostazione numeri condizionati"));
    m_segni.impostaRettangoli(false);
    auto *cornice = new QGroupBox(this);
    m_descrizione = new QLabel(cornice);
    m_descrizione->setObjectName(QStringLiteral("lblDescrizione"));
    m_descrizione->setAlignment(Qt::AlignCenter);
    auto *layoutCornice = new QVBoxLayout(cornice);
    layoutCornice->addWidget(m_descrizione);

    m_griglia = new GrigliaPronostico(m_segni, this);
    connect(m_griglia, &GrigliaPronostico::statiCambiati, this, &frmRidottiCondizione::aggiornaOK);
    auto *pulsanti = pulsantiOkAnnulla(this, QStringLiteral("OK"), false);
    // Found by its object name: if the helper named it otherwise, m_ok would be null and
    // aggiornaOK would fail.
    m_ok = findChild<QPushButton *>(QStringLiteral("cmdOK"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(cornice);
    layout->addWidget(m_griglia, 0, Qt::AlignHCenter);
    layout->addLayout(pulsanti);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmRidottiCondizione::aggiornaOK()
{
    m_ok->setEnabled(m_segni.numeriGiocati() == m_richiesti);
}

bool frmRidottiCondizione::RunMe(clsSistemaRid &sistema, const clsMatrici &matrici)
{
    for (int n = 1; n <= 20; ++n) {
        // Only numbers in state 1 can be marked. An earlier choice is proposed again unless its
        // number has since left that state; it then starts out and locked.
        const bool selezionato = sistema.Pronostico(n) == 1;
        m_segni.impostaStato(n, selezionato && sistema.Condizionati(n) == 1 ? EditorPronostico::InGioco
                                                                            : EditorPronostico::Fuori);
        m_segni.impostaBloccato(n, !selezionato);
    }
    const int32_t riga = sistema.TempRiga();
    m_richiesti = matrici.MatriciNumeriCondizionati(riga);
    // The first arg replaces both %1: with 5 numbers and condition 3 the second line reads "(3
    // punti sui 5 numeri)".
    m_descrizione->setText(QStringLiteral("SELEZIONARE %1 NUMERI\n(%2 punti sui %1 numeri)")
                               .arg(m_richiesti)
                               .arg(matrici.MatriciCondizione(riga)));
    m_griglia->portaCursore(0, 0);
    // Called directly because m_richiesti has just changed and OK must match the marks loaded
    // above.
    aggiornaOK();
    m_griglia->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    // All 20 are written, so marks from an earlier choice are cleared too.
    for (int n = 1; n <= 20; ++n)
        sistema.setCondizionati(n, int16_t(m_segni.stato(n)));
    return true;
}
