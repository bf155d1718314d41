/*
 * Fills a combo box with a printer's paper sources and puts the one picked on the document. The
 * bin wanted stays in m_scelto, apart from the box, and so outlives each refill. mostra() leaves
 * the box alone: perStampante() must follow it.
 */
#include "print/preview/forms/SceltaAlimentazione.h"

#include "core/forms/PuntatoreOccupato.h"
#include "print/document/VPStampanti.h"

#include <QComboBox>
#include <QFormLayout>

SceltaAlimentazione::SceltaAlimentazione(QFormLayout &form, Sorgenti sorgenti)
    : m_form(form), m_cassetto(new QComboBox), m_sorgenti(std::move(sorgenti))
{
    m_cassetto->setObjectName(QStringLiteral("cboAlimentazione"));
    // activated tells the user's picks alone: the clear() and setCurrentIndex() of perStampante()
    // leave m_scelto as it was.
    QObject::connect(m_cassetto, &QComboBox::activated, m_cassetto,
                     [this] { m_scelto = m_cassetto->currentData().toInt(); });
    form.addRow(QStringLiteral("&Alimentazione carta:"), m_cassetto);
    form.setRowVisible(m_cassetto, false);
}

void SceltaAlimentazione::mostra(const VPDocumento &vp)
{
    m_scelto = vp.PaperBin();
}

void SceltaAlimentazione::perStampante(const QString &stampante)
{
    m_cassetto->clear();
    QList<QPrinter::PaperSource> sorgenti;
    {
        // Qt's printer asks the printing system for them as long as its library waits.
        const PuntatoreOccupato occupato;
        sorgenti = m_sorgenti(stampante);
    }
    // A source with no bin number could not be stored: it is not offered.
    for (QPrinter::PaperSource sorgente : sorgenti) {
        const int cassetto = VPCassettoDaSorgente(sorgente);
        if (cassetto > 0 && m_cassetto->findData(cassetto) < 0)
            m_cassetto->addItem(VPNomeCassetto(cassetto), cassetto);
    }
    // A bin the printer lacks gives -1, nothing selected: applica() then keeps the document's.
    m_cassetto->setCurrentIndex(m_cassetto->findData(m_scelto));
    m_form.setRowVisible(m_cassetto, m_cassetto->count() > 1);
}

void SceltaAlimentazione::applica(VPDocumento &vp) const
{
    if (m_cassetto->count() > 1 && m_cassetto->currentIndex() >= 0)
        vp.setPaperBin(m_cassetto->currentData().toInt());
}
