/*
 * Makes the frame's own font bold for the caption and gives the content widget a separate font of
 * normal weight.
 */
#include "conditions/PannelloGrassetto.h"

#include <QVBoxLayout>

PannelloGrassetto::PannelloGrassetto(const QString &nome, const QString &titolo, QWidget *parent)
    : QGroupBox(titolo, parent), m_interno(new QWidget(this))
{
    setObjectName(nome);
    // Set explicitly, or the content would inherit the caption's weight.
    QFont normale = font();
    normale.setBold(false);
    QFont grassetto = font();
    grassetto.setBold(true);
    // Both copies are taken before this call, after which font() would return the bold one.
    setFont(grassetto);
    m_interno->setFont(normale);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(m_interno);
}
