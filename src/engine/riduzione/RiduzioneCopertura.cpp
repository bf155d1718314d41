/*
 * Covers a stream of columns greedily while holding only a window of them. accetta() counts a
 * column as covered or queues it, and both it and concludi() lead to riduciFinestra(), the loop
 * that chooses, sweeps and hands over full batches. m_coperte grows on arrival or at a sweep, and
 * reaching the target ends the loop. The flag set by concludi() lets the loop go on below a full
 * window.
 */
#include "engine/riduzione/RiduzioneCopertura.h"

#include "engine/riduzione/PuntiInBlocco.h"

#include <utility>

namespace {

RiduzioneCopertura::Impostazioni normalizza(RiduzioneCopertura::Impostazioni imp)
{
    imp.garanzia = imp.garanzia.normalizzata();
    // Derived from the guarantee, overriding whatever the caller put in scelta, so that scoring
    // and covering agree.
    imp.scelta.garanzia = imp.garanzia.punti;
    imp.scelta.ortogonale = imp.garanzia.ortogonale();
    // With a window of 0 the loop in riduciFinestra() would still continue once nothing is
    // pending.
    if (imp.finestra < 1)
        imp.finestra = 1;
    return imp;
}

} // namespace

RiduzioneCopertura::RiduzioneCopertura(const Impostazioni &impostazioni, Avanzamento &avanzamento,
                                       Scarico scarico, std::function<void()> suScelta)
    : m_imp(normalizza(impostazioni)), m_vincite(m_imp.garanzia.vinciteRichieste()),
      m_avanzamento(avanzamento), m_scarico(std::move(scarico)), m_suScelta(std::move(suScelta)),
      m_finestra(m_imp.garanzia.giocata), m_copertura(m_imp.garanzia)
{}

EsitoRiduzione RiduzioneCopertura::accetta(Colonna colonna)
{
    colonna &= mascheraNumeri;
    uint16_t esatti = 0;
    if (m_copertura.quante() > 0 && m_copertura.copre(colonna, &esatti)) {
        ++m_coperte;
        return EsitoRiduzione::Completata;
    }
    // The count left by copre() enters the window with the column; it is 0 when no choice is held.
    m_finestra.aggiungi(colonna, esatti);
    if (m_finestra.quante() >= m_imp.finestra)
        return riduciFinestra();
    return EsitoRiduzione::Completata;
}

EsitoRiduzione RiduzioneCopertura::concludi()
{
    m_drenaggio = true;
    if (m_finestra.vuota() || m_coperte >= m_imp.obiettivo)
        return EsitoRiduzione::Completata;
    return riduciFinestra();
}

EsitoRiduzione RiduzioneCopertura::riduciFinestra()
{
    for (;;) {
        const Colonna scelta = TrovaColonnaMigliore(m_finestra, m_imp.scelta, m_avanzamento);
        // Must come before the sweep: in the orthogonal case spazza() asks m_copertura, which has
        // to know the new column.
        m_copertura.aggiungi(scelta);
        spazza(scelta);
        if (m_suScelta)
            m_suScelta();
        m_avanzamento.pompa();
        if (m_avanzamento.annullato())
            return EsitoRiduzione::Annullata;
        if (m_copertura.quante() >= massimoColonneRidotte) {
            if (m_scarico && !m_scarico(m_copertura.scelte()))
                return EsitoRiduzione::Annullata;
            m_scritte += m_copertura.quante();
            // From here on new arrivals are compared only with choices made after this point.
            m_copertura.svuota();
        }
        if (m_coperte >= m_imp.obiettivo)
            return EsitoRiduzione::Completata;
        if (m_finestra.quante() >= m_imp.finestra)
            continue;
        if (m_finestra.vuota() || !m_drenaggio)
            return EsitoRiduzione::Completata;
    }
}

void RiduzioneCopertura::spazza(Colonna scelta)
{
    const uint32_t g = uint32_t(m_imp.garanzia.punti);
    if (!m_imp.garanzia.ortogonale()) {
        m_coperte += m_finestra.togliCoperte(scelta, g, m_vincite);
        return;
    }
    // A column sharing fewer than g numbers with the new column has no subset it could
    // cover, so it stays as uncovered as it was.
    m_coperte += m_finestra.togliVicine(
        scelta, g, [&](int i, uint32_t) { return m_copertura.copre(m_finestra.colonna(i)); });
}
