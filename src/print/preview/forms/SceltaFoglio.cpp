/*
 * Moves a document's paper and orientation into combo boxes and back. Each entry carries the
 * document's own number as its data, so applica() stores that and not the text shown. mostra()
 * comes first, or applica() would write the boxes' initial entries.
 */
#include "print/preview/forms/SceltaFoglio.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPageSize>

SceltaFoglio::SceltaFoglio(QFormLayout &form, Formato formato) : m_orientamento(new QComboBox)
{
    if (formato == Formato::Offerto) {
        m_carta = new QComboBox;
        m_carta->setObjectName(QStringLiteral("cboCarta"));
        for (QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::B5,
                                         QPageSize::Letter, QPageSize::Legal})
            m_carta->addItem(QPageSize::name(id), int(id));
        form.addRow(QStringLiteral("&Formato carta:"), m_carta);
    }
    m_orientamento->setObjectName(QStringLiteral("cboOrientamento"));
    m_orientamento->addItem(QStringLiteral("Verticale"), int(VP::Verticale));
    m_orientamento->addItem(QStringLiteral("Orizzontale"), int(VP::Orizzontale));
    form.addRow(QStringLiteral("&Orientamento:"), m_orientamento);
}

void SceltaFoglio::mostra(const VPDocumento &vp)
{
    if (m_carta) {
        const int carta = m_carta->findData(vp.PaperSize());
        // The six papers hold indexes 0 to 5, so the first one added gets 6, the count of 7 less
        // 1. It stays in the list, where a later call finds it.
        if (carta < 0)
            m_carta->addItem(QPageSize::name(QPageSize::PageSizeId(vp.PaperSize())), vp.PaperSize());
        m_carta->setCurrentIndex(carta < 0 ? m_carta->count() - 1 : carta);
    }
    // These indexes follow the order in which the constructor adds the two entries.
    m_orientamento->setCurrentIndex(vp.Orientation() == VP::Orizzontale ? 1 : 0);
}

void SceltaFoglio::applica(VPDocumento &vp) const
{
    // A box with no paper chosen gives no paper: its empty value would be QPageSize's Letter.
    if (m_carta && m_carta->currentIndex() >= 0)
        vp.setPaperSize(m_carta->currentData().toInt());
    vp.setOrientation(m_orientamento->currentData().toInt());
}
