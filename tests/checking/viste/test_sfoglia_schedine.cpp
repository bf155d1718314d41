/*
 * Exercises the model behind a slip browser: columns are grouped into slips, a window of ten cards
 * shows consecutive slips, and moves change which slip comes first. Three tests build the model in
 * memory from given columns and read card numbers and texts back. The last one loads it from
 * files, where a missing file must give no model but a message, while a file without columns gives
 * a model with nothing to page.
 */
#include "../strumenti/CartellaProva.h"

#include "checking/SfogliaSchedine.h"

using FileProva::colonna;

namespace {

// Column i holds 1 to 10 plus the number 11 + i % 10, so neighbouring columns differ and the
// pattern repeats after ten: i = 3 adds 14, and so does i = 13.
std::vector<Colonna> colonne(int quante)
{
    std::vector<Colonna> c;
    for (int i = 0; i < quante; ++i)
        c.push_back(colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) | bitNumero(11 + i % 10));
    return c;
}

QStringList numeri(const SfogliaSchedine &s)
{
    QStringList n;
    for (int a = 0; a < SfogliaSchedine::Schede; ++a)
        n << s.scheda(a).numero;
    return n;
}

} // namespace

TEST(SfogliaSchedine, SlipCountsAndPagesWithOneAndSeveralColumnsPerSlip)
{
    struct Caso
    {
        int colonne, perSchedina;
        int64_t schedine;
    };
    // A last slip that is only partly filled still counts: 23 columns by threes make 8 slips, the
    // same as 24. Zero columns per slip must give 0 rather than a division by zero.
    for (const Caso &caso : {Caso{23, 1, 23}, Caso{23, 3, 8}, Caso{24, 3, 8}, Caso{0, 1, 0}, Caso{5, 0, 0}}) {
        const SfogliaSchedine s(colonne(caso.colonne), 0, caso.perSchedina);
        EXPECT_EQ(s.numeroSchedine(), caso.schedine) << caso.colonne << "/" << caso.perSchedina;
    }
    SfogliaSchedine s(colonne(23), 0, 1);
    EXPECT_EQ(numeri(s), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_FALSE(s.indietroPossibile());
    EXPECT_TRUE(s.avantiPossibile());
    s.precedente();
    EXPECT_EQ(s.prima(), 1);
    // From slip 1 only 22 steps are possible, so the remaining eight must do nothing. The last
    // slip may stand on the first card, which leaves the other nine cards blank.
    for (int i = 0; i < 30; ++i)
        s.successiva();
    EXPECT_EQ(s.prima(), 23);
    EXPECT_FALSE(s.avantiPossibile());
    EXPECT_TRUE(s.indietroPossibile());
    EXPECT_EQ(numeri(s), QStringList({"23", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(s.scheda(1).testo, QString());

    // Three columns a slip: slip 2 shows column 4, its first.
    const SfogliaSchedine tre(colonne(7), 0, 3);
    EXPECT_EQ(tre.scheda(1).testo, QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n14\n"));
    // Seven columns by threes make slips of 3, 3 and 1, so the third card is numbered and the
    // fourth is blank.
    EXPECT_EQ(tre.scheda(2).numero, QStringLiteral("3"));
    EXPECT_EQ(tre.scheda(3).numero, QString());

    const SfogliaSchedine molte(colonne(2000), 0, 1);
    SfogliaSchedine avanti = molte;
    avanti.vai(QStringLiteral("1995"));
    // Card numbers carry a dot between the thousands, although the answer is typed without it.
    EXPECT_EQ(avanti.scheda(0).numero, QStringLiteral("1.995"));
}

TEST(SfogliaSchedine, CardsShowTheNumbersAndTheNumerone)
{
    // The 1 is given last on purpose: a column is a set of bits, so the card lists its numbers in
    // ascending order whatever order they were given in.
    const Colonna dodici = colonna({2, 4, 6, 8, 10, 11, 13, 15, 17, 19, 20, 1});
    EXPECT_EQ(SfogliaSchedine({dodici}, 7, 1).scheda(0).testo,
              QStringLiteral("1\n2\n4\n6\n8\n10\n11\n13\n15\n17\n19\n20\n---\n7"));
    EXPECT_EQ(SfogliaSchedine({dodici}, 0, 1).scheda(0).testo,
              QStringLiteral("1\n2\n4\n6\n8\n10\n11\n13\n15\n17\n19\n20\n"));
    // An empty column gets no Numerone line.
    EXPECT_EQ(SfogliaSchedine({0}, 7, 1).scheda(0).testo, QString());
    EXPECT_EQ(SfogliaSchedine({0}, 7, 1).scheda(0).numero, QStringLiteral("1"));
}

TEST(SfogliaSchedine, VaiTakesAnyAnswerAndMovesOnlyToAValidSlip)
{
    struct Caso
    {
        QString risposta;
        int64_t prima;
    };
    // Halves round to the even neighbour: 2.5 goes to 2, 3.5 to 4, and 0.5 to 0, which is no slip.
    // 23.4 is refused although it would round to 23, while 0.51 is accepted as 1. Text after the
    // leading number is ignored.
    const Caso casi[] = {
        {QStringLiteral("12"), 12},   {QStringLiteral(" 7 schedine"), 7},
        {QStringLiteral("2.5"), 2},   {QStringLiteral("3.5"), 4},
        {QStringLiteral("23"), 23},   {QStringLiteral("23.4"), 5},
        {QStringLiteral("0"), 5},     {QStringLiteral("0.3"), 5},
        {QStringLiteral("-3"), 5},    {QStringLiteral("24"), 5},
        {QStringLiteral(""), 5},      {QStringLiteral("abc"), 5},
        {QStringLiteral("1e300"), 5}, {QStringLiteral("0.5"), 5},
        {QStringLiteral("0.51"), 1},
    };
    for (const Caso &caso : casi) {
        SfogliaSchedine s(colonne(23), 0, 1);
        // Each case starts from slip 5, so an expected 5 means that the answer was refused and
        // that the call returned false.
        s.vai(QStringLiteral("5"));
        EXPECT_EQ(s.vai(caso.risposta), caso.prima != 5) << caso.risposta.toStdString();
        EXPECT_EQ(s.prima(), caso.prima) << caso.risposta.toStdString();
    }
    const SfogliaSchedine s(colonne(23), 0, 1);
    EXPECT_EQ(s.domandaVai(), QStringLiteral("Digitare il numero della Schedina\n(Massimo 23)"));
}

class SfogliaFile : public CartellaProva
{
};

TEST_F(SfogliaFile, ReadsColumnsAndNumeroneOnceAndTellsWhatFailed)
{
    FileProva::scrivi(percorso("dodici.Cvc"), FileProva::byte(colonne(12), FileProva::codaProva(0x3FF, 12)));
    QString errore;
    std::optional<SfogliaSchedine> s = SfogliaSchedine::diFile(percorso("dodici.Cvc"), 1, errore);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->numeroSchedine(), 12);
    // The first column holds 1 to 11, so the 17 below the dashes cannot be one of its own numbers.
    EXPECT_TRUE(s->scheda(0).testo.endsWith(QStringLiteral("---\n17")));
    // Twelve bytes: the trailer alone, no slip.
    FileProva::scrivi(percorso("vuoto.Cvc"), FileProva::byte({}, FileProva::codaProva(0, 0)));
    s = SfogliaSchedine::diFile(percorso("vuoto.Cvc"), 1, errore);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->numeroSchedine(), 0);
    EXPECT_FALSE(s->avantiPossibile());
    // The absent file is told apart from the empty one by the missing value, and the message ends
    // with the path that was asked for.
    EXPECT_FALSE(SfogliaSchedine::diFile(percorso("manca.Cvc"), 1, errore));
    EXPECT_EQ(errore, QStringLiteral("Impossibile trovare il file.\n") + percorso("manca.Cvc"));
}
