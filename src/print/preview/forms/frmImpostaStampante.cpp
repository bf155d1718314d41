#include "print/preview/forms/frmImpostaStampante.h"

#include "core/Prompter.h"
#include "core/mkzFunzioniGeneriche.h"
#include "engine/forms/FinestraDialogo.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPSistemaStampa.h"
#include "print/document/VPStampanteUsata.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

frmImpostaStampante::frmImpostaStampante(QWidget *parent, SceltaFoglio::Formato formato,
                                         StampantiOfferte stampanti)
    : QDialog(parent, flagsDialogo(true)), m_stampante(new QComboBox), m_avviso(new QLabel)
{
    setWindowTitle(QStringLiteral("Imposta stampante"));
    m_stampante->setObjectName(QStringLiteral("cboStampante"));
    m_stampante->addItems(stampanti.nomi());
    // A long printer name does not widen the dialog past a small screen.
    m_stampante->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_stampante->setMinimumContentsLength(32);
    m_form = new QFormLayout;
    m_form->addRow(QStringLiteral("&Stampante:"), m_stampante);
    m_avviso->setObjectName(QStringLiteral("lblStampante"));
    m_avviso->setWordWrap(true);
    m_form->addRow(m_avviso);
    m_form->setRowVisible(m_avviso, false);
    m_alimentazione = std::make_unique<SceltaAlimentazione>(*m_form, std::move(stampanti.sorgenti));
    m_foglio = std::make_unique<SceltaFoglio>(*m_form, formato);
    connect(m_stampante, &QComboBox::currentIndexChanged, this, &frmImpostaStampante::sceltaStampante);
    // A pick of the printer already shown changes no index, and is a pick all the same; one the
    // set-up refused, which put the shown printer back, is none.
    connect(m_stampante, &QComboBox::activated, this, [this] {
        if (!std::exchange(m_sceltaRifiutata, false))
            m_stampanteScelta = true;
    });
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), true));
    // The dialog follows the paper source's row as it comes and goes with the printer.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

frmImpostaStampante::~frmImpostaStampante() = default;

bool frmImpostaStampante::RunMe(VPDocumento &vp)
{
    // The printer the pages would go to, whichever window opens the set-up: on a machine with no
    // printer, the PDF printer. While the printing system cannot be asked, the printer stored, which
    // the pages go to once it answers. A document may hold a printer that stood in for the stored one
    // as the program started: the window that opens the set-up tells the one the pages go to now.
    m_attuale = m_inUso.isEmpty() ? VPStampanteInUso(vp.Device()) : m_inUso;
    m_stampanteScelta = false;
    m_alimentazione->mostra(vp);
    {
        // The window that opens the set-up has just asked the printing system. While it cannot be
        // asked, the printer stored is none of the system's: it is listed all the same, with the
        // line that says why, rather than an empty box.
        const QSignalBlocker fermo(m_stampante);
        if (m_stampante->findText(m_attuale, Qt::MatchExactly) < 0)
            m_stampante->insertItem(std::max(0, m_stampante->findText(stampantePdf(), Qt::MatchExactly)),
                                    m_attuale);
        m_stampante->setCurrentIndex(m_stampante->findText(m_attuale, Qt::MatchExactly));
    }
    // Its paper sources are read through Qt's printer, which reads its description: a system that
    // answered without it is asked for it first, within its bound.
    if (VPInterrogazioneStampa::risposta().risponde && !VPInterrogazioneStampa::qtNonAttende({m_attuale}))
        VPInterrogazioneStampa::interrogaPerQt({m_attuale});
    m_rigaMostrata = m_stampante->currentIndex();
    m_alimentazione->perStampante(m_stampante->currentText());
    mostraAvviso();
    m_foglio->mostra(vp);
    if (exec() != QDialog::Accepted)
        return false;
    if (m_stampanteScelta && m_stampante->currentIndex() >= 0)
        vp.setDevice(m_stampante->currentText());
    m_alimentazione->applica(vp);
    m_foglio->applica(vp);
    return true;
}

void frmImpostaStampante::avvisoPer(const QString &memorizzata, const QString &cosa)
{
    const VPRispostaStampa &sistema = VPInterrogazioneStampa::risposta();
    const VPStampanteUsata usata = VPStampanteUsata::per(memorizzata, sistema, cosa);
    m_avviso->setText(usata.avviso);
    m_inUso = usata.stampante;
}

void frmImpostaStampante::sceltaStampante(int riga)
{
    const QString nome = m_stampante->itemText(riga);
    if (nome == stampantePdf() || VPInterrogazioneStampa::interrogaPerQt({nome})) {
        m_rigaMostrata = riga;
        m_alimentazione->perStampante(nome);
        mostraAvviso();
        return;
    }
    {
        const QSignalBlocker fermo(m_stampante);
        m_stampante->setCurrentIndex(m_rigaMostrata);
    }
    m_sceltaRifiutata = true;
    Prompter::get().messaggio(VPSistemaStampa::testoSenzaRisposta(), Prompter::SoloOk, Prompter::Critico,
                              QStringLiteral("Errore!"));
}

void frmImpostaStampante::mostraAvviso()
{
    m_form->setRowVisible(m_avviso, !m_avviso->text().isEmpty() && m_stampante->currentText() == m_attuale);
}
