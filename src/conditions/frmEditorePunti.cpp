/*
 * Builds and runs an editor from a description: each entry gives a frame, a selector, its maximum
 * for a play and the access that reads and writes its setting. The panels, the selectors and the
 * description's entries share one index, which RunMe uses to load each selector and, after OK, to
 * store it.
 */
#include "conditions/frmEditorePunti.h"

#include "conditions/PannelloGrassetto.h"
#include "conditions/SelettoreCondizione.h"
#include "conditions/logica/MisureCornice.h"
#include "core/forms/Twips.h"
#include "model/clsSistema.h"
#include "punti/MkzPunti.h"

#include <QGridLayout>

namespace {
constexpr int righeDuePrimaColonna = 5;
}

// The description is held by reference, so it must outlive the window.
frmEditorePunti::frmEditorePunti(const EditorePunti &descrizione, QWidget *parent)
    : frmCondizioneAnd(descrizione.titolo, parent), m_descrizione(descrizione)
{
    auto *griglia = new QGridLayout(areaPannelli());
    griglia->setContentsMargins(0, 0, 0, 0);
    const bool dueColonne = descrizione.disposizione == EditorePunti::Disposizione::DueColonne;
    for (std::size_t i = 0; i < descrizione.pannelli.size(); ++i) {
        const SelettoreEditore &s = descrizione.pannelli[i];
        auto *cornice = new PannelloGrassetto(s.nomeCornice, s.didascalia, areaPannelli());
        const int indice = int(i);
        // Two columns fill downwards, five panels each: index 7 goes to row 2, column 1.
        if (dueColonne)
            griglia->addWidget(cornice, indice % righeDuePrimaColonna, indice / righeDuePrimaColonna,
                               Qt::AlignTop);
        else
            griglia->addWidget(cornice, indice, 0);
        m_pannelli.push_back(cornice);
        m_selettori.push_back(
            SelettoreCondizione::crea(s.nomeSelettore, s.etichettaPresenze, s.minimo, cornice->interno()));
    }
    // With fewer than ten panels the last cell of the second column, row 4, is free for the
    // buttons.
    if (dueColonne && int(descrizione.pannelli.size()) < 2 * righeDuePrimaColonna)
        pulsantiNeiPannelli(griglia, righeDuePrimaColonna - 1, 1);
}

bool frmEditorePunti::RunMe(clsSistema &sistema)
{
    mostraPronostico(sistema);
    const int giocata = sistema.Giocata();
    // Ranges come first: the width measured by adattaAlSelettore is taken from a selector after
    // its range is set for this play.
    for (std::size_t i = 0; i < m_selettori.size(); ++i)
        m_selettori[i]->selettore()->setPunteggioMassimo(m_descrizione.pannelli[i].massimo(giocata));
    if (m_descrizione.adatta)
        adattaAlSelettore();
    primaDelCaricamento();
    for (std::size_t i = 0; i < m_selettori.size(); ++i)
        m_selettori[i]->carica(m_descrizione.pannelli[i].accesso.leggi(sistema));

    if (!esegui())
        return false;
    for (std::size_t i = 0; i < m_selettori.size(); ++i)
        m_descrizione.pannelli[i].accesso.scrivi(sistema, m_selettori[i]->valore());
    return true;
}

void frmEditorePunti::adattaAlSelettore()
{
    const int larghezza =
        m_selettori[std::size_t(m_descrizione.pannelloMisura)]->selettore()->LarghezzaTwips();
    for (PannelloGrassetto *cornice : m_pannelli)
        cornice->setMinimumWidth(pixelDaTwips(misure_cornice::larghezzaPannello(larghezza), this));
    setMinimumWidth(pixelDaTwips(misure_cornice::larghezzaFinestra(larghezza), this));
}

void frmEditorePunti::Cancella()
{
    for (SelettoreCondizione *s : m_selettori)
        s->azzera();
    update();
    // front() needs at least one panel in the description.
    m_selettori.front()->selettore()->setFocus();
}
