#include "print/preview/forms/frmImpostaStampante.h"

#include "core/Prompter.h"
#include "core/mkzFunzioniGeneriche.h"
#include "engine/forms/FinestraDialogo.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPSistemaStampa.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

frmImpostaStampante::frmImpostaStampante(QWidget *parent, SceltaFoglio::Formato formato,
                                         StampantiOfferte stampanti)
    : QDialog(parent, flagsDialogo(true)), m_stampante(new QComboBox)
{
    setWindowTitle(QStringLiteral("Imposta stampante"));
    m_stampante->setObjectName(QStringLiteral("cboStampante"));
    m_stampante->addItems(stampanti.nomi());
    // A long printer name does not widen the dialog past a small screen.
    m_stampante->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_stampante->setMinimumContentsLength(32);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Stampante:"), m_stampante);
    m_alimentazione = std::make_unique<SceltaAlimentazione>(*form, std::move(stampanti.sorgenti));
    m_foglio = std::make_unique<SceltaFoglio>(*form, formato);
    connect(m_stampante, &QComboBox::currentIndexChanged, this, &frmImpostaStampante::sceltaStampante);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), true));
    // The dialog follows the paper source's row as it comes and goes with the printer.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

frmImpostaStampante::~frmImpostaStampante() = default;

bool frmImpostaStampante::RunMe(VPDocumento &vp)
{
    // The printer the pages would go to, whichever window opens the set-up: on a machine with no
    // printer, the PDF printer.
    const QString attuale = VPStampanteInUso(vp.Device());
    m_alimentazione->mostra(vp);
    {
        // The window that opens the set-up has just asked the printing system.
        const QSignalBlocker fermo(m_stampante);
        m_stampante->setCurrentIndex(m_stampante->findText(attuale, Qt::MatchExactly));
    }
    m_rigaMostrata = m_stampante->currentIndex();
    m_alimentazione->perStampante(m_stampante->currentText());
    m_foglio->mostra(vp);
    if (exec() != QDialog::Accepted)
        return false;
    if (m_stampante->currentIndex() >= 0)
        vp.setDevice(m_stampante->currentText());
    m_alimentazione->applica(vp);
    m_foglio->applica(vp);
    return true;
}

void frmImpostaStampante::sceltaStampante(int riga)
{
    const QString nome = m_stampante->itemText(riga);
    if (nome == stampantePdf() || VPInterrogazioneStampa::interrogaPerQt()) {
        m_rigaMostrata = riga;
        m_alimentazione->perStampante(nome);
        return;
    }
    {
        const QSignalBlocker fermo(m_stampante);
        m_stampante->setCurrentIndex(m_rigaMostrata);
    }
    Prompter::get().messaggio(VPSistemaStampa::testoNonRisponde(), Prompter::SoloOk, Prompter::Critico,
                              QStringLiteral("Errore!"));
}
