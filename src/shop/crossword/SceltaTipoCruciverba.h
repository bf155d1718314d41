#pragma once

#include "shop/matrices/clsMatrici.h"

#include <QString>

#include <array>
#include <vector>

class clsCruciverba;

// The choices of the crossword type dialog, away from its window: for each direction (1 the
// rows, 2 the columns, 3 the diagonals) the developments a line of N numbers with F fixed can
// have, "INTEGRALI" (up to 14 numbers, none fixed) then every matrix of the library without
// conditioned numbers; the columns one sub-system develops into; what OK writes.
class SceltaTipoCruciverba
{
public:
    enum Opzione { Diagonali, Fisse, Normale };

    struct Voce
    {
        QString testo;
        // -1 for "INTEGRALI", else the matrix's row in its direction's list.
        int dato = -1;
    };

    // Loads the three matrix lists; false when any cannot ("Nessuna matrice disponibile!").
    bool Init();

    // The option the dialog opens on for the document.
    static Opzione opzioneIniziale(const clsCruciverba &cruciverba);
    // Fills direction d's list for a line of numeri numbers of which fisse are fixed; the
    // matrices chosen stay selected for colonne and applica.
    std::vector<Voce> voci(int direzione, int numeri, int fisse);
    // The single columns one sub-system of direction d develops into with the item of dato.
    double colonne(int direzione, int numeri, int dato) const;
    // "da 1 colonna", "da 66 colonne".
    static QString testoColonne(double colonne);

    // OK: the document gets the grid of verticale rows by orizzontale columns, the option and
    // each direction's development from the data of the items chosen (index 1..3; the
    // diagonals' only with the diagonal option on a square grid).
    void applica(clsCruciverba &cruciverba, int orizzontale, int verticale, Opzione opzione,
                 const std::array<int, 4> &dati) const;
    // Annulla: no layout.
    static void annulla(clsCruciverba &cruciverba);

private:
    std::array<clsMatrici, 4> m_matrici;
};
