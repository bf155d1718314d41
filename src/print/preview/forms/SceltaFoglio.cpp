#include "print/preview/forms/SceltaFoglio.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPageSize>

SceltaFoglio::SceltaFoglio(QFormLayout &form) : m_carta(new QComboBox), m_orientamento(new QComboBox)
{
    m_carta->setObjectName(QStringLiteral("cboCarta"));
    m_orientamento->setObjectName(QStringLiteral("cboOrientamento"));
    for (QPageSize::PageSizeId id :
         {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::B5, QPageSize::Letter, QPageSize::Legal})
        m_carta->addItem(QPageSize::name(id), int(id));
    m_orientamento->addItem(QStringLiteral("Verticale"), int(VP::Verticale));
    m_orientamento->addItem(QStringLiteral("Orizzontale"), int(VP::Orizzontale));
    form.addRow(QStringLiteral("&Formato carta:"), m_carta);
    form.addRow(QStringLiteral("&Orientamento:"), m_orientamento);
}

void SceltaFoglio::mostra(const VPDocumento &vp)
{
    const int carta = m_carta->findData(vp.PaperSize());
    if (carta < 0)
        m_carta->addItem(QPageSize::name(QPageSize::PageSizeId(vp.PaperSize())), vp.PaperSize());
    m_carta->setCurrentIndex(carta < 0 ? m_carta->count() - 1 : carta);
    m_orientamento->setCurrentIndex(vp.Orientation() == VP::Orizzontale ? 1 : 0);
}

void SceltaFoglio::applica(VPDocumento &vp) const
{
    vp.setPaperSize(m_carta->currentData().toInt());
    vp.setOrientation(m_orientamento->currentData().toInt());
}
