#include "core/forms/FinestraAvanzamento.h"

#include <QCoreApplication>

namespace {

constexpr int Scala = 1000;
constexpr int IntervalloPompa = 30;
constexpr int AttesaPrimaDiMostrarsi = 500;

} // namespace

FinestraAvanzamento::FinestraAvanzamento(QWidget *parent, const QString &testo, const QString &titolo,
                                         const QString &nome)
    : m_finestra(testo, QStringLiteral("Annulla"), 0, Scala, parent)
{
    m_finestra.setObjectName(nome);
    m_finestra.setWindowTitle(titolo);
    m_finestra.setWindowModality(Qt::WindowModal);
    m_finestra.setMinimumDuration(AttesaPrimaDiMostrarsi);
    m_finestra.setAutoClose(false);
    m_finestra.setAutoReset(false);
    m_finestra.setValue(0);
    m_ultimaPompa.start();
}

void FinestraAvanzamento::progresso(int64_t fatto, int64_t totale)
{
    if (totale > 0)
        m_finestra.setValue(int(fatto * Scala / totale));
}

void FinestraAvanzamento::pompa()
{
    if (m_ultimaPompa.elapsed() < IntervalloPompa)
        return;
    m_ultimaPompa.restart();
    QCoreApplication::processEvents();
}
