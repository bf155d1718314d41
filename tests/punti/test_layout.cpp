/*
 * Checks the geometry that CalcolaLayoutPunti derives from a score range and the caption sizes,
 * with no widget involved. Lengths are in twips.
 */
#include "punti/LayoutPunti.h"

#include <gtest/gtest.h>

namespace {

// The caption "P:" (and "R:") measures 165 twips in the hosts' dialog font.
ParametriLayoutPunti parametri(int minimo, int massimo, bool recuperi, double presenze = 0,
                               double recuperiL = 0)
{
    ParametriLayoutPunti p;
    p.minimo = minimo;
    p.massimo = massimo;
    p.recuperiAttivi = recuperi;
    p.larghezzaPresenze = presenze;
    p.larghezzaRecuperi = recuperiL;
    p.altezzaPresenze = p.altezzaRecuperi = p.altezzaLivello = 195;
    return p;
}

struct CasoDimensioni
{
    const char *nome;
    ParametriLayoutPunti parametri;
    int larghezza;
    int altezza;
    int colonnaEtichette;
};

// The width is 315 per column, plus the caption column, plus 150, plus 765 for the level list when
// recuperi are on: 0 to 14 gives 4725 + 150 + 765 = 5640. The caption column is the wider caption,
// but the R caption counts just with recuperi on. Halves round to even: 3464.5 becomes 3464 and
// 3465.5 becomes 3466.
TEST(LayoutPunti, DimensioniDelControllo)
{
    const CasoDimensioni casi[] = {
        {"1-15 senza recuperi, senza etichette", parametri(1, 15, false), 4875, 720, 0},
        {"0-14 con recuperi, senza etichette", parametri(0, 14, true), 5640, 1020, 0},
        {"0-15 con P: e R:", parametri(0, 15, true, 165, 165), 6120, 1020, 165},
        {"0-9 con P: e R:", parametri(0, 9, true, 165, 165), 4230, 1020, 165},
        {"controllo appena posato (0-10)", parametri(0, 10, true), 4380, 1020, 0},
        {"una sola colonna con recuperi", parametri(0, 0, true, 165), 315 + 165 + 150 + 765, 1020, 165},
        {"una sola colonna senza recuperi", parametri(0, 0, false, 165), 315 + 165 + 150, 720, 165},
        {"etichetta R piu' larga, recuperi attivi", parametri(0, 9, true, 165, 400), 4465, 1020, 400},
        {"etichetta R piu' larga, recuperi spenti", parametri(0, 9, false, 165, 400), 3465, 720, 165},
        {"larghezza con mezzo twip: pari", parametri(0, 9, false, 164.5), 3464, 720, 164},
        {"larghezza con mezzo twip: dispari", parametri(0, 9, false, 165.5), 3466, 720, 166},
    };
    for (const CasoDimensioni &c : casi) {
        SCOPED_TRACE(c.nome);
        const LayoutPunti l = CalcolaLayoutPunti(c.parametri);
        EXPECT_EQ(l.larghezza, c.larghezza);
        EXPECT_EQ(l.altezza, c.altezza);
        EXPECT_EQ(l.colonnaEtichette, c.colonnaEtichette);
    }
}

TEST(LayoutPunti, ColonneRigheEtichetteELista)
{
    ParametriLayoutPunti p = parametri(5, 12, true, 165, 100);
    p.larghezzaLivello = 2000; // a long level caption does not widen the control
    p.altezzaLista = 300;
    const LayoutPunti l = CalcolaLayoutPunti(p);

    // Columns are indexed by score from 0, so there are maximum + 1 of them and those below the
    // minimum are present but not visible.
    ASSERT_EQ(l.colonne.size(), 13u);
    for (int s = 0; s < 5; ++s)
        EXPECT_FALSE(l.colonne[std::size_t(s)].visibile) << s;
    for (int s = 5; s <= 12; ++s) {
        const LayoutPunti::Colonna &c = l.colonne[std::size_t(s)];
        EXPECT_TRUE(c.visibile);
        EXPECT_EQ(c.presenza, QRectF(60 + 165 + 315 * (s - 5), 120, 315, 285)) << s;
        EXPECT_EQ(c.led, QRectF(60 + 165 + 315 * (s - 5), 420, 315, 180)) << s;
        EXPECT_EQ(c.recupero, QRectF(60 + 165 + 315 * (s - 5), 615, 315, 285)) << s;
    }

    EXPECT_EQ(l.larghezza, 315 * 8 + 165 + 150 + 765);
    // Captions are centred on their row of buttons: 120 + 285 / 2 = 262.5, less half the caption's
    // 195, puts the top at 165.
    EXPECT_EQ(l.etichettaPresenze, QRectF(0, 262.5 - 97.5, 165, 195));
    EXPECT_EQ(l.etichettaRecuperi, QRectF(0, 757.5 - 97.5, 100, 195));
    // The list ends 165 above the bottom edge, at 855, so its top is at 555 and its caption sits
    // right above, at 360.
    EXPECT_EQ(l.lista, QRectF(l.larghezza - 765, 1020 - 165 - 300, 675, 300));
    EXPECT_EQ(l.etichettaLivello, QRectF(l.larghezza - 765, 1020 - 165 - 300 - 195, 2000, 195));
}

// The widest range: 31 columns, the last one starting at 60 + 9450 = 9510.
TEST(LayoutPunti, IntervalloPienoDa0a30)
{
    const LayoutPunti l = CalcolaLayoutPunti(parametri(0, 30, true));
    ASSERT_EQ(l.colonne.size(), 31u);
    EXPECT_EQ(l.larghezza, 315 * 31 + 150 + 765);
    EXPECT_EQ(l.colonne[30].presenza.left(), 60 + 315 * 30);
}

} // namespace
