/*
 * Checks a board of numbered positions, each holding a column of numbers and its settings, with
 * one position current at a time. Board 0 is the AND board with 10000 positions, the others are
 * LINK boards with 1000. Edits act on the current position or on a range and stay in the board
 * until it is written to a system, which drops the positions without numbers. The clipboard is a
 * separate object, so columns can pass between boards of different capacity, and whatever goes
 * past the last position is lost.
 */
#include "conditions/logica/QuadroFiltro.h"

#include "model/clsSistema.h"

#include <gtest/gtest.h>

namespace {

// Numbers become bits, so their order does not matter and a repeated number changes nothing.
Colonna colonnaDi(std::initializer_list<int> numeri)
{
    Colonna c = 0;
    for (int n : numeri)
        c |= bitNumero(n);
    return c;
}

// A board whose current column is set to the numbers given, with a presence setting that
// tells the positions apart.
void metti(QuadroFiltro &q, int32_t posizione, Colonna colonna, int32_t punti = 0)
{
    q.vaiA(posizione);
    q.impostaColonna(colonna);
    q.impostaPresenza(punti, punti + 1, punti % 26);
    q.impostaConsecutivita(punti + 2, punti + 3, (punti + 1) % 26);
}

// Positions 1.. as "p" for an empty one and the presence points otherwise, up to the last
// non-empty position.
std::vector<int32_t> contenuto(const QuadroFiltro &q)
{
    std::vector<int32_t> v;
    // An empty board still reports 1 as its last valid position, so the result then holds a single
    // -1 and is not empty.
    for (int32_t p = 1; p <= q.ultimaValida(); ++p)
        v.push_back(q.posizione(p).vuota() ? -1 : q.posizione(p).punti);
    return v;
}

} // namespace

TEST(QuadroFiltro, OkStoresTheBoardCompactedWithEachColumnsSettings)
{
    // Both kinds of board are tried because they are stored through different setters and differ
    // in capacity.
    for (const int quadro : {0, 4}) {
        QuadroFiltro q(quadro);
        // The gaps close up when the board is written: positions 3, 7 and 9 are stored as columns
        // 1, 2 and 3, each with its own settings.
        metti(q, 3, colonnaDi({1, 2}), 30);
        metti(q, 5, 0, 50); // settings without numbers: not stored
        metti(q, 7, colonnaDi({11, 20}), 70);
        metti(q, 9, colonnaDi({10}), 90);
        clsSistema s;
        // Stale columns beyond the compacted ones must be emptied.
        for (int p = 1; p <= 5; ++p) {
            // The old data covers columns 1 to 5 and only three are stored, so columns 4 and 5
            // show whether the rest is cleared, settings included.
            if (quadro == 0) {
                s.setCondAndFiltro(p, 1, 0x3FF);
                s.setCondAndFiltroPunti(p, 7);
            } else {
                s.setCondLinkFiltro(quadro, p, 2, 0x3FF);
                s.setCondLinkFiltroLivelloCons(quadro, p, 7);
            }
        }
        q.scriviIn(s);

        const QuadroFiltro letto = QuadroFiltro::daSistema(s, quadro);
        EXPECT_EQ(letto.capacita(), quadro == 0 ? 10000 : 1000);
        EXPECT_EQ(contenuto(letto), (std::vector<int32_t>{30, 70, 90}));
        EXPECT_EQ(letto.posizione(2).colonna(), colonnaDi({11, 20}));
        EXPECT_EQ(letto.posizione(2).recuperiCons, 73);
        EXPECT_EQ(letto.posizione(3).livelloCons, 91 % 26);
        // The assertion stops at the first wrong position, where an expectation could report
        // thousands.
        for (int32_t p = 4; p <= letto.capacita(); ++p)
            ASSERT_EQ(letto.posizione(p), PosizioneFiltro{}) << p;
        if (quadro == 0)
            EXPECT_EQ(s.CondAndFiltroNumeroColonne(), 3);
        else
            EXPECT_EQ(s.CondLinkFiltroNumeroColonne(quadro), 3);
    }
}

TEST(QuadroFiltro, StoringAnUnchangedBoardLeavesTheSystemSaved)
{
    clsSistema s;
    s.setCondLinkFiltro(2, 1, 1, 0x1F);
    s.setCondLinkFiltroPunti(2, 1, 0x30);
    // This column has numbers in its second word only, and it must still count as filled, or
    // writing it back would change the system.
    s.setCondAndFiltro(1, 2, 0x7);
    // Both flags are set after the data, so that only the two writes below could disturb them.
    s.setModificatoSviluppo(false);
    s.setSalvato(true);
    QuadroFiltro::daSistema(s, 2).scriviIn(s);
    QuadroFiltro::daSistema(s, 0).scriviIn(s);
    EXPECT_TRUE(s.Salvato());
    EXPECT_FALSE(s.ModificatoSviluppo());
}

TEST(QuadroFiltro, MovesAndTheirLimits)
{
    QuadroFiltro q(1);
    EXPECT_FALSE(q.indietroAbilitato());
    EXPECT_TRUE(q.avantiAbilitato());
    q.precedente();
    EXPECT_EQ(q.corrente(), 1);
    q.successivo();
    EXPECT_EQ(q.corrente(), 2);
    EXPECT_TRUE(q.indietroAbilitato());
    q.vaiA(QuadroFiltro::Ultima);
    EXPECT_EQ(q.corrente(), 1000);
    EXPECT_FALSE(q.avantiAbilitato());
    q.successivo();
    EXPECT_EQ(q.corrente(), 1000);

    // On an empty board the last valid position is 1. A destination past the end is cut to 1000,
    // while zero and negative ones do not move the board at all, so it stays at the 1000 set
    // before each case.
    const struct
    {
        int32_t destinazione;
        int32_t attesa;
    } casi[] = {{QuadroFiltro::Ultima, 1000},
                {QuadroFiltro::UltimaValida, 1},
                {1, 1},
                {999, 999},
                {99999, 1000},
                {0, 1000} /* cancelled */,
                {-7, 1000}};
    for (const auto &c : casi) {
        q.vaiA(1000);
        q.vaiA(c.destinazione);
        EXPECT_EQ(q.corrente(), c.attesa) << c.destinazione;
    }
    metti(q, 2, colonnaDi({4}));
    metti(q, 640, colonnaDi({5}));
    q.vaiA(QuadroFiltro::UltimaValida);
    EXPECT_EQ(q.corrente(), 640);
}

TEST(QuadroFiltro, RangesAreCutToTheCapacity)
{
    QuadroFiltro q(3);
    q.vaiA(17);
    // The typed ends count only for the numbered choice; in the other rows 5 and 6 must be
    // ignored. Ends past the capacity are cut one by one, so 2000 to 3000 shrinks to the single
    // position 1000. A cancelled dialog gives no range.
    const struct
    {
        int32_t risposta, da, a;
        bool annullato;
        int32_t inizio, fine;
    } casi[] = {
        {QuadroFiltro::Tutte, 5, 6, false, 1, 1000},
        {QuadroFiltro::Corrente, 5, 6, false, 17, 17},
        {QuadroFiltro::Numero, 5, 6, false, 5, 6},
        {QuadroFiltro::Numero, 990, 99999, false, 990, 1000},
        {QuadroFiltro::Numero, 2000, 3000, false, 1000, 1000},
        {QuadroFiltro::Annullato, 5, 6, true, 0, 0},
    };
    for (const auto &c : casi) {
        const auto i = q.intervallo(c.risposta, c.da, c.a);
        // Checked first because the result may be read only when it holds a range.
        ASSERT_EQ(!i, c.annullato) << c.risposta;
        if (i) {
            EXPECT_EQ(i->da, c.inizio) << c.risposta << " " << c.da;
            EXPECT_EQ(i->a, c.fine) << c.risposta << " " << c.a;
        }
    }
    EXPECT_EQ(QuadroFiltro(0).intervallo(QuadroFiltro::Tutte, 1, 1)->a, 10000);
}

TEST(QuadroFiltro, DeleteAndEqualScoresActOnTheRangeAndMoveToItsStart)
{
    QuadroFiltro q(1);
    for (int32_t p = 1; p <= 6; ++p)
        metti(q, p, colonnaDi({int(p)}), p * 10);
    q.vaiA(6);
    // Deleting a range empties its positions where they stand: 40 stays at position 4 instead of
    // moving up.
    q.cancella({2, 3});
    EXPECT_EQ(q.corrente(), 2);
    EXPECT_EQ(contenuto(q), (std::vector<int32_t>{10, -1, -1, 40, 50, 60}));
    EXPECT_EQ(q.posizione(2), PosizioneFiltro{});

    PosizioneFiltro modello;
    modello.parola1 = 0x3FF; // the dialog's words never reach the board
    modello.punti = 0x400;
    modello.recuperiCons = 3;
    modello.livelloCons = 25;
    q.punteggiUguali({3, 5}, modello);
    EXPECT_EQ(q.corrente(), 3);
    EXPECT_EQ(q.posizione(3).punti, 0x400) << "an empty position takes the settings too";
    EXPECT_TRUE(q.posizione(3).vuota());
    EXPECT_EQ(q.posizione(5).colonna(), colonnaDi({5}));
    // Position 5 had recoveries 51, so the 0 shows that fields left at zero in the model overwrite
    // as well.
    EXPECT_EQ(q.posizione(5).recuperi, 0);
    EXPECT_EQ(q.posizione(5).livelloCons, 25);
    EXPECT_EQ(q.posizione(6).punti, 60);

    // With nothing left on the board, the last valid position falls back to 1.
    q.cancella(*q.intervallo(QuadroFiltro::Tutte, 0, 0));
    EXPECT_EQ(q.corrente(), 1);
    EXPECT_EQ(q.ultimaValida(), 1);
    EXPECT_TRUE(q.posizione(1).vuota());
}

TEST(QuadroFiltro, InsertAndRemoveAtTheEnds)
{
    // Inserting shifts the later positions down by one and is refused when the last position is
    // filled, since that column would be pushed out. Removing shifts them up and leaves position
    // 1000 empty. In the last row 99 moves to 999, which is not among the positions sampled.
    const struct
    {
        const char *caso;
        bool ultimaPiena;
        int32_t corrente;
        bool inserisci;
        std::vector<int32_t> atteso; // positions 1..4 and 1000 (-1 empty)
    } casi[] = {
        {"insert at 1", false, 1, true, {-1, 10, 20, 30, -1}},
        {"insert at 2", false, 2, true, {10, -1, 20, 30, -1}},
        {"insert on a full board", true, 2, true, {10, 20, 30, -1, 99}},
        {"insert at the last", false, 1000, true, {10, 20, 30, -1, -1}},
        {"remove at 1", false, 1, false, {20, 30, -1, -1, -1}},
        {"remove at the last", true, 1000, false, {10, 20, 30, -1, -1}},
        {"remove at 2 of a full board", true, 2, false, {10, 30, -1, -1, -1}},
    };
    for (const auto &c : casi) {
        QuadroFiltro q(1);
        for (int32_t p = 1; p <= 3; ++p)
            metti(q, p, colonnaDi({int(p)}), p * 10);
        if (c.ultimaPiena)
            metti(q, 1000, colonnaDi({20}), 99);
        q.vaiA(c.corrente);
        c.inserisci ? q.inserisci() : q.rimuovi();
        std::vector<int32_t> visto;
        for (int32_t p : {1, 2, 3, 4, 1000})
            visto.push_back(q.posizione(p).vuota() ? -1 : q.posizione(p).punti);
        EXPECT_EQ(visto, c.atteso) << c.caso;
        EXPECT_EQ(q.corrente(), c.corrente) << c.caso;
        const PosizioneFiltro &aperta = q.posizione(c.corrente);
        // On a full board nothing was opened, so the current position keeps its column and is left
        // out of this check.
        if (c.inserisci && !c.ultimaPiena) {
            EXPECT_EQ(aperta, PosizioneFiltro{}) << c.caso << ": the opened position has zero settings";
        }
    }
    // A full board removed at position 2 keeps the last column, moved up by one.
    QuadroFiltro q(1);
    metti(q, 1000, colonnaDi({20}), 99);
    q.vaiA(2);
    q.rimuovi();
    EXPECT_EQ(q.posizione(999).punti, 99);
    EXPECT_EQ(q.posizione(1000), PosizioneFiltro{});
}

TEST(QuadroFiltro, ClearColumnEmptiesItAndZeroesItsSettings)
{
    QuadroFiltro q(0);
    metti(q, 4, colonnaDi({1, 9}), 12);
    // Acts on position 4 because the helper left the board there.
    q.svuotaCorrente();
    EXPECT_EQ(q.posizione(4), PosizioneFiltro{});
    EXPECT_EQ(q.corrente(), 4);
}

TEST(QuadroFiltro, ClipboardAcrossBoardsAndNearTheCapacity)
{
    AppuntiColonne appunti;
    QuadroFiltro link(5);
    link.incolla(appunti); // an empty clipboard does nothing
    EXPECT_EQ(link.corrente(), 1);

    QuadroFiltro and_(0);
    metti(and_, 1, colonnaDi({1, 2, 3}), 1);
    // Positions 1000 and 1001 lie on either side of the capacity of a LINK board: the first must
    // arrive with the paste, the second must not.
    metti(and_, 1000, colonnaDi({4}), 1000 % 31);
    metti(and_, 1001, colonnaDi({5}), 7);
    and_.copia(*and_.intervallo(QuadroFiltro::Tutte, 0, 0), appunti);
    EXPECT_TRUE(appunti.pieni);
    // The whole range is copied with its empty positions, so every column keeps its distance from
    // the others when pasted.
    EXPECT_EQ(appunti.voci.size(), 10000u);
    EXPECT_EQ(and_.corrente(), 1001) << "copying does not move";

    link.incolla(appunti);
    // Pasting from position 1 fills the 1000 positions of the board, drops the other 9000 entries
    // and ends on the last position written.
    EXPECT_EQ(link.corrente(), 1000);
    EXPECT_EQ(link.posizione(1), and_.posizione(1));
    EXPECT_EQ(link.posizione(1000), and_.posizione(1000));

    // Ten entries pasted at 995 write 995..1000 and drop four.
    QuadroFiltro altro(2);
    and_.copia({1, 10}, appunti);
    altro.vaiA(995);
    altro.incolla(appunti);
    EXPECT_EQ(altro.corrente(), 1000);
    EXPECT_EQ(altro.posizione(995), and_.posizione(1));
    // Position 1000 is the sixth one written, so it takes the sixth entry, which is empty in the
    // source.
    EXPECT_EQ(altro.posizione(1000), and_.posizione(6));
    EXPECT_TRUE(altro.posizione(994).vuota());
    // The clipboard keeps its content for the next paste.
    altro.vaiA(1);
    altro.incolla(appunti);
    // Ten entries pasted from position 1 end at 1 + 10 - 1 = 10.
    EXPECT_EQ(altro.corrente(), 10);
    EXPECT_EQ(altro.posizione(1).colonna(), colonnaDi({1, 2, 3}));
}

TEST(QuadroFiltro, ImportFillsFromTheCurrentPositionKeepingSettingsAndStopsAtTheCapacity)
{
    QuadroFiltro q(7);
    metti(q, 999, colonnaDi({1}), 5);
    q.vaiA(998);
    const std::vector<Colonna> colonne = {colonnaDi({2}), colonnaDi({3}), colonnaDi({4}), colonnaDi({5}),
                                          colonnaDi({6})};
    // Five columns starting at 998 fill 998, 999 and 1000, and the last two are dropped.
    q.importa(colonne);
    EXPECT_EQ(q.corrente(), 1000);
    EXPECT_EQ(q.posizione(998).colonna(), colonnaDi({2}));
    EXPECT_EQ(q.posizione(999).colonna(), colonnaDi({3}));
    EXPECT_EQ(q.posizione(999).punti, 5) << "the settings of a position are not touched";
    EXPECT_EQ(q.posizione(1000).colonna(), colonnaDi({4}));

    q.vaiA(3);
    // The board ends on the last position filled. Nothing is filled here, so it stays on 3, and a
    // single column below also ends on 3.
    q.importa({});
    EXPECT_EQ(q.corrente(), 3);
    q.importa({colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})});
    EXPECT_EQ(q.corrente(), 3);
    EXPECT_EQ(quantiNumeri(q.posizione(3).colonna()), 14);
}

TEST(QuadroFiltro, PlayableColumnsHaveTenToFourteenNumbers)
{
    // The values stand on both sides of each limit: 9 and 10 at the lower end, 14 and 15 at the
    // upper.
    const struct
    {
        int numeri;
        bool giocabile;
    } casi[] = {{0, false}, {5, false}, {9, false}, {10, true}, {14, true}, {15, false}, {20, false}};
    for (const auto &c : casi) {
        QuadroFiltro q(1);
        Colonna col = 0;
        for (int n = 1; n <= c.numeri; ++n)
            col |= bitNumero(n);
        // The only column sits on the last position, so the answer is right only if the search
        // covers the whole board.
        metti(q, 1000, col);
        EXPECT_EQ(q.haColonneGiocabili(), c.giocabile) << c.numeri;
    }
}
