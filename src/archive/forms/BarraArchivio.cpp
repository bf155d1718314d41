/*
 * Creates the archive's progress bar and limits how often it is updated and events are processed.
 * mostra and pompa each consult a timer of their own, so neither delays the other.
 */
#include "archive/forms/BarraArchivio.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <algorithm>
#include <limits>

QProgressBar *creaBarraArchivio(QWidget *parent)
{
    auto *barra = new QProgressBar(parent);
    barra->setObjectName(QStringLiteral("Status"));
    barra->setTextVisible(false);
    barra->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: rgb(0, 192, 0); }"
                                        "QProgressBar { color: white; }"));
    return barra;
}

AvanzamentoBarraArchivio::AvanzamentoBarraArchivio(QProgressBar *barra, const Orologio &orologio)
    : m_barra(barra), m_disegno(CadenzaAggiornamento::IntervalloDisegno, orologio),
      m_pompa(CadenzaAggiornamento::IntervalloPompa, orologio)
{}

void AvanzamentoBarraArchivio::mostra(int64_t fatto, int64_t totale)
{
    // A report that comes too early is dropped, not kept for later, so the bar may stop short of
    // the final value.
    if (!m_disegno.scaduta())
        return;
    constexpr int64_t massimo = std::numeric_limits<int>::max();
    // At least 1, since a QProgressBar with a range of 0 to 0 turns into a busy indicator.
    m_barra->setMaximum(int(std::clamp<int64_t>(totale, 1, massimo)));
    m_barra->setValue(int(std::clamp<int64_t>(fatto, 0, massimo)));
}

void AvanzamentoBarraArchivio::pompa(QEventLoop::ProcessEventsFlags tipi)
{
    if (m_pompa.scaduta())
        QCoreApplication::processEvents(tipi);
}
