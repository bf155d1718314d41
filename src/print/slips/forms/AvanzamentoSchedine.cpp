/*
 * Shows a slip job's progress on a scale of 1000 steps and lets the window handle events while the
 * job runs.
 */
#include "print/slips/forms/AvanzamentoSchedine.h"

#include <QCoreApplication>

namespace {

constexpr int Scala = 1000;
constexpr int IntervalloPompa = 30;
constexpr int AttesaPrimaDiMostrarsi = 500;

} // namespace

AvanzamentoSchedine::AvanzamentoSchedine(QWidget *parent)
    : m_finestra(QStringLiteral("Stampa delle schedine in corso..."), QStringLiteral("Annulla"), 0, Scala,
                 parent)
{
    m_finestra.setObjectName(QStringLiteral("frmAvanzamentoSchedine"));
    m_finestra.setWindowTitle(QStringLiteral("Stampa Schedine"));
    m_finestra.setWindowModality(Qt::WindowModal);
    m_finestra.setMinimumDuration(AttesaPrimaDiMostrarsi);
    // With closing and resetting off, reaching 1000 does not hide the window.
    m_finestra.setAutoClose(false);
    m_finestra.setAutoReset(false);
    m_finestra.setValue(0);
    m_ultimaPompa.start();
}

void AvanzamentoSchedine::progresso(int64_t fatto, int64_t totale)
{
    // 3 done of 8 sets 375; a total of zero leaves the bar where it is.
    if (totale > 0)
        m_finestra.setValue(int(fatto * Scala / totale));
}

void AvanzamentoSchedine::pompa()
{
    // Events run at most once in 30 ms, so frequent calls cost the job little.
    if (m_ultimaPompa.elapsed() < IntervalloPompa)
        return;
    m_ultimaPompa.restart();
    QCoreApplication::processEvents();
}
