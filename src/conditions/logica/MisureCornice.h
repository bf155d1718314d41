#pragma once

// The sizing rules of the AND condition editors, in twips. A selector sizes itself to its
// range, so each rule starts from the selector's width read after the range is set.
namespace misure_cornice {

constexpr int larghezzaPronostico = 2145;

// Score-selector editors that follow Giocata: each panel and the window's outer width.
int larghezzaPannello(int larghezzaSelettore);
int larghezzaFinestra(int larghezzaSelettore);

// Sequele: the tab control as wide as its selectors, and the window's outer width around it.
int larghezzaSchedeSequele(int larghezzaSelettore);
int larghezzaFinestraSequele(int larghezzaSchede);

// Distanze: the top of gap row i (0 to 13) on its tab, the tab control's height ending under
// the last gap row Giocata shows, and the window's height.
int altoRigaTra(int riga);
int altezzaSchedeDistanze(int giocata);
int altezzaFinestraDistanze(int giocata);

// Baricentro: each OR row (at least as wide as a narrow selector needs) and the window.
int larghezzaRigaBaricentro(int larghezzaSelettore);
int larghezzaFinestraBaricentro(int larghezzaRiga);

} // namespace misure_cornice
