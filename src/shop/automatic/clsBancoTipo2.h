#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The automatic tool's catalogue: every matrix of the library that can be developed on a system
// of 0 to 20 numbers with 0 to 3 fixed numbers, one row per count of numbers and of fixed numbers
// under which the library selects it, in that order (numbers, then fixed numbers, then the
// library's own order). Built once, from the library as the settings name it, when constructed.
// Counts of a row (TipoGiocata, Estratti, Garanzia, Numeri) include its fixed numbers. Rows are
// numbered 1..Righe; any other row reads as empty.
class clsBancoTipo2
{
public:
    // Builds the catalogue. A library that loads nothing is told to the user ("Nessuna matrice
    // disponibile!"); one of which no matrix fits the catalogue, or that memory cannot hold, too
    // ("Impossibile caricare le matrici"). Either way the catalogue has no rows.
    clsBancoTipo2();

    int32_t ID(int32_t r) const { return riga(r).id; }
    // The index the matrix came from: 1 the user's, 2 the shipped one.
    uint8_t Tipo(int32_t r) const { return riga(r).tipo; }
    // The shipped matrices the row's matrix replaced, which stood on the row in earlier
    // editions of the library.
    const std::vector<int32_t> &Sostituite(int32_t r) const { return riga(r).sostituite; }
    uint8_t TipoGiocata(int32_t r) const { return riga(r).tipoGiocata; }
    uint8_t Estratti(int32_t r) const { return riga(r).estratti; }
    uint8_t Garanzia(int32_t r) const { return riga(r).garanzia; }
    uint8_t GaranziaNumero(int32_t r) const { return riga(r).garanziaNumero; }
    uint8_t Numeri(int32_t r) const { return riga(r).numeri; }
    uint8_t NumeriCondizionati(int32_t r) const { return riga(r).numeriCondizionati; }
    uint8_t Fisse(int32_t r) const { return riga(r).fisse; }
    // Trimmed.
    QString Condizione(int32_t r) const { return riga(r).condizione; }
    // The columns of the matrix: those of one system of the row.
    int32_t Colonne(int32_t r) const { return riga(r).colonne; }
    // The matrix's column file in the matrices folder: "NUT12.MAT" for user matrix 12, "NQP12.MAT"
    // for any other origin.
    QString FileMatrice(int32_t r) const;
    int32_t Righe() const { return int32_t(m_righe.size()) - 1; }

    // "12 Numeri in Decine"
    QString MatriciDescrizione1(int32_t r) const;
    // "garanzia 1 Nove con 10 esatti"
    QString MatriciDescrizione2(int32_t r) const;
    // The kind, a blank, then the fixed numbers ("2 Fisse") and the condition
    // (" DA 1 A 2 punti su 4 numeri") when there are.
    QString MatriciDescrizione3(int32_t r) const;
    // "Ridotto", "Integrale" or "Ortogonale".
    QString MatriciDescrizioneTipo(int32_t r) const;

private:
    struct Riga
    {
        int32_t id = 0;
        uint8_t tipo = 0;
        uint8_t tipoGiocata = 0;
        uint8_t estratti = 0;
        uint8_t garanzia = 0;
        uint8_t garanziaNumero = 0;
        uint8_t numeri = 0;
        uint8_t numeriCondizionati = 0;
        uint8_t fisse = 0;
        int32_t colonne = 0;
        QString condizione;
        std::vector<int32_t> sostituite;
    };

    void costruisci();
    const Riga &riga(int32_t r) const;

    std::vector<Riga> m_righe; // entry 0 unused
};
