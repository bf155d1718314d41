/*
 * Sizes and clears the per-row settings. Rows are checked against the vector's real size, not the
 * stored count, so after a failed Init reads give 0 and writes do nothing.
 */
#include "shop/automatic/clsBancoSistemi.h"

#include "core/Prompter.h"

#include <new>

namespace {

void erroreInit(const QString &descrizione)
{
    Prompter::get().messaggio(descrizione, Prompter::SoloOk, Prompter::Critico, QStringLiteral("ERRORE!"));
}

} // namespace

bool clsBancoSistemi::Init(int32_t MaxSistemi)
{
    m_maxSistemi = MaxSistemi;
    m_righe.clear();
    if (MaxSistemi < 0) {
        erroreInit(QStringLiteral("Indice non compreso nell'intervallo"));
        return false;
    }
    try {
        // Widened before adding 1, so the largest int32_t count does not overflow.
        m_righe.assign(std::size_t(MaxSistemi) + 1, Riga{});
    } catch (const std::bad_alloc &) {
        erroreInit(QStringLiteral("Memoria insufficiente"));
        return false;
    }
    return true;
}

void clsBancoSistemi::CancellaRiga(int32_t r)
{
    if (!dentro(r))
        return;
    Riga &riga = m_righe[std::size_t(r)];
    riga.qta = 0;
    riga.quote = 0;
    riga.costoQuota = 0;
}

bool clsBancoSistemi::AlmenoUno() const
{
    // Starts at 1 to pass the unused entry; with no rows the loop is skipped and the answer is
    // false.
    for (std::size_t r = 1; r < m_righe.size(); ++r)
        if (m_righe[r].qta > 0)
            return true;
    return false;
}
