/*
 * Two auto-repeating arrows read a number from a line edit, add a step and write it back; the
 * box's text is the only store of the value.
 */
#include "engine/forms/UpDown.h"

#include "engine/setup/ValoreCasella.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QToolButton *freccia(Qt::ArrowType verso, QWidget *parent)
{
    auto *pulsante = new QToolButton(parent);
    pulsante->setArrowType(verso);
    pulsante->setAutoRepeat(true);
    pulsante->setFocusPolicy(Qt::NoFocus);
    pulsante->setFixedSize(16, 11);
    return pulsante;
}

} // namespace

UpDown::UpDown(QLineEdit *casella, int minimo, int massimo, QWidget *parent)
    : QWidget(parent), m_casella(casella), m_minimo(minimo), m_massimo(massimo)
{
    auto *su = freccia(Qt::UpArrow, this);
    su->setObjectName(QStringLiteral("su"));
    auto *giu = freccia(Qt::DownArrow, this);
    giu->setObjectName(QStringLiteral("giu"));
    // The step is read at each click, so a later setPassoFrecce applies at once.
    connect(su, &QToolButton::clicked, this, [this] { passo(m_passoFrecce); });
    connect(giu, &QToolButton::clicked, this, [this] { passo(-m_passoFrecce); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(su);
    layout->addWidget(giu);
}

void UpDown::passo(int delta)
{
    // Text giving no integer counts as the minimum: in a 1 to 999 box, up then writes 2.
    const int attuale = interoCasella(m_casella->text()).value_or(m_minimo);
    // std::clamp needs ordered bounds, even with a maximum set below the minimum.
    const int nuovo = std::clamp(attuale + delta, m_minimo, std::max(m_minimo, m_massimo));
    m_casella->setText(QString::number(nuovo));
}
