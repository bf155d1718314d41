#pragma once

#include <cstdint>

// The keyboard cursor of the score selector: one index over both rows. A value s from the
// lowest to the highest score is the presence cell of s; highest + 1 + s is the recovery
// cell of s. The encoding follows the current highest score; a cursor left behind by a range
// change is brought back to the nearest shown cell.
class CursorePunti
{
public:
    enum class Cambio { Nessuno, Presenza, Recupero };

    struct EsitoTasto
    {
        Cambio cambio = Cambio::Nessuno; // the score to toggle before moving, if any
        int punteggio = 0;
        bool mosso = false;
    };

    int cella() const { return m_cella; }
    void poniPresenza(int punteggio) { m_cella = int16_t(punteggio); }
    void poniRecupero(int punteggio, int massimo) { m_cella = int16_t(massimo + 1 + punteggio); }

    bool inPresenze(int massimo) const { return m_cella <= massimo; }
    int punteggio(int massimo) const { return inPresenze(massimo) ? m_cella : m_cella - massimo - 1; }

    // Keeps the cursor on a shown cell: when the control takes the focus, and before each key
    // in case the range changed meanwhile.
    void limita(int minimo, int massimo, bool recuperiAttivi);

    // Enter/Space toggle and step right, the arrows move with wrap-around, Up/Down change row
    // (or step right when there is one row only). Key codes are the control's own (13, 32, 37-40).
    EsitoTasto tasto(int codiceTasto, int minimo, int massimo, bool recuperiAttivi);

private:
    int16_t m_cella = 0;
};
