/*
 * Builds a range dialog and turns the option chosen into the code its subclass gave for it. The
 * constructor stacks the options and the buttons; risposta then runs the dialog and reads the
 * choice.
 */
#include "conditions/DialogoIntervallo.h"

#include "conditions/SceltaIntervallo.h"
#include "conditions/logica/RisposteQuadro.h"
#include "engine/forms/FinestraDialogo.h"

#include <QVBoxLayout>

DialogoIntervallo::DialogoIntervallo(const QString &titolo, const QStringList &opzioni,
                                     std::vector<int32_t> codici, int predefinita, bool okPredefinito,
                                     QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), m_codici(std::move(codici))
{
    setWindowTitle(titolo);
    m_scelta = new SceltaIntervallo(QString(), opzioni, predefinita,
                                    {QStringLiteral("txtNumeroDa"), QStringLiteral("txtNumeroA")}, this);
    auto *layout = new QVBoxLayout(this);
    // A layout of its own, so controls added later through corpo() still land above the buttons.
    m_corpo = new QVBoxLayout;
    m_corpo->addWidget(m_scelta);
    layout->addLayout(m_corpo);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), okPredefinito));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int32_t DialogoIntervallo::risposta(int32_t &da, int32_t &a)
{
    if (exec() != QDialog::Accepted)
        return 0;
    // The option's index picks the code, so codici needs one entry per option: with {3, 2, 1}, the
    // third option answers 1 and reads the range.
    const int32_t codice = m_codici[size_t(m_scelta->scelta())];
    if (codice == 1)
        intervalloDigitato(m_scelta->testo(0), m_scelta->testo(1), da, a);
    return codice;
}
