/*
 * Turns each menu command into calls on the window's callbacks and on the system. The two runs
 * share elabora and the two condition dialogs share condizioni, differing only in the command
 * tested and the mode number passed on. Callbacks are called without checking that they are set,
 * so the caller must fill in each one its commands reach: an empty std::function throws.
 */
#include "engine/setup/ComandiSviluppo.h"

#include "model/clsSistema.h"

#include <utility>

namespace {
constexpr int modoProva = 1;
constexpr int modoSviluppo = 2;
constexpr int modoAnd = 0;
constexpr int modoLink = -1;
} // namespace

ComandiSviluppo::ComandiSviluppo(clsSistema &sistema, Finestra finestra)
    : m_sistema(sistema), m_finestra(std::move(finestra))
{}

void ComandiSviluppo::ElaborazioneInProva()
{
    elabora(Comando::ElaborazioneInProva, modoProva);
}

void ComandiSviluppo::SviluppoSistema()
{
    elabora(Comando::SviluppoSistema, modoSviluppo);
}

void ComandiSviluppo::elabora(Comando comando, int modo)
{
    if (!m_finestra.abilitato(comando))
        return;
    m_finestra.avviaElaborazione(modo);
    m_finestra.aggiornaStato();
    m_sistema.CronologiaAdd();
}

void ComandiSviluppo::ConfiguraSviluppo()
{
    if (!m_finestra.abilitato(Comando::Configura))
        return;
    // The dialog's result doubles as the run mode, so 1 or 2 goes to the engine unchanged and
    // other values lead only to the refresh.
    const int esito = m_finestra.configuraSviluppo(m_sistema);
    if (esito == modoProva || esito == modoSviluppo)
        m_finestra.avviaElaborazione(esito);
    m_finestra.aggiornaStato();
}

void ComandiSviluppo::CondizioniAND()
{
    condizioni(Comando::CondizioniAND, modoAnd);
}

void ComandiSviluppo::CondizioniLINK()
{
    condizioni(Comando::CondizioniLINK, modoLink);
}

void ComandiSviluppo::condizioni(Comando comando, int modo)
{
    if (!m_finestra.abilitato(comando))
        return;
    if (m_finestra.condizioniInGioco(modo, m_sistema))
        m_finestra.aggiornaStato();
}

void ComandiSviluppo::Cronologia()
{
    m_finestra.mostraCronologia(m_sistema.Cronologia());
}
