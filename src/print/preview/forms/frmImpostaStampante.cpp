#include "print/preview/forms/frmImpostaStampante.h"

#include "engine/forms/FinestraDialogo.h"

#include <QComboBox>
#include <QFormLayout>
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
    connect(m_stampante, &QComboBox::currentTextChanged, this,
            [this](const QString &nome) { m_alimentazione->perStampante(nome); });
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
    m_stampante->setCurrentIndex(m_stampante->findText(attuale, Qt::MatchExactly));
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
