/*
 * Checks how typed text becomes positions, bounds and recovery limits, and how these settings
 * travel between a system and the objects that edit them. The free functions parse or store a
 * single answer. The two recovery editors are loaded from a system, changed by text, keys or
 * clicks, and written back at the end. Both also count how many settings charge each level, and
 * levels run from 0 in the system, so level 0 is A and level 25 is Z.
 */
#include "conditions/logica/QuadroLink.h"
#include "conditions/logica/RecuperiQuadro.h"
#include "conditions/logica/RisposteQuadro.h"
#include "conditions/logica/SchemiRecuperi.h"

#include "model/clsSistema.h"

#include <gtest/gtest.h>

TEST(RisposteQuadro, PositionsTypedInTheRangeDialogs)
{
    // The two readings part only for 1.6 and 1.9, which stay at 1 as a position to go to but round
    // to 2 as an end of a range. Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    // Results below 1 become 1, a comma ends the number, &H introduces hexadecimal digits, and a
    // huge value stops at the largest 32-bit integer.
    const struct
    {
        const char *testo;
        int32_t cercata; // "Numero:" of the go-to dialog
        int32_t estremo; // an end of "Da:"/"A:"
    } casi[] = {
        {"", 1, 1},
        {"0", 1, 1},
        {"1", 1, 1},
        {"1.9", 1, 2},
        {"1.6", 1, 2},
        {"2.5", 2, 2},
        {"3.5", 4, 4},
        {" 7 colonne", 7, 7},
        {"abc", 1, 1},
        {"-40", 1, 1},
        {"1,9", 1, 1},
        {"99999", 99999, 99999},
        {"9e99", 2147483647, 2147483647},
        {"&H10", 16, 16},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(posizioneCercata(QString::fromLatin1(c.testo)), c.cercata) << c.testo;
        EXPECT_EQ(estremoIntervallo(QString::fromLatin1(c.testo)), c.estremo) << c.testo;
    }
    int32_t da = 0, a = 0;
    // An end below the start is raised to the start, so 10 to 3 becomes 10 to 10; two empty boxes
    // mean 1 to 1.
    intervalloDigitato(QStringLiteral("10"), QStringLiteral("3"), da, a);
    EXPECT_EQ(std::pair(da, a), std::pair(10, 10));
    intervalloDigitato(QString(), QString(), da, a);
    EXPECT_EQ(std::pair(da, a), std::pair(1, 1));
    intervalloDigitato(QStringLiteral("1.6"), QStringLiteral("40"), da, a);
    EXPECT_EQ(std::pair(da, a), std::pair(2, 40));
}

TEST(QuadroLink, BoundsAreStoredAsTypedAndClearingSparesTheSwitchAndTheCrosslink)
{
    clsSistema s;
    // The bound is stored after each keystroke, so typing 12 passes through 1. The flag chooses
    // the minimum when true and the maximum when false.
    scriviLimiteLink(s, 3, true, QStringLiteral("1"));
    EXPECT_EQ(s.CondLinkMin(3), 1);
    scriviLimiteLink(s, 3, true, QStringLiteral("12"));
    EXPECT_EQ(s.CondLinkMin(3), 12);
    scriviLimiteLink(s, 3, false, QStringLiteral("2.5"));
    EXPECT_EQ(s.CondLinkMax(3), 2);
    scriviLimiteLink(s, 3, false, QStringLiteral("9e99")); // past 32 bits: kept
    EXPECT_EQ(s.CondLinkMax(3), 2);
    // An emptied box stores 0, and 0 is shown as an empty box again, as is any negative value.
    scriviLimiteLink(s, 3, true, QString());
    EXPECT_EQ(s.CondLinkMin(3), 0);
    EXPECT_EQ(testoLimiteLink(-4), QString());
    EXPECT_EQ(testoLimiteLink(0), QString());
    EXPECT_EQ(testoLimiteLink(1234), QStringLiteral("1234"));

    s.setCondLinkMin(3, 2);
    s.setCondLinkMax(3, 5);
    // Columns 1 and 1000 and level 25 are filled because a clearing loop that stops too early
    // would miss the far end.
    s.setCondLinkFiltro(3, 1, 1, 0x3FF);
    s.setCondLinkFiltroRecuperi(3, 1, 4);
    s.setCondLinkFiltro(3, 1000, 2, 0x1);
    s.setCondLinkRecuperiMax(3, 25, 9);
    // These three settings must survive the clearing: a neighbouring board, the crosslink, which
    // belongs to no single board, and the switch of board 3 itself.
    s.setCondLinkFiltro(4, 1, 1, 0x3);
    s.setCondLinkCrosslink(0x6);
    s.setCondizioniInterruttoriLINK(3, false);
    svuotaQuadroLink(s, 3);
    EXPECT_EQ(s.CondLinkFiltro(3, 1, 1), 0);
    EXPECT_EQ(s.CondLinkFiltroRecuperi(3, 1), 0);
    EXPECT_EQ(s.CondLinkFiltro(3, 1000, 2), 0);
    EXPECT_EQ(s.CondLinkRecuperiMax(3, 25), 0);
    EXPECT_EQ(s.CondLinkMin(3), 0);
    EXPECT_EQ(s.CondLinkMax(3), 0);
    EXPECT_EQ(s.CondLinkFiltro(4, 1, 1), 0x3) << "other boards stay";
    EXPECT_EQ(s.CondLinkCrosslink(), 0x6);
    EXPECT_FALSE(s.CondizioniInterruttoriLINK(3));
}

TEST(RecuperiQuadro, NegativesKeepTheOldValueAndCountsBelongToTheirBoard)
{
    clsSistema s;
    s.setCondAndRecuperiMin(0, 4);
    s.setCondAndRecuperiMax(1, -2);
    s.setCondLinkRecuperiMin(6, 2, 8);
    // One AND condition charging level C, and board 6 charging level B twice.
    s.setCondAndPariPunti(0x1);
    s.setCondAndPariRecuperi(0x2);
    s.setCondAndPariLivello(2);
    // One column charges level B twice, once through its presence settings and once through the
    // consecutive ones, so the count for board 6 is 2.
    s.setCondLinkFiltro(6, 1, 1, 0x3);
    s.setCondLinkFiltroRecuperi(6, 1, 0x4);
    s.setCondLinkFiltroLivello(6, 1, 1);
    s.setCondLinkFiltroRecuperiCons(6, 1, 0x1);
    s.setCondLinkFiltroLivelloCons(6, 1, 1);

    RecuperiQuadro and_(s, 0);
    EXPECT_EQ(and_.titolo(), "Impostazione livelli di recupero del quadro AND");
    EXPECT_EQ(and_.conteggio(2), 1);
    EXPECT_EQ(and_.conteggio(1), 0);
    RecuperiQuadro link(s, 6);
    EXPECT_EQ(link.titolo(), "Impostazione livelli di recupero del quadro LINK N.6");
    EXPECT_EQ(link.conteggio(1), 2);
    EXPECT_EQ(link.conteggio(2), 0);
    EXPECT_EQ(link.minimo(2), 8);

    // Text without a number counts as 0, but a negative or oversized number is refused and the old
    // value stays. That is how "-2" over -2 leaves -2 in place.
    const struct
    {
        const char *testo;
        int32_t vecchio, nuovo;
    } casi[] = {{"", 4, 0},    {"-3", 4, 4},   {"2.5", 4, 2},  {"3.5", 4, 4},
                {"abc", 4, 0}, {"-2", -2, -2}, {"9e99", 4, 4}, {" 12x", 4, 12}};
    for (const auto &c : casi) {
        clsSistema t;
        t.setCondAndRecuperiMin(5, c.vecchio);
        t.setCondAndRecuperiMax(5, c.vecchio);
        RecuperiQuadro r(t, 0);
        // Only the minimum gets the text under test; the maximum is handed its own old value as
        // text and must come back unchanged, even when it is -2.
        r.leggiTesti(5, QString::fromLatin1(c.testo), QString::number(c.vecchio));
        r.scriviIn(t);
        EXPECT_EQ(t.CondAndRecuperiMin(5), c.nuovo) << c.testo;
        EXPECT_EQ(t.CondAndRecuperiMax(5), c.vecchio) << "a stored value left as shown stays: " << c.vecchio;
    }
}

TEST(SchemiRecuperi, CursorWrapsCellsTakeFiveDigitsAndTotalsWeighTheMarks)
{
    clsSistema s;
    // The system counts levels from 0 and the grid counts columns from 1, so level 25 appears in
    // column 26.
    s.setCondAndSchemaLink(20, 25, true);
    s.setCondAndLinkRecMin(1, 7);
    // One AND setting charges level A, another level B.
    s.setCondAndPariPunti(0x1);
    s.setCondAndPariRecuperi(0x2);
    s.setCondAndIMetaPunti(0x1);
    s.setCondAndIMetaRecuperi(0x2);
    s.setCondAndIMetaLivello(1);
    SchemiRecuperi g = SchemiRecuperi::daSistema(s);
    EXPECT_EQ(g.cella(20, 26), "X");
    EXPECT_EQ(g.cella(1, SchemiRecuperi::colonnaMin), "7");
    EXPECT_EQ(g.cella(1, SchemiRecuperi::colonnaMax), "");

    // Enter in the last cell of the last scheme wraps round to the first cell of the first scheme.
    g.spostaCursore(20, 28);
    g.tasto(QChar(13));
    EXPECT_EQ(std::pair(g.riga(), g.colonna()), std::pair(1, 1));
    g.tasto(u' ');      // marks A of scheme 1 and moves right
    g.tasto(QChar(13)); // marks B
    EXPECT_EQ(g.cella(1, 1), "X");
    EXPECT_EQ(g.cella(1, 2), "X");
    EXPECT_EQ(g.colonna(), 3);
    // Scheme 1 has A and B marked, and each is charged by one setting: 1 + 1 = 2.
    EXPECT_EQ(g.totale(1), 2);
    g.clic(2, 1);
    g.clic(3, 2);
    EXPECT_EQ(g.totale(2), 1) << "a level marked in several schemes counts in each";
    // Schemes 1, 2 and 3 give 2, 1 and 1. The mark of scheme 20 on level 26 adds nothing, because
    // no setting charges that level.
    EXPECT_EQ(g.totaleGenerale(), 2 + 1 + 1);
    g.spostaCursore(1, 2);
    g.tasto(u'.');
    EXPECT_EQ(g.cella(1, 2), "");
    g.tasto(u'7'); // digits mean nothing on a level cell
    EXPECT_EQ(g.cella(1, 2), "");

    g.spostaCursore(4, SchemiRecuperi::colonnaMax);
    for (QChar c : QStringLiteral("12a 3-456"))
        g.tasto(c);
    EXPECT_EQ(g.cella(4, SchemiRecuperi::colonnaMax), "12345")
        << "letters, blanks and signs are ignored; a sixth digit is refused";
    // Backspace empties the whole cell instead of taking off one digit, and the cursor stays where
    // it is.
    g.tasto(QChar(8));
    EXPECT_EQ(g.cella(4, SchemiRecuperi::colonnaMax), "");
    EXPECT_EQ(g.colonna(), SchemiRecuperi::colonnaMax);

    g.spostaCursore(5, SchemiRecuperi::colonnaMin);
    g.tasto(u'4');
    g.spostaCursore(5, SchemiRecuperi::colonnaMax);
    g.tasto(u'9');
    // The two texts are the general limits, stored at index 0 beside those of schemes 1 to 20: "
    // 2.5" rounds to 2 and "x" counts as 0.
    g.scriviIn(s, QStringLiteral(" 2.5"), QStringLiteral("x"));
    EXPECT_TRUE(s.CondAndSchemaLink(1, 0));
    EXPECT_FALSE(s.CondAndSchemaLink(1, 1));
    EXPECT_TRUE(s.CondAndSchemaLink(20, 25));
    EXPECT_EQ(s.CondAndLinkRecMin(5), 4) << "a scheme without marks is stored as typed";
    EXPECT_EQ(s.CondAndLinkRecMax(5), 9);
    EXPECT_EQ(s.CondAndLinkRecMin(0), 2);
    EXPECT_EQ(s.CondAndLinkRecMax(0), 0);

    g.svuota();
    EXPECT_EQ(g.totaleGenerale(), 0);
    for (int c = 1; c <= SchemiRecuperi::colonnaMax; ++c)
        EXPECT_EQ(g.cella(20, c), "") << c;
}

TEST(SchemiRecuperi, WithoutChargedLevelsEveryTotalIsZero)
{
    clsSistema s;
    SchemiRecuperi g = SchemiRecuperi::daSistema(s);
    // Each of the 26 levels is marked once, spread over the schemes: level 19 falls in scheme 20,
    // level 20 in scheme 1 and level 26 in scheme 7.
    for (int l = 1; l <= 26; ++l)
        g.clic(1 + l % 20, l);
    EXPECT_EQ(g.totaleGenerale(), 0);
}
