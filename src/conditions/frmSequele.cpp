/*
 * Edits one score setting per run length, each length on its own tab. The constructor builds a tab
 * for every entry of the description table, and one index k ties together a description, its
 * selector and its tab. RunMe hides the tabs past Giocata, sizes the window, loads the selectors,
 * runs the dialog and, once it is accepted, writes back the lengths it loaded. Cancella relies on
 * the m_giocata that RunMe stores before the dialog opens.
 */
#include "conditions/frmSequele.h"

#include "conditions/SelettoreCondizione.h"
#include "conditions/logica/MisureCornice.h"
#include "conditions/logica/TabellaEditoriPunti.h"
#include "core/forms/Twips.h"
#include "model/clsSistema.h"
#include "punti/MkzPunti.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

frmSequele::frmSequele(QWidget *parent)
    : frmCondizioneAnd(QStringLiteral("Sequele/Gruppi condizionati"), parent),
      m_descrizioni(editori_punti::sequele()), m_schede(new QTabWidget(areaPannelli()))
{
    m_schede->setObjectName(QStringLiteral("SSTabSeq"));
    for (const SelettoreEditore &d : m_descrizioni) {
        auto *scheda = new QWidget;
        m_selettori.push_back(
            SelettoreCondizione::crea(d.nomeSelettore, d.etichettaPresenze, d.minimo, scheda));
        m_schede->addTab(scheda, d.didascalia);
    }
    auto *layout = new QVBoxLayout(areaPannelli());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_schede);
}

bool frmSequele::RunMe(clsSistema &sistema)
{
    mostraPronostico(sistema);
    m_giocata = sistema.Giocata();
    // The clamp keeps k inside the table: with ten tabs, a Giocata of 12 gives 10 lengths and one
    // of -1 gives none.
    const auto lunghezze = std::size_t(std::clamp(m_giocata, 0, int(m_selettori.size())));
    for (std::size_t k = 0; k < m_selettori.size(); ++k) {
        m_schede->setTabVisible(int(k), k < lunghezze);
        if (k < lunghezze)
            m_selettori[k]->selettore()->setPunteggioMassimo(m_descrizioni[k].massimo(m_giocata));
    }
    // The tab control is as wide as its selectors, so that the one shown is whole, with its
    // tabs in one row; it grows where the font needs more room for the tabs.
    const int larghezza = m_selettori.front()->selettore()->LarghezzaTwips();
    m_schede->tabBar()->setUsesScrollButtons(false);
    const int schede = std::max(pixelDaTwips(misure_cornice::larghezzaSchedeSequele(larghezza), this),
                                m_schede->tabBar()->sizeHint().width() + 4);
    m_schede->setMinimumWidth(schede);
    setMinimumWidth(schede + pixelDaTwips(misure_cornice::larghezzaFinestraSequele(0), this));
    m_schede->setCurrentIndex(0);
    for (std::size_t k = 0; k < lunghezze; ++k)
        m_selettori[k]->carica(m_descrizioni[k].accesso.leggi(sistema));

    if (!esegui())
        return false;
    // The bound is the same as in the loading loop: a selector past it was not loaded, so storing
    // its value would overwrite settings the user never saw.
    for (std::size_t k = 0; k < lunghezze; ++k)
        m_descrizioni[k].accesso.scrivi(sistema, m_selettori[k]->valore());
    return true;
}

void frmSequele::Cancella()
{
    for (int k = 0; k < std::min(m_giocata, int(m_selettori.size())); ++k)
        m_selettori[std::size_t(k)]->azzera();
}
