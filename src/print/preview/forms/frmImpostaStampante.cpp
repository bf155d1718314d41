#include "print/preview/forms/frmImpostaStampante.h"

#include "engine/forms/FinestraDialogo.h"
#include "print/document/VPStampanti.h"
#include "print/preview/forms/SceltaFoglio.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPrinterInfo>
#include <QVBoxLayout>

frmImpostaStampante::frmImpostaStampante(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), m_stampante(new QComboBox)
{
    setWindowTitle(QStringLiteral("Imposta stampante"));
    m_stampante->setObjectName(QStringLiteral("cboStampante"));
    m_stampante->addItems(VPStampantiConPdf());
    // A long printer name does not widen the dialog past a small screen.
    m_stampante->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_stampante->setMinimumContentsLength(32);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Stampante:"), m_stampante);
    m_foglio = std::make_unique<SceltaFoglio>(*form);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), true));
}

frmImpostaStampante::~frmImpostaStampante() = default;

bool frmImpostaStampante::RunMe(VPDocumento &vp)
{
    // A document with no printer of its own goes to the default one.
    const QString attuale = vp.Device().isEmpty() ? QPrinterInfo::defaultPrinterName() : vp.Device();
    m_stampante->setCurrentIndex(m_stampante->findText(attuale, Qt::MatchExactly));
    m_foglio->mostra(vp);
    if (exec() != QDialog::Accepted)
        return false;
    if (m_stampante->currentIndex() >= 0)
        vp.setDevice(m_stampante->currentText());
    m_foglio->applica(vp);
    return true;
}
