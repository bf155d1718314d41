/*
 * Describes a developed crossword as a list of column groups, one per line of the grid or figure.
 * Each group pairs the columns and play type of its line with a bit mask of the numbers in its
 * cells, and the union of the masks becomes the single forecast. Group order has to match the
 * order of the columns in the temporary file.
 */
#include "shop/crossword/ColonneCruciverba.h"

#include "core/Tabelle.h"
#include "shop/crossword/clsCruciverba.h"

namespace {

// A value outside 1..20, such as an empty cell's 0, adds no bit to the mask.
Colonna numeroDi(int32_t numero)
{
    return numero >= 1 && numero <= 20 ? bitNumero(int(numero)) : 0;
}

class PianoGriglia
{
public:
    PianoGriglia(const clsCruciverba &cruciverba, PianoColonne &piano) : m_c(cruciverba), m_piano(piano) {}

    void costruisci()
    {
        const int32_t righe = m_c.NumeriVerticale(), colonne = m_c.NumeriOrizzontale();
        for (int r = 1; r <= righe; ++r)
            aggiungi(1, colonne, [&](int i) { return m_c.Numeri(r, i); });
        for (int c = 1; c <= colonne; ++c)
            aggiungi(2, righe, [&](int i) { return m_c.Numeri(i, c); });
        if (righe == colonne && m_c.Diagonali() != 0) {
            aggiungi(3, righe, [&](int i) { return m_c.Numeri(i, i); });
            // The other diagonal, from the bottom left: with 5 rows, i = 1 reads cell (5, 1) and i
            // = 5 reads (1, 5).
            aggiungi(3, righe, [&](int i) { return m_c.Numeri(righe - i + 1, i); });
        }
    }

private:
    template <typename Cella>
    void aggiungi(int direzione, int32_t celle, Cella cella)
    {
        Colonna numeri = 0;
        for (int i = 1; i <= celle; ++i)
            numeri |= numeroDi(cella(i));
        m_piano.gruppi.push_back(GruppoColonne{
            {TrattoColonne{m_c.MatriceColonne(direzione), m_c.MatriceTipoGiocata(direzione)}}, numeri});
    }

    const clsCruciverba &m_c;
    PianoColonne &m_piano;
};

void pianoFigura(const clsCruciverba &cruciverba, PianoColonne &piano)
{
    const auto figura = std::size_t(cruciverba.Figura());
    // Runs on across the rows, as a figure's cells are numbered in one sequence: rows of 2 and 3
    // cells take 1-2 and 3-5.
    int cella = 0;
    for (int r = 1; r <= gFiguraRighe[figura]; ++r) {
        const int32_t lunghezza = gFiguraNumeriRiga[figura][std::size_t(r)];
        Colonna numeri = 0;
        for (int i = 0; i < lunghezza; ++i)
            numeri |= numeroDi(cruciverba.Numeri(++cella, 1));
        piano.gruppi.push_back(GruppoColonne{{TrattoColonne{1, lunghezza}}, numeri});
    }
}

} // namespace

PianoColonne pianoColonneCruciverba(const clsCruciverba &cruciverba)
{
    PianoColonne piano;
    piano.vinciCon = uint8_t(cruciverba.GiocataImporto());
    piano.volte = uint8_t(cruciverba.GiocataVolte());
    piano.numerone = uint8_t(cruciverba.Numerone());
    if (cruciverba.Figura() == 1)
        PianoGriglia(cruciverba, piano).costruisci();
    else if (cruciverba.Figura() >= 2 && cruciverba.Figura() <= 4)
        pianoFigura(cruciverba, piano);
    // A figure outside 1..4 adds no group, so this union stays 0.
    Colonna tutti = 0;
    for (const GruppoColonne &gruppo : piano.gruppi)
        tutti |= gruppo.pronostico.value_or(0);
    piano.pronosticoUnico = tutti;
    return piano;
}
