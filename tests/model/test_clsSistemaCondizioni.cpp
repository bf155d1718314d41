/*
 * Checks what clsSistema works out from its stored conditions: which types are set, which are in
 * force, how many recoveries they ask for, and the size and points of the filter boards. A test
 * builds its own clsSistema, writes through the setters and then reads the derived queries, so no
 * state passes between tests. A condition counts as set when its stored values make it so, and a
 * separate switch decides whether it is also in force. Index 0 of the flag queries asks about the
 * conditions as a whole instead of one type or board.
 */
#include "model/clsSistema.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using S = clsSistema;

// Puts the mask 0x1F, bits 0 to 4, in both rows of the column, so the column is no longer empty.
// Both rows must go back to 0 to empty it again.
void riempiColonnaAnd(clsSistema &s, int colonna)
{
    s.setCondAndFiltro(colonna, 1, 0x1F);
    s.setCondAndFiltro(colonna, 2, 0x1F);
}

} // namespace

TEST(CondizioniAnd, UnSistemaNuovoNonHaCondizioniMalgradoIValoriPredefiniti)
{
    clsSistema s;
    // The range takes in 0, the question about all types together, and 19 and 20, which lie past
    // the last type.
    for (int k = 0; k <= 20; ++k)
        EXPECT_FALSE(s.CondizioniFlagAND(k)) << k;
    EXPECT_EQ(s.CondizioniNumeroRecuperiAnd(0, true), 0);
    EXPECT_FALSE(s.CondizioniFlagLINK(0));
    EXPECT_EQ(s.CondizioniFlagLINKAttivi(), 0);
    EXPECT_FALSE(s.CondAndRecuperiFlag());
    EXPECT_FALSE(s.CondAndRecuperiLinkFlag());
}

TEST(CondizioniAnd, OgniTipoRisultaImpostatoDaUnaSuaMascheraOLimite)
{
    // A case pairs a type with the least that sets it. Type 12 comes back three times because
    // three separate groups of values can each set it.
    struct Caso
    {
        int tipo;
        std::function<void(S &)> imposta;
    };
    const std::vector<Caso> casi = {
        {1, [](S &s) { s.setCondAndDispariRecuperiCons(4); }},
        {2, [](S &s) { s.setCondAndIIMetaPunti(8); }},
        {3, [](S &s) { s.setCondAndConsecutivitaRecuperi(4); }},
        {4, [](S &s) { s.setCondAndInterruzioniPunti(2); }},
        {5, [](S &s) { s.setCondAndParSimRecuperi(1); }},
        {6, [](S &s) { s.setCondAndRestiPunti(10, 1); }},
        {7, [](S &s) { s.setCondAndSommaNumeriRecuperiMax(9, 100); }},
        {8, [](S &s) { s.setCondAndSommaPercentualiPuntiMin(20, 9, 3); }},
        {9, [](S &s) { s.setCondAndPresenzeSuPuntiMax(10, 20); }},
        {10, [](S &s) { s.setCondAndPosizionePDRecupero(10, 1); }},
        {11, [](S &s) { s.setCondAndSequeleRecuperi(10, 2); }},
        {12, [](S &s) { s.setCondAndDistanzeTraPuntiMin(9, 1); }},
        {12, [](S &s) { s.setCondAndDistanzeInterruzioniRecuperi(1); }},
        {12,
         [](S &s) {
             // The exact distances need a range as well as a mask: a mask alone, as the next test
             // shows, leaves type 12 unset.
             s.setCondAndDistanzeEsatteA(20, 3);
             s.setCondAndDistanzeEsattePunti(20, 2);
         }},
        {13, [](S &s) { s.setCondAndBaricentroRecuperiMin(4, 1); }},
        {14, [](S &s) { riempiColonnaAnd(s, 1); }},
        {15, [](S &s) { s.setCondAndSuperlinkMin(1); }},
        {16, [](S &s) { s.setCondAndVorticeIBracciRecuperi(2); }},
        {17, [](S &s) { s.setCondAndSommaCifraPunti(2); }},
        {18, [](S &s) { s.setCondAndFiltroArchivioRecuperi(4); }},
    };
    for (const Caso &caso : casi) {
        clsSistema s;
        caso.imposta(s);
        // All 18 types are asked, not just the expected one, so a setter that also touched another
        // type's values would fail here.
        for (int k = 1; k <= 18; ++k)
            EXPECT_EQ(s.CondizioniFlagAND(k), k == caso.tipo) << "tipo " << caso.tipo << ", chiesto " << k;
        EXPECT_TRUE(s.CondizioniFlagAND(0)) << caso.tipo;
        // No switch has been touched, so a type that is set is in force from the start.
        EXPECT_TRUE(s.CondizioniFlagVeroAND(caso.tipo)) << caso.tipo;
    }
}

TEST(CondizioniAnd, ValoriCheUnaColonnaNonPuòToccareNonImpostanoIlTipo)
{
    clsSistema s;
    // These values sit in rows past what the default Giocata reaches, or are incomplete: a mask
    // without its range, a level without recoveries, a field without limits. The loop below wants
    // every type still unset.
    s.setCondAndPresenzeSuPuntiMin(12, 5);
    s.setCondAndSequelePunti(13, 1);
    s.setCondAndDistanzeTraPuntiMin(10, 1);
    s.setCondAndDistanzeEsattePunti(1, 4);
    s.setCondAndPariLivello(7);
    s.setCondAndBaricentroCampo(0, 3);
    s.setCondAndVorticeDSegni(1);
    for (int k = 0; k <= 18; ++k)
        EXPECT_FALSE(s.CondizioniFlagAND(k)) << k;

    // Raising Giocata to 12 brings the stored row 12 of type 9 and row 10 of type 12 into reach
    // without writing them again. Row 13 of type 11 stays out.
    s.setGiocata(12);
    EXPECT_TRUE(s.CondizioniFlagAND(9));
    EXPECT_TRUE(s.CondizioniFlagAND(12));
    EXPECT_FALSE(s.CondizioniFlagAND(11));
}

// The engine keeps a row in its run by the same rule: the sum of the stored values, in 64 bits.
TEST(CondizioniAnd, LeRigheContanoPerLaSommaDeiLoroValoriComeStanno)
{
    const struct
    {
        int32_t a, b;
        bool impostato;
    } casi[] = {{INT32_MAX, 1, true},
                {INT32_MAX, INT32_MAX, true},
                {5, -5, false},
                {INT32_MIN, INT32_MAX, false},
                {-3, 4, true}};
    for (const auto &c : casi) {
        clsSistema s;
        // The two addends go into different fields of the same row, a minimum of points and a
        // maximum of recoveries, to show that the sum runs across both.
        s.setCondAndSommaNumeriPuntiMin(0, c.a);
        s.setCondAndSommaNumeriRecuperiMax(0, c.b);
        EXPECT_EQ(s.CondizioniFlagAND(7), c.impostato) << c.a << " + " << c.b;
        clsSistema d;
        d.setCondAndDistanzeEsatteDa(1, c.a);
        d.setCondAndDistanzeEsatteA(1, c.b);
        // The mask is there so that the range alone, c.a + c.b, decides whether the type is set.
        d.setCondAndDistanzeEsattePunti(1, 1);
        EXPECT_EQ(d.CondizioniFlagAND(12), c.impostato) << c.a << " + " << c.b;
    }
}

TEST(CondizioniAnd, InterruttoreSpentoTogliendoIlTipoDalleCondizioniInVigore)
{
    clsSistema s;
    // Three types place one recovery each on level 3, which gives the count of 3 below.
    s.setCondAndConsecutivitaRecuperi(2);
    s.setCondAndConsecutivitaLivello(3);
    s.setCondAndPariRecuperi(2);
    s.setCondAndPariLivello(3);
    s.setCondAndRestiRecuperi(5, 1);
    s.setCondAndRestiLivello(5, 3);
    EXPECT_EQ(s.CondizioniNumeroRecuperiAnd(3, false), 3);

    // The switch takes type 3 out of force but keeps its values: it still reads as set, while its
    // recovery leaves the count, 3 - 1 = 2. Index 0 stays true because the other two types are in
    // force.
    s.setCondizioniInterruttoriAND(3, false);
    EXPECT_TRUE(s.CondizioniFlagAND(3));
    EXPECT_FALSE(s.CondizioniFlagVeroAND(3));
    EXPECT_TRUE(s.CondizioniFlagVeroAND(0));
    EXPECT_EQ(s.CondizioniNumeroRecuperiAnd(3, false), 2);
    EXPECT_EQ(s.CondizioniNumeroRecuperiAnd(3, true), 2);
    EXPECT_FALSE(s.CondizioniFlagAND(19));
    EXPECT_FALSE(s.CondizioniFlagVeroAND(51));
}

TEST(CondizioniAnd, RecuperiContatiPerLivelloEInTotale)
{
    clsSistema s;
    // By level: the odd condition on 25; the two sums on 1; the position, exact distance, vortex
    // and the two filter recoveries on 2. That is 1 + 2 + 5 = 8, the total asked for with true.
    s.setCondAndDispariRecuperiCons(1);
    s.setCondAndDispariLivelloCons(25);
    s.setCondAndSommaNumeriRecuperiMin(4, 50);
    s.setCondAndSommaNumeriLivello(4, 1);
    s.setCondAndSommaPercentualiRecuperiMax(20, 0, 9);
    s.setCondAndSommaPercentualiLivello(20, 0, 1);
    s.setCondAndPosizionePDRecupero(1, 1);
    s.setCondAndPosizionePDLivello(1, 2);
    s.setCondAndPosizionePDRecupero(11, 1); // beyond the ten positions of a column
    s.setCondAndDistanzeEsatteDa(2, 1);
    s.setCondAndDistanzeEsatteRecuperi(2, 3);
    s.setCondAndDistanzeEsatteLivello(2, 2);
    s.setCondAndVorticeIRecuperi(2);
    s.setCondAndVorticeILivello(2);
    // The column is filled first so that its recoveries belong to the board; plain and consecutive
    // recoveries of one column count separately.
    riempiColonnaAnd(s, 1);
    s.setCondAndFiltroRecuperi(1, 4);
    s.setCondAndFiltroLivello(1, 2);
    s.setCondAndFiltroRecuperiCons(1, 1);
    s.setCondAndFiltroLivelloCons(1, 2);
    EXPECT_EQ(s.CondizioniNumeroRecuperiAnd(25, false), 1);
    EXPECT_EQ(s.CondizioniNumeroRecuperiAnd(1, false), 2);
    EXPECT_EQ(s.CondizioniNumeroRecuperiAnd(2, false), 5);
    EXPECT_EQ(s.CondizioniNumeroRecuperiAnd(0, true), 8);
}

TEST(QuadroAnd, LaDimensioneSiFermaAllaPrimaColonnaVuotaMaIPuntiContanoTutte)
{
    clsSistema s;
    for (int c = 1; c <= 5; ++c) {
        riempiColonnaAnd(s, c);
        // Bit n stands for n points, so a column allows 3 or 7 points, and 9 through its
        // recoveries. Five columns give at most 5 × 9 = 45 and at least 5 × 3 = 15.
        s.setCondAndFiltroPunti(c, 1 << 3 | 1 << 7);
        s.setCondAndFiltroRecuperi(c, 1 << 9);
    }
    EXPECT_EQ(s.CondAndFiltroNumeroColonne(), 5);
    EXPECT_EQ(s.CondAndFiltroMaxPunti(), 45);
    EXPECT_EQ(s.CondAndFiltroMinPunti(), 15);

    // With column 3 empty the dimension stops at 2, yet columns 4 and 5 still give points: 4 × 9 =
    // 36 and 4 × 3 = 12.
    s.setCondAndFiltro(3, 1, 0);
    s.setCondAndFiltro(3, 2, 0);
    EXPECT_EQ(s.CondAndFiltroNumeroColonne(), 2);
    EXPECT_EQ(s.CondAndFiltroMaxPunti(), 36);
    EXPECT_EQ(s.CondAndFiltroMinPunti(), 12);

    // Zero points add nothing to the highest; points beyond Giocata are not looked at.
    riempiColonnaAnd(s, 6);
    s.setCondAndFiltroPunti(6, 1 | 1 << 12);
    EXPECT_EQ(s.CondAndFiltroMaxPunti(), 36);
    EXPECT_EQ(s.CondAndFiltroMinPunti(), 12);
    // Bit 12 of column 6 is now within Giocata, so the highest becomes 36 + 12 = 48.
    s.setGiocata(12);
    EXPECT_EQ(s.CondAndFiltroMaxPunti(), 48);

    EXPECT_EQ(s.CondAndFiltroFlagConsecutivita(), 0);
    // Column 4 lies past the empty column 3 and is outside the dimension, so its flag is not seen;
    // column 2 is inside it.
    s.setCondAndFiltroRecuperiCons(4, 2);
    EXPECT_EQ(s.CondAndFiltroFlagConsecutivita(), 0);
    s.setCondAndFiltroPuntiCons(2, 2);
    EXPECT_EQ(s.CondAndFiltroFlagConsecutivita(), 1);
}

TEST(QuadroAnd, UnQuadroPienoContaTutteLeColonne)
{
    clsSistema s;
    // No empty column is left to stop the count, so it has to end at the board's own limit. One
    // mask in one row is enough to fill a column.
    for (int c = 1; c <= S::MassimoColonneFiltroAnd; ++c)
        s.setCondAndFiltro(c, 2, 1);
    EXPECT_EQ(s.CondAndFiltroNumeroColonne(), 10000);
    for (int c = 1; c <= S::MassimoColonneFiltroLink; ++c)
        s.setCondLinkFiltro(15, c, 1, 1);
    EXPECT_EQ(s.CondLinkFiltroNumeroColonne(15), 1000);
    EXPECT_EQ(s.CondLinkFiltroNumeroColonne(14), 0);
}

TEST(QuadriLink, FlagEQuadriAttivi)
{
    clsSistema s;
    s.setCondLinkFiltro(4, 1, 1, 3);
    s.setCondLinkFiltro(9, 1, 2, 3);
    EXPECT_TRUE(s.CondizioniFlagLINK(0));
    EXPECT_TRUE(s.CondizioniFlagLINK(4));
    EXPECT_FALSE(s.CondizioniFlagLINK(5));
    // 16 is past the last board and answers false instead of reading outside the boards.
    EXPECT_FALSE(s.CondizioniFlagLINK(16));
    EXPECT_EQ(s.CondizioniFlagLINKAttivi(), 2);

    s.setCondizioniInterruttoriLINK(4, false);
    EXPECT_FALSE(s.CondizioniFlagVeroLINK(4));
    EXPECT_TRUE(s.CondizioniFlagVeroLINK(9));
    EXPECT_TRUE(s.CondizioniFlagVeroLINK(0));
    EXPECT_EQ(s.CondizioniFlagLINKAttivi(), 1);
    // With both boards switched off index 0 still answers true, while the number of active boards
    // falls to 0. Only the latter follows the switches here.
    s.setCondizioniInterruttoriLINK(9, false);
    EXPECT_TRUE(s.CondizioniFlagVeroLINK(0));
    EXPECT_EQ(s.CondizioniFlagLINKAttivi(), 0);
}

TEST(QuadriLink, RecuperiDelleColonneFiltroPerLivello)
{
    clsSistema s;
    s.setCondLinkFiltro(2, 1, 1, 1);
    s.setCondLinkFiltroRecuperi(2, 1, 4);
    s.setCondLinkFiltroLivello(2, 1, 2);
    s.setCondLinkFiltroRecuperiCons(2, 1, 1);
    s.setCondLinkFiltroLivelloCons(2, 1, 2);
    s.setCondLinkFiltro(2, 3, 1, 1); // after an empty column: not part of the board
    s.setCondLinkFiltroRecuperi(2, 3, 4);
    s.setCondLinkFiltroLivello(2, 3, 2);
    // Column 1 gives two recoveries on level 2, plain and consecutive. Column 3 would make them
    // three if the empty column 2 did not end the board.
    EXPECT_EQ(s.CondizioniNumeroRecuperiLink(2, 2, false), 2);
    EXPECT_EQ(s.CondizioniNumeroRecuperiLink(2, 0, true), 2);
    EXPECT_EQ(s.CondizioniNumeroRecuperiLink(3, 2, false), 0);
    EXPECT_EQ(s.CondLinkFiltroFlagConsecutivita(2), 1);

    // Recoveries asked by filter columns do not raise this flag; a limit on a recovery level, here
    // level 25, does.
    EXPECT_FALSE(s.CondLinkRecuperiFlag(2));
    s.setCondLinkRecuperiMax(2, 25, 1);
    EXPECT_TRUE(s.CondLinkRecuperiFlag(2));
    EXPECT_FALSE(s.CondLinkRecuperiFlag(16));
}

TEST(LivelliDiRecupero, FlagDeiLivelliEDegliSchemi)
{
    clsSistema s;
    s.setCondAndRecuperiMin(25, 1);
    EXPECT_TRUE(s.CondAndRecuperiFlag());
    s.setCondAndSchemaLink(20, 0, true);
    EXPECT_TRUE(s.CondAndRecuperiLinkFlag());
    EXPECT_EQ(s.CondAndLinkRecMin(21), 0);
    // Index 21 is out of range: the write is dropped and the read gives 0, so neither touches a
    // neighbouring value.
    s.setCondAndLinkRecMin(21, 5);
    EXPECT_EQ(s.CondAndLinkRecMin(21), 0);
}
