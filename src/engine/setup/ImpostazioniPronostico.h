#pragma once

#include "engine/setup/EditorPronostico.h"

class clsSistema;

// The forecast editor's working copy: the numbers' states and the play settings. The system
// sees none of it until the user confirms.
struct ImpostazioniPronostico
{
    EditorPronostico editor;
    int giocata = 0;     // position in the numbers-per-column list (10..14); -1 none
    bool doppia = false; // play type 2: the 0, 1, 2, 3 side too
    int abbonamento = 0; // subscription 0..7; -1 none
    int numerone = 0;    // 0 none, 1..20

    static ImpostazioniPronostico daSistema(const clsSistema &sistema);
    void scriviIn(clsSistema &sistema) const;
};
