/*
 * Keeps the state of a crossword document, prices it and owns its temporary column file, which is
 * removed when the document ends or gets another path. The resets nest: AzzeraSistema calls
 * AzzeraDati, which calls AzzeraFigura. CostoSistema, NumeriInFigura and MaxNumeriRigaColonna
 * derive their results on each call from the kind, the sizes and the slots, so nothing has to be
 * refreshed after a setter.
 */
#include "shop/crossword/clsCruciverba.h"

#include "core/Globali.h"
#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniFile.h"
#include "core/mkzFunzioniGeneriche.h"
#include "engine/riduzione/IndiceMatrici.h"

#include <algorithm>

namespace {

// Guards the figure tables: callers index them by kind only after this test.
bool figuraFissa(int32_t figura)
{
    return figura >= 2 && figura <= 4;
}

// C(n, 10): 0 below 10 and for anything outside the table.
int64_t colonneIntegrali(int64_t n)
{
    return n >= 0 && n <= 20 ? gColonneIntegrali[std::size_t(n)] : 0;
}

} // namespace

clsCruciverba::clsCruciverba() : m_tempFile(mkzFileTemporaneoNome())
{
    AzzeraSistema();
}

clsCruciverba::~clsCruciverba()
{
    rimuoviTemporaneo(m_tempFile);
}

void clsCruciverba::setTempFile(const QString &percorso)
{
    // Without this test, setting the current path again would delete the file still in use.
    if (percorso == m_tempFile)
        return;
    rimuoviTemporaneo(m_tempFile);
    m_tempFile = percorso;
}

void clsCruciverba::AzzeraSistema()
{
    m_nomeSistema.clear();
    m_percorsoSistema = gPathDefault;
    AzzeraDati();
}

void clsCruciverba::AzzeraDati()
{
    m_figura = 0;
    // All numbers start in the forecast; element 0 is unused and set back to 0.
    m_pronostico.fill(1);
    m_pronostico[0] = 0;
    m_picchetto = 1;
    AzzeraFigura();
    AzzeraAssociazione();
    m_giocataImporto = gCostoColonnaTipo;
    m_giocataVolte = 0;
    m_numerone = 0;
}

void clsCruciverba::AzzeraFigura()
{
    m_quote = 0;
    m_costoQuota = 0;
    m_numeri = {};
    m_numeriOrizzontale = 0;
    m_numeriVerticale = 0;
    m_diagonali = 0;
    m_fissa = 0;
    m_matrici = {};
}

float clsCruciverba::CostoSistema() const
{
    float singole = 0;
    if (m_figura == 1) {
        auto direzione = [this](int k, int64_t sottosistemi) {
            // The product is taken in 64 bits and only then turned into float. For 10 integral
            // rows of 12 numbers it is 1 x 66 x 10 = 660; a play size below 10 adds nothing.
            return float(int64_t(MatriceColonne(k)) * colonneIntegrali(MatriceTipoGiocata(k)) * sottosistemi);
        };
        singole = direzione(1, m_numeriVerticale);
        // The number of columns is the grid's width: in the same grid, 12 columns of 10 numbers
        // add 1 x 1 x 12, for a total of 672.
        singole += direzione(2, m_numeriOrizzontale);
        if (m_numeriOrizzontale == m_numeriVerticale && m_diagonali != 0)
            singole += direzione(3, 2);
    } else if (figuraFissa(m_figura)) {
        for (int r = 1; r <= gFiguraRighe[std::size_t(m_figura)]; ++r)
            singole += float(colonneIntegrali(gFiguraNumeriRiga[std::size_t(m_figura)][std::size_t(r)]));
    }
    const float costo = singole * gCostoColonna;
    return m_giocataImporto == 2 ? costo * 2 : costo;
}

int32_t clsCruciverba::NumeriInFigura() const
{
    // One flag per number makes a repeated number count once; empty cells (0) and values above 20
    // are passed over.
    std::array<bool, 21> presenti{};
    auto segna = [&presenti](int32_t n) {
        if (n >= 1 && n <= 20)
            presenti[std::size_t(n)] = true;
    };
    if (m_figura == 1) {
        for (int r = 1; r <= m_numeriVerticale; ++r)
            for (int c = 1; c <= m_numeriOrizzontale; ++c)
                segna(Numeri(r, c));
    } else if (figuraFissa(m_figura)) {
        // A figure keeps its cells one after the other in column 1, whatever its row lengths.
        for (int n = 1; n <= gFiguraCaselle[std::size_t(m_figura)]; ++n)
            segna(Numeri(n, 1));
    }
    return int32_t(std::count(presenti.begin(), presenti.end(), true));
}

int32_t clsCruciverba::MaxNumeriRigaColonna() const
{
    if (m_figura == 1)
        return std::max(m_numeriOrizzontale, m_numeriVerticale);
    if (!figuraFissa(m_figura))
        return 0;
    const auto &righe = gFiguraNumeriRiga[std::size_t(m_figura)];
    const int32_t numeroRighe = gFiguraRighe[std::size_t(m_figura)];
    // Row lengths start at element 1, and only the figure's own rows are compared.
    return std::max(numeroRighe, *std::max_element(righe.begin() + 1, righe.begin() + 1 + numeroRighe));
}

const clsCruciverba::Matrice &clsCruciverba::slot(int k) const
{
    // Static, because a reference to it is returned: an index outside 1..3 reads zeros and never
    // touches m_matrici.
    static const Matrice vuota;
    return k >= 1 && k <= 3 ? m_matrici[std::size_t(k)] : vuota;
}

QString clsCruciverba::FileMatrice(int k) const
{
    return mkzPathConBarra(gMatriciPath) + nomeFileMatrice(MatriceTipo(k), MatriceID(k));
}

int32_t clsCruciverba::Numeri(int r, int c) const
{
    // The array has an element 0 in both directions, but it is not a cell and reads 0 like any
    // index past the end.
    if (r < 1 || r > CelleRighe || c < 1 || c > CelleColonne)
        return 0;
    return m_numeri[std::size_t(r)][std::size_t(c)];
}

void clsCruciverba::setNumeri(int r, int c, int32_t v)
{
    if (r >= 1 && r <= CelleRighe && c >= 1 && c <= CelleColonne)
        m_numeri[std::size_t(r)][std::size_t(c)] = v;
}

int16_t clsCruciverba::Pronostico(int i) const
{
    return i >= 1 && i <= 20 ? m_pronostico[std::size_t(i)] : 0;
}

void clsCruciverba::setPronostico(int i, int16_t v)
{
    if (i >= 1 && i <= 20)
        m_pronostico[std::size_t(i)] = v;
}

void clsCruciverba::setFigura(int32_t v)
{
    // Setting the same kind keeps the cells and sizes. Setting another one wipes them, so the kind
    // must be set before the sizes, flags and slots.
    if (v == m_figura)
        return;
    m_figura = v;
    AzzeraFigura();
}
