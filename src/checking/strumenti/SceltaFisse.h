#pragma once

#include "core/Colonna.h"

#include <QString>

#include <array>
#include <cstdint>

// The fixed numbers marked on the 4 x 5 grid of the fixed-number picker, and how the grid's
// clicks, selections and keys change them. Number n sits in row (n - 1) / 5, column
// (n - 1) mod 5. The marks live as long as the window, across runs.
class SceltaFisse
{
public:
    static constexpr int Righe = 4;
    static constexpr int Colonne = 5;
    static constexpr int MassimoFisse = 4;

    static int numeroCella(int riga, int colonna) { return Colonne * riga + colonna + 1; }
    static int rigaNumero(int numero) { return (numero - 1) / Colonne; }
    static int colonnaNumero(int numero) { return (numero - 1) % Colonne; }

    bool segnato(int numero) const { return numero >= 1 && numero <= 20 && m_segni[size_t(numero)] != 0; }
    int quanti() const;
    Colonna fisse() const;
    // The marks 1..20 as the progress window takes them.
    const std::array<int16_t, 21> &segni() const { return m_segni; }

    // A click on the current cell toggles it, unless it ends a selection of several cells.
    void clic(int numeroCorrente);
    // The selection now spans from the current cell to the end cell: several cells are all
    // marked (never cleared); a single cell ends the range.
    void selezione(int rigaCorrente, int colonnaCorrente, int rigaFine, int colonnaFine);
    // A typed character. Two digits name a number 1..20, which toggles and becomes the current
    // cell; Enter toggles the current cell, Backspace and "." clear it, any other character
    // forgets a lone digit. Returns the current number afterwards.
    int carattere(QChar c, int numeroCorrente);
    // The Delete key clears the current cell, as "." does.
    void cancella(int numeroCorrente);

    // "" when a run can start; otherwise the message that says why not.
    QString motivoRifiuto() const;

private:
    void imposta(int numero, int16_t valore);

    std::array<int16_t, 21> m_segni{};
    QString m_cifre;
    bool m_intervallo = false;
};
