/*
 * Checks the scoring engine without any window. Draws come either from box texts, as a user would
 * type them, or from an archive record, and column files are written to a temporary folder. Both
 * go to EseguiSpoglio, and the tests compare its totals, winnings, cost, winning rows and messages
 * with values worked out by hand. A last test compares columns of more than ten numbers with the
 * same columns written out ten by ten, which covers combinations the hand-made cases don't reach.
 */
#include "ProvaSpoglio.h"

#include "archive/RecordEstrazione.h"
#include "checking/EstrazioneDigitata.h"
#include "checking/SpoglioColonne.h"
#include "checking/TestiSpoglio.h"
#include "core/Globali.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>

namespace {

// A typed draw: the ten boxes, then the Numerone box.
EstrazioneLetta digitata(std::initializer_list<QString> numeri, const QString &numerone)
{
    QStringList testi(numeri);
    // The Numerone is read from the eleventh text, so missing numbers are padded with empty boxes
    // to keep it in that place.
    while (testi.size() < 10)
        testi.append(QString());
    testi.append(numerone);
    return LeggiEstrazioneDigitata(testi);
}

// Writes the numbers of the mask in ascending order, one per box. The mask may hold at most ten
// numbers, since an eleventh would push the Numerone out of its place. A numerone of 0 leaves that
// box empty.
EstrazioneLetta digitata(Colonna numeri, int numerone)
{
    QStringList testi;
    for (int n = 1; n <= 20; ++n)
        if (contieneNumero(numeri, n))
            testi.append(QString::number(n));
    while (testi.size() < 10)
        testi.append(QString());
    testi.append(numerone ? QString::number(numerone) : QString());
    return LeggiEstrazioneDigitata(testi);
}

// Every prize has a different amount, so a total reveals which prizes were paid. Numbers fill the
// slots from 1 upwards, because i is incremented before use.
RecordEstrazione recordArchivio(std::initializer_list<int> numeri, int numerone)
{
    RecordEstrazione r;
    int i = 0;
    for (const int n : numeri)
        r.Numeri[std::size_t(++i)] = uint8_t(n);
    r.Numeri[RecordEstrazione::Numerone] = uint8_t(numerone);
    r.Vincita10 = 100000;
    r.Vincita9 = 900;
    r.Vincita8 = 80;
    r.Vincita7 = 7;
    r.Vincita9Piu = 9500;
    r.Vincita8Piu = 850;
    r.Vincita7Piu = 75;
    return r;
}

// Goes straight from the record to the draw, without the reading of box texts that digitata tests
// along the way.
EstrazioneLetta archivio(std::initializer_list<int> numeri, int numerone)
{
    return {EstrazioneDaArchivio(recordArchivio(numeri, numerone)), {}};
}

const Colonna kDieci = primiNumeri(10); // the draw of most cases: 1 to 10

class Spoglio : public testing::Test
{
protected:
    // Numbers the files so that several can exist at once; the case tables create all theirs
    // before the first check runs.
    QString file(const std::vector<Colonna> &colonne, const CodaProva &coda = {})
    {
        return scriviColonneProva(dir.filePath(QStringLiteral("prova%1.Cvc").arg(++m_file)), colonne, coda);
    }
    // The cost per column is fixed at 1, so the expected cost is the number of columns of ten
    // played and the prizes are at their base amounts.
    RisultatoSpoglio spoglia(const QString &percorso, const EstrazioneLetta &e, double colonnePerSchedina = 1)
    {
        return EseguiSpoglio(percorso, e, ParametriSpoglio{1.0, colonnePerSchedina});
    }

    QTemporaryDir dir;

private:
    int m_file = 0;
};

// Collects the winning rows as cell texts; a column without a prize has no row here.
QList<QStringList> testiRighe(const RisultatoSpoglio &r)
{
    QList<QStringList> t;
    for (std::size_t i = 0; i < r.righe.size(); ++i)
        t.append(r.riga(i));
    return t;
}

// Keeps just the scores that occurred, so a case can list {9, 1} in place of eleven counts. Scores
// without a prize, such as 6, are included.
std::map<int, double> nonZero(const TabellaPunti &t)
{
    std::map<int, double> m;
    for (int p = 0; p <= 10; ++p)
        if (t[std::size_t(p)] != 0)
            m[p] = t[std::size_t(p)];
    return m;
}

} // namespace

// Base prizes for a typed draw are 10,000, 100, 10 and 2 for ten to seven points, and nine points
// with the Numerone pay 1,100. With k drawn numbers among n, the columns with p points are C(k,p)
// x C(n-k,10-p). Twelve numbers with eight drawn give 6 with eight points, 8 x 4 = 32 with seven
// and 28 with six: 66 columns and 124 won. On the second side the scale is mirrored, zero points
// paying as ten, and each column costs double, so twelve numbers cost 132.
TEST_F(Spoglio, ScoresColumnsAgainstTypedAndArchiveDraws)
{
    struct Caso
    {
        const char *caso;
        std::vector<Colonna> colonne;
        // The trailer values are the side, the merged flag, the Numerone and the column count. In
        // the case with no columns at all, the count of 7 alone gives the cost.
        CodaProva coda;
        EstrazioneLetta estrazione;
        std::map<int, double> totali;
        double vincite;
        double costo;
        QStringList intestazioni;
        QList<QStringList> righe;
    };
    const QStringList semplici{"Schedina", "C", "10", "9", "8", "7"};
    const QStringList piu{"Schedina", "C", "10+", "9+", "8+", "7+"};
    const QStringList doppie{"Schedina", "C", "10/0", "9/1", "8/2", "7/3"};
    const Caso casi[] = {
        {"typed, Numerone hit, nine points",
         {conPunti(9)},
         {1, 0, 5},
         digitata(kDieci, 5),
         {{9, 1}},
         1100,
         1,
         piu,
         {{"1", "1", "0", "1", "0", "0"}}},
        {"typed, no Numerone hit, nine points",
         {conPunti(9)},
         {1, 0, 5},
         digitata(kDieci, 6),
         {{9, 1}},
         100,
         1,
         semplici,
         {{"1", "1", "0", "1", "0", "0"}}},
        {"twelve numbers with eight drawn",
         {primiNumeri(8) | colonnaDi({11, 12, 13, 14})},
         {1, 1, 0},
         digitata(kDieci, 0),
         {{6, 28}, {7, 32}, {8, 6}},
         6 * 10 + 32 * 2,
         66,
         semplici,
         {{"1", "1", "0", "0", "6", "32"}}},
        {"fourteen numbers holding the whole draw",
         {primiNumeri(14)},
         {1, 1, 0},
         digitata(kDieci, 0),
         {{6, 210}, {7, 480}, {8, 270}, {9, 40}, {10, 1}},
         10000 + 40 * 100 + 270 * 10 + 480 * 2,
         1001,
         semplici,
         {{"1", "1", "1", "40", "270", "480"}}},
        {"second side: no number drawn wins as ten",
         {conPunti(0)},
         {2, 0, 0},
         digitata(kDieci, 3),
         {{0, 1}},
         10000,
         2,
         doppie,
         {{"1", "1", "1", "0", "0", "0"}}},
        {"second side, twelve numbers with three drawn",
         {primiNumeri(3) | colonnaDi({11, 12, 13, 14, 15, 16, 17, 18, 19})},
         {2, 1, 0},
         digitata(kDieci, 0),
         {{1, 3}, {2, 27}, {3, 36}},
         3 * 100 + 27 * 10 + 36 * 2,
         132,
         doppie,
         {{"1", "1", "0", "3", "27", "36"}}},
        {"six points win nothing", {conPunti(6)}, {}, digitata(kDieci, 0), {{6, 1}}, 0, 1, semplici, {}},
        {"trailer only", {}, {1, 0, 0, 7}, digitata(kDieci, 0), {}, 0, 7, semplici, {}},
        {"archive draw with the Numerone hit pays the plus prizes",
         {conPunti(9), conPunti(10), conPunti(7)},
         {1, 0, 4},
         archivio({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 4),
         {{7, 1}, {9, 1}, {10, 1}},
         9500 + 100000 + 75,
         3,
         piu,
         {{"1", "1", "0", "1", "0", "0"}, {"2", "1", "1", "0", "0", "0"}, {"3", "1", "0", "0", "0", "1"}}},
        {"archive draw without the hit pays the plain prizes",
         {conPunti(8)},
         {1, 0, 4},
         archivio({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5),
         {{8, 1}},
         80,
         1,
         semplici,
         {{"1", "1", "0", "0", "1", "0"}}},
        {"no Numerone on either side is no hit",
         {conPunti(9)},
         {1, 0, 0},
         digitata(kDieci, 0),
         {{9, 1}},
         100,
         1,
         semplici,
         {{"1", "1", "0", "1", "0", "0"}}},
    };
    for (const Caso &c : casi) {
        const RisultatoSpoglio r = spoglia(file(c.colonne, c.coda), c.estrazione);
        // Stops at the first case that ends with an error, since its totals could not be compared;
        // the later expectations let the remaining cases run.
        ASSERT_TRUE(r.errore.isEmpty()) << c.caso << ": " << r.errore.toStdString();
        EXPECT_EQ(nonZero(r.Totali), c.totali) << c.caso;
        EXPECT_DOUBLE_EQ(r.vincite, c.vincite) << c.caso;
        EXPECT_DOUBLE_EQ(r.costo, c.costo) << c.caso;
        EXPECT_EQ(r.intestazioni(), c.intestazioni) << c.caso;
        EXPECT_EQ(testiRighe(r), c.righe) << c.caso;
        EXPECT_TRUE(r.concluso) << c.caso;
        EXPECT_EQ(r.lette, int32_t(c.colonne.size())) << c.caso;
    }
}

TEST_F(Spoglio, FilesAndDrawsNoCheckCanScoreEndWithTheirMessage)
{
    // A valid file, so in the two cases that use it the error can come only from the draw.
    const QString buono = file({conPunti(9)});
    struct Caso
    {
        const char *caso;
        QString percorso;
        EstrazioneLetta estrazione;
        QString errore;
    };
    // 40000 is above 32767, the largest signed 16-bit value, while for the Numerone 300 is already
    // too much. The column of fifteen numbers carries a valid merged flag, so its size is what
    // gets refused.
    const Caso casi[] = {
        {"merged flag 2", file({conPunti(9)}, {1, 2, 0}), digitata(kDieci, 0), "Errore!"},
        {"a column of fifteen numbers", file({primiNumeri(15)}, {1, 1, 0}), digitata(kDieci, 0), "Errore!"},
        {"typed Numerone 300", buono, digitata({"1"}, QStringLiteral("300")), "Overflow"},
        {"typed number past 16 bits", buono, digitata({"40000"}, QString()), "Overflow"},
        {"missing file", dir.filePath(QStringLiteral("manca.Cvc")), digitata(kDieci, 0),
         "Impossibile trovare il file."},
    };
    for (const Caso &c : casi) {
        const RisultatoSpoglio r = spoglia(c.percorso, c.estrazione);
        EXPECT_EQ(r.errore, c.errore) << c.caso;
        // A failed check must not leave rows behind that could be taken for winnings.
        EXPECT_TRUE(r.righe.empty()) << c.caso;
    }
    // Eight bytes cannot hold the trailer.
    QFile corto(dir.filePath(QStringLiteral("corto.Cvc")));
    ASSERT_TRUE(corto.open(QIODevice::WriteOnly));
    corto.write(QByteArray(8, '\0'));
    corto.close();
    EXPECT_EQ(spoglia(corto.fileName(), digitata(kDieci, 0)).errore, QStringLiteral("Errore!"));
}

TEST_F(Spoglio, BestColumnsKeepTheEarlierOfEqualScoresFirst)
{
    // The second and fourth columns both score 8. Numbers 11 and 19 are outside the draw, so
    // toggling them changes the column and not its score, which makes the two distinguishable. The
    // order must be 9, the earlier 8, the later 8, 5, 3.
    const std::vector<Colonna> colonne{conPunti(5), conPunti(8) | 0, conPunti(9),
                                       conPunti(8) ^ bitNumero(11) ^ bitNumero(19), conPunti(3)};
    const RisultatoSpoglio r = spoglia(file(colonne), digitata(kDieci, 0));
    EXPECT_EQ(r.Migliori[0].colonna, colonne[2]);
    EXPECT_EQ(r.Migliori[1].colonna, colonne[1]);
    EXPECT_EQ(r.Migliori[2].colonna, colonne[3]);
    EXPECT_EQ(r.Migliori[3].colonna, colonne[0]);
    EXPECT_EQ(r.Migliori[4].punteggio, 3);
    // Only five columns were read, so the sixth place is unused and shows -1, a value no real
    // score can have.
    EXPECT_EQ(r.Migliori[5].punteggio, -1);
}

TEST_F(Spoglio, SlipsFollowTheColumnsPerSlip)
{
    // With three columns per slip the third column is slip 1, column 3 and the fourth is slip 2,
    // column 1. The first two win nothing and have no row, yet they still count for the numbering.
    const RisultatoSpoglio r =
        spoglia(file({conPunti(1), conPunti(2), conPunti(9), conPunti(7)}), digitata(kDieci, 0), 3);
    ASSERT_EQ(r.righe.size(), 2u);
    EXPECT_EQ(testiRighe(r)[0].mid(0, 2), (QStringList{"1", "3"}));
    EXPECT_EQ(testiRighe(r)[1].mid(0, 2), (QStringList{"2", "1"}));
}

TEST_F(Spoglio, ShowsProgressEveryHundredColumnsAndItsTextsInItalian)
{
    gValutaAbbreviata = QStringLiteral("€");
    std::vector<Colonna> colonne(250, conPunti(9));
    const QString percorso = file(colonne);
    QStringList didascalie;
    // The callback runs after 100 and 200 columns but not at the end, as 250 is no multiple of
    // 100. Every column scores nine and yields one row, so the rows always equal the columns read
    // so far.
    const RisultatoSpoglio r = EseguiSpoglio(percorso, digitata(kDieci, 0), ParametriSpoglio{1.5, 1},
                                             [&](const RisultatoSpoglio &parziale) {
                                                 didascalie.append(parziale.didascaliaAvanzamento());
                                                 EXPECT_EQ(int32_t(parziale.righe.size()), parziale.lette);
                                             });
    EXPECT_EQ(didascalie, (QStringList{"100 su 250", "200 su 250"}));
    EXPECT_EQ(r.righe.size(), 250u);
    EXPECT_EQ(r.valoreAvanzamento(), 100);
    EXPECT_EQ(r.didascaliaAvanzamento(), QStringLiteral("... di 250 colonne"));
    // Prizes grow with the cost per column: 250 x 100 x 1.5 = 37,500. The cost is 250 x 1.5 = 375,
    // which leaves 37,125.
    EXPECT_EQ(testoDenaro(r.vincite), QStringLiteral("37.500,00 €"));
    EXPECT_EQ(testoDenaro(r.vincite - r.costo), QStringLiteral("37.125,00 €"));
    EXPECT_EQ(testoConteggio(184756), QStringLiteral("184.756"));
    // After a check without a Numerone hit, a second space stands where the plus sign would be, so
    // the caption keeps its width; the initial caption has one space.
    EXPECT_EQ(r.didascaliaPunti(9), QStringLiteral("9  : "));
    EXPECT_EQ(didascaliaPuntiIniziale(9), QStringLiteral("9 : "));
    EXPECT_EQ(r.didascaliaVincite(), QStringLiteral("Vincite presunte :"));
    EXPECT_EQ(r.didascaliaSaldo(), QStringLiteral("Saldo presunto :"));
}

namespace {

// Every 10-number column made of the column's numbers.
void espandi(Colonna c, std::vector<Colonna> &espanse)
{
    std::vector<int> numeri;
    for (int n = 1; n <= 20; ++n)
        if (contieneNumero(c, n))
            numeri.push_back(n);
    const auto k = uint32_t(numeri.size());
    // Each value of scelta is a subset of the k numbers, one bit per number, and just those with
    // ten bits set are kept. Fourteen numbers mean 16,384 subsets, of which 1,001 remain. Results
    // are appended, so calls for several columns build up one list.
    for (uint32_t scelta = 0; scelta < (1u << k); ++scelta) {
        if (std::popcount(scelta) != 10)
            continue;
        Colonna s = 0;
        for (uint32_t j = 0; j < k; ++j)
            if (scelta & (1u << j))
                s |= bitNumero(numeri[j]);
        espanse.push_back(s);
    }
}

} // namespace

TEST_F(Spoglio, MultipleColumnsScoreAsTheirExpansion)
{
    // The fixed seed repeats the same sequence of random values on every run, so a failure can be
    // reproduced.
    std::mt19937 casuale(2024);
    for (int prova = 0; prova < 40; ++prova) {
        std::vector<Colonna> multiple;
        std::vector<Colonna> espanse;
        for (int i = 0; i < 5; ++i) {
            // The five columns have 11, 12, 13, 14 and 11 numbers, which expand to 11 + 66 + 286 +
            // 1001 + 11 = 1375 columns of ten. Repeated columns are kept, because the multiple
            // columns count them each time too.
            multiple.push_back(colonnaCasuale(casuale, 11 + i % 4));
            espandi(multiple.back(), espanse);
        }
        // The side alternates and the file's Numerone matches the draw's 7 in two rounds out of
        // three, so any six consecutive rounds cover both sides with and without a hit.
        const uint8_t tipo = prova % 2 ? 2 : 1;
        const uint8_t numerone = prova % 3 ? 7 : 8;
        const EstrazioneLetta estrazione = digitata(colonnaCasuale(casuale, 10), 7);
        const RisultatoSpoglio a = spoglia(file(multiple, {tipo, 1, numerone}), estrazione);
        // The expanded file is overwritten in every round and has merged flag 0, as its columns
        // hold ten numbers each. Rows are not compared, since one multiple column is one row while
        // its expansion spreads over many.
        const RisultatoSpoglio b = spoglia(
            scriviColonneProva(dir.filePath(QStringLiteral("espanso.Cvc")), espanse, {tipo, 0, numerone}),
            estrazione);
        EXPECT_EQ(a.Totali, b.Totali);
        EXPECT_DOUBLE_EQ(a.vincite, b.vincite);
        EXPECT_DOUBLE_EQ(a.costo, b.costo);
    }
}
