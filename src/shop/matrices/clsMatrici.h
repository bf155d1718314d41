#pragma once

#include "engine/riduzione/IndiceMatrici.h"

#include <QString>

#include <cstdint>
#include <vector>

// The library view of the matrix store: the user index ("UTNumeri.DSC", origin 1) and the
// shipped one ("QPNumeri.DSC", origin 2) loaded once, then, for each request of N numbers of
// which F fixed, the matrices that develop them with the F fixed numbers added to every column.
//
//     clsMatrici matrici;
//     if (!matrici.InitProgramma()) ...                  // "Nessuna matrice disponibile!"
//     matrici.SettaNumeri(15, 2);
//     for (int32_t i = 1; i <= matrici.MatriciCount(); ++i)
//         matrici.MatriciDescrizione3(i) ... matrici.MatriciNomeFile(i) ...
//
// Rows are numbered from 1 in selection order: user matrices first, each index in file order.
// Counts reported for a row (TipoGiocata, Estratti, Garanzia, Numeri) include the fixed numbers.
// A row outside 1..MatriciCount reads as an empty matrix.
class clsMatrici
{
public:
    // Stores the settings, clears the request and loads both indexes (a missing one is
    // skipped). True when at least one record passed the load filter.
    bool Init(const QString &PathMatrici, uint8_t TipoGiocataMin, uint8_t TipoGiocataMax, uint8_t NumeriMax,
              uint8_t EstrattiMax, uint8_t NMenoMax, uint8_t NonFisseMin);
    // Init with the settings every tool of the program uses: the matrices folder, columns of
    // 10 to 14 numbers, at most 20 numbers and 10 exact, guarantees at most 3 below the
    // exact count, and the option of the fewest non-fixed numbers per column.
    bool InitProgramma();

    // Selects the loaded matrices that develop Numeri numbers of which Fisse are fixed. A shipped
    // matrix replaced by a better one for the same request is left out, unless it is the one
    // TieniMatrice names: the matrix of a saved system, which must develop as it did.
    void SettaNumeri(uint8_t Numeri, uint8_t Fisse);
    void TieniMatrice(int32_t id, uint8_t origine);

    int32_t MatriciCount() const { return int32_t(m_selezione.size()); }
    int32_t MatriciID(int32_t Index) const;
    uint8_t MatriciTipo(int32_t Index) const;
    int32_t MatriciColonne(int32_t Index) const;
    uint8_t MatriciEstratti(int32_t Index) const;
    uint8_t MatriciTipoGiocata(int32_t Index) const;
    uint8_t MatriciGaranzia(int32_t Index) const;
    uint8_t MatriciNumeriCondizionati(int32_t Index) const;
    QString MatriciCondizione(int32_t Index) const;
    uint8_t MatriciGaranziaNumero(int32_t Index) const;
    // The shipped matrices that selected matrix Index replaced: those of its request that the
    // library no longer offers. A system saved with one of them stands on Index now.
    const std::vector<int32_t> &MatriciSostituite(int32_t Index) const;
    uint8_t MatriciNumeri() const { return m_numeri; }
    uint8_t MatriciFisse() const { return m_fisse; }
    // "15 Numeri in DECINE"
    QString MatriciDescrizione1(int32_t Index) const;
    // "Garanzia 1 Nove con 10 esatti"
    QString MatriciDescrizione2(int32_t Index) const;
    // "Ridotto assoluto", "Ridotto 2 Fisse", "Ortogonale 1 Fissa DA 2 A 3 punti su 4 numeri"
    QString MatriciDescrizione3(int32_t Index) const;
    QString MatriciNomeFile(int32_t Index) const;
    // "Ridotto", "Integrale" or "Ortogonale"
    QString MatriciDescrizioneTipo(int32_t Index) const;

    // The kind of a matrix from its counts (fixed numbers included), as the descriptions
    // and the matrix list decide it.
    enum class Genere { Ridotto, Integrale, Ortogonale };
    static Genere GenereMatrice(int estratti, int tipoGiocata, int garanzia);
    // "Ridotto", "Integrale" or "Ortogonale".
    static QString NomeGenere(Genere genere);
    // What the descriptions say of a condition: " DA 1 A 2 punti su 4 numeri" (" punto" for "1").
    static QString TestoCondizione(const QString &condizione, int numeriCondizionati);

private:
    struct Matrice
    {
        RecordMatrice record;
        uint8_t origine = MatriceUtente;
        bool superata = false;
        std::vector<int32_t> sostituite;
    };

    void CaricaMatrici();
    void AssegnaSostituite(std::size_t primaDistribuita);
    bool passaCaricamento(const RecordMatrice &r) const;
    void FiltraMatrici();
    const Matrice &riga(int32_t Index) const;

    QString m_path;
    uint8_t m_tipoGiocataMin = 0, m_tipoGiocataMax = 0, m_numeriMax = 0, m_estrattiMax = 0, m_nMenoMax = 0,
            m_nonFisseMin = 0;
    std::vector<Matrice> m_caricate;
    uint8_t m_numeri = 0;
    uint8_t m_fisse = 0;
    int32_t m_tieniID = 0;
    uint8_t m_tieniOrigine = 0;
    std::vector<Matrice> m_selezione;
};
