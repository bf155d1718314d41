#pragma once

#include "model/DocumentoConAssociazione.h"

#include <QString>

#include <array>
#include <cstdint>

// The document of a crossword or figure system: the layout kind, the grid's size or the figure,
// the number in every cell, how each direction is developed (integrally or through a matrix),
// the forecast and picchetto of the random completion, the play settings, the shares, the slip
// association, the system's name and folder, and the temporary column file the development
// fills.
//
// Kinds (Figura): 0 none, 1 a grid of NumeriVerticale rows by NumeriOrizzontale columns (10..20
// each), 2 "EURO", 3 "PALLOTTOLIERE", 4 "PICCOLO PALLOTTOLIERE" (the fixed figures). Cells are
// Numeri(r, c), r 1..124 and c 1..20: a grid's row and column; a figure's cell n (row after row)
// is Numeri(n, 1). Directions k (matrix slots): 1 rows, 2 columns, 3 diagonals; a negative
// MatriceID develops the direction integrally.
//
// Values are stored as given, but for the checked setters below; an index outside its table
// reads 0 and is not written.
class clsCruciverba final : public DocumentoConAssociazione
{
public:
    static constexpr int CelleRighe = 124;
    static constexpr int CelleColonne = 20;

    // An empty document with a fresh temporary file of mkzFileTemporaneoNome. Throws the
    // ErroreNumerato of mkzFileTemporaneoNome when no name can be made.
    clsCruciverba();
    // The temporary file goes with the document.
    ~clsCruciverba() override;
    clsCruciverba(const clsCruciverba &) = delete;
    clsCruciverba &operator=(const clsCruciverba &) = delete;

    // Empties everything but the name, the folder and the temporary file.
    void AzzeraDati();
    // Empties the layout's contents: shares, cells, sizes, flags and matrix slots; the kind, the
    // forecast, the play settings, the association, the name and the folder stay.
    void AzzeraFigura();
    // No name, the default folder, then AzzeraDati.
    void AzzeraSistema();

    // The price of the system: its single 10-number columns (grid: every row, every column and,
    // on a square grid with diagonals, the two diagonals, each its direction's columns times
    // C(play size, 10); figure: C(row length, 10) of every row) at the column price, twice that
    // for play type 2. 0 without a layout.
    float CostoSistema() const;
    // The different numbers 1..20 placed in the layout's cells.
    int32_t NumeriInFigura() const;
    // The longest line: a grid's larger side; a figure's row count or longest row.
    int32_t MaxNumeriRigaColonna() const;

    int32_t MatriceID(int k) const { return slot(k).id; }
    void setMatriceID(int k, int32_t v) { scriviSlot(k, &Matrice::id, v); }
    // 1 a user matrix, any other value a shipped one.
    uint8_t MatriceTipo(int k) const { return slot(k).tipo; }
    void setMatriceTipo(int k, uint8_t v) { scriviSlot(k, &Matrice::tipo, v); }
    uint8_t MatriceTipoGiocata(int k) const { return slot(k).tipoGiocata; }
    void setMatriceTipoGiocata(int k, uint8_t v) { scriviSlot(k, &Matrice::tipoGiocata, v); }
    uint8_t MatriceEstratti(int k) const { return slot(k).estratti; }
    void setMatriceEstratti(int k, uint8_t v) { scriviSlot(k, &Matrice::estratti, v); }
    uint8_t MatriceGaranzia(int k) const { return slot(k).garanzia; }
    void setMatriceGaranzia(int k, uint8_t v) { scriviSlot(k, &Matrice::garanzia, v); }
    uint8_t MatriceGaranziaNumero(int k) const { return slot(k).garanziaNumero; }
    void setMatriceGaranziaNumero(int k, uint8_t v) { scriviSlot(k, &Matrice::garanziaNumero, v); }
    uint8_t MatriceNumeri(int k) const { return slot(k).numeri; }
    void setMatriceNumeri(int k, uint8_t v) { scriviSlot(k, &Matrice::numeri, v); }
    int32_t MatriceColonne(int k) const { return slot(k).colonne; }
    void setMatriceColonne(int k, int32_t v) { scriviSlot(k, &Matrice::colonne, v); }
    // The direction's matrix file in the matrices folder: "NUT35.MAT" for user matrix 35,
    // "NQP35.MAT" for any other origin.
    QString FileMatrice(int k) const;

    int32_t Diagonali() const { return m_diagonali; }
    void setDiagonali(int32_t v) { m_diagonali = v; }
    int32_t Fissa() const { return m_fissa; }
    void setFissa(int32_t v) { m_fissa = v; }
    int32_t Numeri(int r, int c) const;
    void setNumeri(int r, int c, int32_t v);
    int32_t NumeriOrizzontale() const { return m_numeriOrizzontale; }
    void setNumeriOrizzontale(int32_t v) { m_numeriOrizzontale = v; }
    int32_t NumeriVerticale() const { return m_numeriVerticale; }
    void setNumeriVerticale(int32_t v) { m_numeriVerticale = v; }
    int32_t Quote() const { return m_quote; }
    void setQuote(int32_t v) { m_quote = v; }
    float CostoQuota() const { return m_costoQuota; }
    void setCostoQuota(float v) { m_costoQuota = v; }
    int32_t Picchetto() const { return m_picchetto; }
    void setPicchetto(int32_t v) { m_picchetto = v; }
    // Numbers 1..20: 1 in the forecast of the random completion.
    int16_t Pronostico(int i) const;
    void setPronostico(int i, int16_t v);
    int32_t Figura() const { return m_figura; }
    // Another kind than the current empties the layout (AzzeraFigura).
    void setFigura(int32_t v);

    QString NomeSistema() const { return m_nomeSistema; }
    void setNomeSistema(const QString &v) { m_nomeSistema = v; }
    QString PercorsoSistema() const { return m_percorsoSistema; }
    void setPercorsoSistema(const QString &v) { m_percorsoSistema = v; }
    QString TempFile() const { return m_tempFile; }
    // Another temporary column file in its place: the one before goes.
    void setTempFile(const QString &percorso);

    int32_t GiocataImporto() const { return m_giocataImporto; }
    void setGiocataImporto(int32_t v) { m_giocataImporto = v; }
    int32_t GiocataVolte() const { return m_giocataVolte; }
    void setGiocataVolte(int32_t v) { m_giocataVolte = v; }
    int32_t Numerone() const { return m_numerone; }
    void setNumerone(int32_t v) { m_numerone = v; }

private:
    struct Matrice
    {
        int32_t id = 0;
        uint8_t tipo = 0;
        uint8_t tipoGiocata = 0;
        uint8_t estratti = 0;
        uint8_t garanzia = 0;
        uint8_t garanziaNumero = 0;
        uint8_t numeri = 0;
        int32_t colonne = 0;
    };

    const Matrice &slot(int k) const;
    template <class T>
    void scriviSlot(int k, T Matrice::*campo, T v)
    {
        if (k >= 1 && k <= 3)
            m_matrici[std::size_t(k)].*campo = v;
    }

    QString m_nomeSistema;
    QString m_percorsoSistema;
    QString m_tempFile;
    int32_t m_figura = 0;
    std::array<int16_t, 21> m_pronostico{};
    int32_t m_picchetto = 1;
    int32_t m_quote = 0;
    float m_costoQuota = 0;
    std::array<std::array<int32_t, CelleColonne + 1>, CelleRighe + 1> m_numeri{};
    int32_t m_numeriOrizzontale = 0;
    int32_t m_numeriVerticale = 0;
    int32_t m_diagonali = 0;
    int32_t m_fissa = 0;
    std::array<Matrice, 4> m_matrici{}; // slots 1..3
    int32_t m_giocataImporto = 1;
    int32_t m_giocataVolte = 0;
    int32_t m_numerone = 0;
};
