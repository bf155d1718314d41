#pragma once

#include "conditions/logica/SelettoreEditore.h"

#include <vector>

// The AND editors whose panels are score selectors, as configuration: one description each,
// read by the one window that builds them.
struct EditorePunti
{
    enum class Disposizione { Pila, DueColonne };

    int tipo;
    QString titolo;
    // Whether the selectors' tops follow Giocata and the window is sized from them.
    bool adatta;
    Disposizione disposizione;
    // The panel whose selector sizes the others (the widest).
    int pannelloMisura;
    std::vector<SelettoreEditore> pannelli;
};

namespace editori_punti {

const EditorePunti &pariDispari();
const EditorePunti &ieIIMeta();
const EditorePunti &consecutivita();
const EditorePunti &interruzioni();
const EditorePunti &parSim();
const EditorePunti &resti();
const EditorePunti &sommaCifra();
const EditorePunti &filtroArchivio();

// The eight above, in the order of the kinds' menu.
std::vector<const EditorePunti *> tutti();

// Sequele & Gruppi: run length k (1 to 15) on tab k, values 0 to Giocata div k.
std::vector<SelettoreEditore> sequele();
// Vortice: position and arms of the direct walk, then of the inverse one, values 1 to Giocata.
std::vector<SelettoreEditore> vortice();

} // namespace editori_punti
