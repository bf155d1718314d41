#include "core/forms/FinestraAvanzamento.h"

#include "core/forms/LarghezzaTitolo.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr int Scala = 1000;
std::chrono::milliseconds attesa{500};

} // namespace

std::chrono::milliseconds FinestraAvanzamento::attesaPrimaDiMostrarsi()
{
    return attesa;
}

void FinestraAvanzamento::setAttesaPrimaDiMostrarsi(std::chrono::milliseconds nuova)
{
    attesa = nuova;
}

FinestraAvanzamento::FinestraAvanzamento(QWidget *parent, const QString &testo, const QString &titolo,
                                         const QString &nome)
    : m_genitore(parent), m_testo(testo), m_titolo(titolo), m_nome(nome)
{}

QProgressDialog &FinestraAvanzamento::finestra()
{
    if (m_finestra)
        return *m_finestra;
    // The dialog's timer starts with it: made any earlier, it would show over the questions
    // the work asks before it starts, and take their clicks.
    m_finestra = std::make_unique<QProgressDialog>(m_testo, QStringLiteral("Annulla"), 0, Scala, m_genitore);
    m_finestra->setObjectName(m_nome);
    m_finestra->setWindowTitle(m_titolo);
    // Its title is the window's it runs for, often longer than its line: the title bar shows it whole.
    m_finestra->setMinimumWidth(std::max(m_finestra->minimumWidth(), larghezzaPerTitolo(*m_finestra)));
    m_finestra->setWindowModality(Qt::WindowModal);
    m_finestra->setMinimumDuration(int(attesa.count()));
    m_finestra->setAutoClose(false);
    m_finestra->setAutoReset(false);
    m_finestra->setValue(0);
    return *m_finestra;
}

void FinestraAvanzamento::progresso(int64_t fatto, int64_t totale)
{
    // A window the user cancelled, or closed, stays closed while the work winds down: a value given to
    // it would show it again.
    if (annullato())
        return;
    QProgressDialog &f = finestra();
    if (totale > 0)
        f.setValue(int(fatto * Scala / totale));
}

void FinestraAvanzamento::pompa()
{
    // Until the window shows, nothing stops the user's clicks reaching the window the work runs for.
    if (m_pompa.scaduta())
        QCoreApplication::processEvents(inputAmmesso() ? QEventLoop::AllEvents
                                                       : QEventLoop::ExcludeUserInputEvents);
}
