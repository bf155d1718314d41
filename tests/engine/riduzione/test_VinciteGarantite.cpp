/*
 * Checks the calculation that plays the outcomes of an integral system against a reduced one and
 * returns a table of percentages, indexed by the best score and by how many reduced columns reach
 * it. Expected values come from hand counts, from the plain rule in tabellaSemplice, or from the
 * calculation's own scanning method. The in-memory form returns an empty optional on failure,
 * while the forms with an error argument set it to 1 and show a message. For the file forms,
 * scriviFile first writes small binary column files into a temporary folder.
 */
#include "core/PrompterScriptato.h"
#include "engine/riduzione/VinciteGarantite.h"
#include "model/LettoreFileColonne.h"

#include "Dati.h"
#include "Oracolo.h"
#include "support/FileOstili.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <tuple>

namespace {

// Writes the columns as 32-bit words and, if coda is set, a trailer of three more words. It has to
// return void because ASSERT_TRUE returns without a value; a failed open therefore ends this
// helper only, and the calling test goes on.
void scriviFile(const QString &percorso, const std::vector<Colonna> &colonne, bool coda,
                uint8_t accorpate = 0)
{
    // The destructor flushes and closes the file, so a caller can read or resize it as soon as the
    // helper returns.
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Fixes the byte order to little endian whatever the host, so the files are the same on every
    // machine.
    auto scrivi = [&f](uint32_t v) {
        uchar b[4];
        qToLittleEndian(v, b);
        f.write(reinterpret_cast<const char *>(b), 4);
    };
    for (Colonna c : colonne)
        scrivi(c);
    // The trailer adds 12 bytes: one column with its trailer makes a file of 16 bytes. The last
    // word carries accorpate from bit 16 upwards.
    if (coda) {
        scrivi(0x03FF03FF);
        scrivi(uint32_t(colonne.size()));
        scrivi(uint32_t(1) | (uint32_t(accorpate) << 16));
    }
}

// The rule as it reads: every outcome scored against every reduced column.
TabellaVincite tabellaSemplice(const std::vector<Colonna> &ridotte, const std::vector<Colonna> &integrali,
                               int esatti)
{
    // Rows are points and columns are wins, as in the table returned. The integral columns must
    // not be empty, since the number of outcomes is the divisor at the end.
    std::array<std::array<double, 11>, 11> conta{};
    double esiti = 0;
    for (Colonna c : integrali) {
        // With ten exact numbers the column is itself the outcome, so integral columns are
        // expected to hold ten. Subsets are not made unique across columns: eleven columns at nine
        // exact numbers give 11 x 10 = 110 outcomes.
        const std::vector<uint32_t> uscite =
            esatti == 10 ? std::vector<uint32_t>{c} : oracolo::sottoinsiemi(c, esatti, 10);
        for (uint32_t u : uscite) {
            // An outcome has at most ten numbers, so its points stay within 0 to 10 even against a
            // reduced column of eleven or more.
            std::array<int, 11> istogramma{};
            for (Colonna r : ridotte)
                ++istogramma[std::size_t(oracolo::comuni(u, r))];
            // Going down from ten, the first score that occurs is the best one. The break makes an
            // outcome count in one cell only, which is why a full table adds up to 100.
            for (int p = 10; p >= 0; --p)
                if (istogramma[std::size_t(p)] > 0) {
                    // Ten or more wins share the last cell: twelve columns at the best score are
                    // counted under 10.
                    conta[std::size_t(p)][std::size_t(std::min(istogramma[std::size_t(p)], 10))] += 1;
                    break;
                }
            ++esiti;
        }
    }
    TabellaVincite t{};
    for (std::size_t p = 0; p < 11; ++p)
        for (std::size_t w = 0; w < 11; ++w)
            t[p][w] = float(conta[p][w] * 100.0 / esiti);
    return t;
}

double somma(const TabellaVincite &t)
{
    // Added up in double, so that rounding over the 121 float cells stays well below the
    // tolerances used by the tests.
    double s = 0;
    for (const auto &riga : t)
        for (float x : riga)
            s += x;
    return s;
}

} // namespace

TEST(VinciteGarantite, IlRidottoUgualeAllIntegraleFaSempreDieci)
{
    const std::vector<Colonna> integrale = dati::integrale(dati::daUnoA(13), 10);
    // The 286 columns are distinct, so an outcome meets ten points once, with its own column; the
    // others share nine at most.
    const auto t = CalcolaVinciteGarantite(integrale, integrale, 10);
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ((*t)[10][1], 100.0f);
    EXPECT_NEAR(somma(*t), 100.0, 1e-4);
}

TEST(VinciteGarantite, TabelleControllateAMano)
{
    // The eleven columns of 1..11 against the one column 1..10. With 10 exact numbers: one
    // outcome scores 10, the other ten score 9. With 9 exact: of the 110 subsets, 20 lie in
    // 1..10 (all ten of the column 1..10 and one of each other column) and score 9.
    const std::vector<Colonna> integrale = dati::integrale(dati::daUnoA(11), 10);
    const std::vector<Colonna> ridotto = {dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})};
    struct Caso
    {
        std::vector<Colonna> ridotto;
        int esatti;
        // Points, wins and expected percentage of the cells that are not zero.
        std::vector<std::tuple<int, int, double>> celle;
    };
    const Colonna altra = dati::colonna({2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    const std::vector<Caso> casi = {
        {ridotto, 10, {{10, 1, 100.0 / 11}, {9, 1, 1000.0 / 11}}},
        {ridotto, 9, {{9, 1, 2000.0 / 110}, {8, 1, 9000.0 / 110}}},
        // Two reduced columns: 1..10 and 2..11. Outcome 1..10 and 2..11 score 10 once; the
        // nine others hold both 1 and 11 and score 9 with both.
        {{ridotto[0], altra}, 10, {{10, 1, 200.0 / 11}, {9, 2, 900.0 / 11}}},
    };
    for (const Caso &c : casi) {
        const auto t = CalcolaVinciteGarantite(c.ridotto, integrale, c.esatti);
        ASSERT_TRUE(t);
        double attese = 0;
        for (const auto &[p, w, valore] : c.celle) {
            EXPECT_NEAR((*t)[std::size_t(p)][std::size_t(w)], valore, 1e-4) << p << "," << w;
            attese += valore;
        }
        // Cells cannot be negative, so a matching total shows that no outcome landed outside the
        // listed cells.
        EXPECT_NEAR(somma(*t), attese, 1e-4);
    }
}

TEST(VinciteGarantite, DodiciColonneAlPariContanoDieci)
{
    const Colonna uscita = dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    std::vector<Colonna> ridotto;
    // Ten columns replace 1 with 11 to 20 and the two after the loop replace 2 or 3 with 11:
    // twelve different columns, each with nine points against the outcome.
    for (int b = 11; b <= 20; ++b)
        ridotto.push_back((uscita & ~bitNumero(1)) | bitNumero(b));
    ridotto.push_back((uscita & ~bitNumero(2)) | bitNumero(11));
    ridotto.push_back((uscita & ~bitNumero(3)) | bitNumero(11));
    const auto t = CalcolaVinciteGarantite(ridotto, {uscita}, 10);
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ((*t)[9][10], 100.0f);
}

TEST(VinciteGarantite, ComeLaRegolaScrittaPerOgniNumeroDiEsatti)
{
    std::mt19937 gen(5);
    const std::vector<Colonna> integrale = dati::condizionate(dati::daUnoA(14), 10, 0.5, 9);
    const std::vector<Colonna> ridotto = dati::condizionate(dati::daUnoA(14), 10, 0.02, 10);
    for (int esatti = 1; esatti <= 10; ++esatti) {
        const auto t = CalcolaVinciteGarantite(ridotto, integrale, esatti);
        ASSERT_TRUE(t);
        const TabellaVincite atteso = tabellaSemplice(ridotto, integrale, esatti);
        for (std::size_t p = 0; p < 11; ++p)
            for (std::size_t w = 0; w < 11; ++w) {
                EXPECT_NEAR((*t)[p][w], atteso[p][w], 1e-3) << esatti << ": " << p << "," << w;
                // An outcome of, say, six numbers cannot score seven, so the rows above the exact
                // count must be exactly zero.
                if (int(p) > esatti) {
                    EXPECT_EQ((*t)[p][w], 0.0f);
                }
            }
        // A best score is reached by at least one column, so the cell for zero wins stays empty in
        // every row.
        for (std::size_t p = 0; p < 11; ++p)
            EXPECT_EQ((*t)[p][0], 0.0f);
    }
}

TEST(VinciteGarantite, CasiCheNonSiPossonoCalcolare)
{
    const std::vector<Colonna> dieci = dati::integrale(dati::daUnoA(11), 10);
    // One column over the limit; the same column repeated 30,000 times is still accepted below, so
    // repeats count towards the limit.
    std::vector<Colonna> troppe(30001, dieci[0]);
    EXPECT_FALSE(CalcolaVinciteGarantite({}, dieci, 10));
    EXPECT_FALSE(CalcolaVinciteGarantite(troppe, dieci, 10));
    EXPECT_TRUE(CalcolaVinciteGarantite(std::vector<Colonna>(30000, dieci[0]), dieci, 10));
    EXPECT_FALSE(CalcolaVinciteGarantite(dieci, {}, 10));
    EXPECT_FALSE(CalcolaVinciteGarantite(dieci, dieci, 0));
    EXPECT_FALSE(CalcolaVinciteGarantite(dieci, dieci, 11));
    // Fewer than ten numbers leave no ten-number outcome to take subsets from.
    EXPECT_FALSE(CalcolaVinciteGarantite(dieci, {dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9})}, 5));
    // Twelve-number columns can share eleven numbers, beyond the table.
    const std::vector<Colonna> dodici = dati::integrale(dati::daUnoA(13), 12);
    EXPECT_FALSE(CalcolaVinciteGarantite(dodici, dodici, 10));

    // The engine's form tells the user.
    PrompterScriptatoInstallato p;
    // Starts at a value that is neither success nor failure, so the check proves that the call
    // wrote it.
    int errore = -1;
    const TabellaVincite t = CalcolaVinciteGarantite(dieci, {}, 10, errore);
    EXPECT_EQ(errore, 1);
    EXPECT_EQ(t[10][1], 0.0f);
    ASSERT_EQ(p.prompter.domande().size(), 1);
    EXPECT_EQ(p.prompter.domande().first().testo,
              QStringLiteral("Impossibile eseguire il calcolo delle vincite!"));
    // The variable still holds 1 from the failed call, so this shows that a success sets it back
    // to 0.
    CalcolaVinciteGarantite(dieci, dieci, 10, errore);
    EXPECT_EQ(errore, 0);
}

TEST(VinciteGarantite, DaiFileConCodaEIlRidottoDiColonneAccorpate)
{
    QTemporaryDir cartella;
    const QString ridotto = cartella.filePath(QStringLiteral("ridotto.Cvc"));
    const QString integrale = cartella.filePath(QStringLiteral("integrale.Cvc"));
    const QString condizionate = cartella.filePath(QStringLiteral("condizionate.tmp"));
    const std::vector<Colonna> undici = dati::integrale(dati::daUnoA(11), 10);
    // Any of the eleven columns gives the same percentages: it scores ten against itself and nine
    // against the ten others.
    scriviFile(ridotto, {undici[10]}, true);
    scriviFile(integrale, undici, true);
    scriviFile(condizionate, undici, false);

    PrompterScriptatoInstallato p;
    int errore = -1;
    TabellaVincite t = CalcolaVinciteGarantite(ridotto, integrale, true, 10, errore);
    EXPECT_EQ(errore, 0);
    EXPECT_NEAR(t[10][1], 100.0 / 11, 1e-4);
    // The flag tells whether the integral file ends with a trailer; the reduced file has one in
    // both calls.
    t = CalcolaVinciteGarantite(ridotto, condizionate, false, 10, errore);
    EXPECT_EQ(errore, 0);
    EXPECT_NEAR(t[9][1], 1000.0 / 11, 1e-4);
    EXPECT_TRUE(p.prompter.domande().isEmpty());

    struct Guasto
    {
        QString nome;
        std::function<void(const QString &)> prepara;
    };
    const std::vector<Guasto> guasti = {
        {QStringLiteral("accorpate"), [&](const QString &f) { scriviFile(f, {undici[0]}, true, 1); }},
        {QStringLiteral("solo coda"), [&](const QString &f) { scriviFile(f, {}, true); }},
        {QStringLiteral("troncato"),
         [&](const QString &f) {
             scriviFile(f, {undici[0]}, true);
             QFile g(f);
             g.open(QIODevice::ReadWrite);
             // Leaves 15 of the 16 bytes, so the length is no longer a whole number of 32-bit
             // words.
             g.resize(g.size() - 1);
         }},
        {QStringLiteral("mancante"), [](const QString &) {}},
    };
    for (const Guasto &g : guasti) {
        const QString f = cartella.filePath(g.nome);
        g.prepara(f);
        // Forgets the messages of the previous case, since exactly one is expected from the call
        // below.
        p.prompter.azzera();
        t = CalcolaVinciteGarantite(f, integrale, true, 10, errore);
        EXPECT_EQ(errore, 1) << g.nome.toStdString();
        EXPECT_EQ(somma(t), 0.0);
        ASSERT_EQ(p.prompter.domande().size(), 1);
        EXPECT_EQ(p.prompter.domande().first().testo,
                  QStringLiteral("Impossibile eseguire il calcolo delle vincite!"));
        EXPECT_EQ(p.prompter.domande().first().titolo, QStringLiteral("Errore!"));
    }
    // An integral file with nothing but its trailer is a failure, not a division by zero.
    const QString vuoto = cartella.filePath(QStringLiteral("vuoto.Cvc"));
    scriviFile(vuoto, {}, true);
    t = CalcolaVinciteGarantite(ridotto, vuoto, true, 10, errore);
    EXPECT_EQ(errore, 1);
    // 30,000 columns plus the trailer are accepted; one more is not.
    const QString grande = cartella.filePath(QStringLiteral("grande.Cvc"));
    scriviFile(grande, std::vector<Colonna>(30000, undici[0]), true);
    CalcolaVinciteGarantite(grande, integrale, true, 10, errore);
    EXPECT_EQ(errore, 0);
    scriviFile(grande, std::vector<Colonna>(30001, undici[0]), true);
    CalcolaVinciteGarantite(grande, integrale, true, 10, errore);
    EXPECT_EQ(errore, 1);
    // An integral file holds at most the 184,756 columns of twenty numbers.
    scriviFile(grande, std::vector<Colonna>(184757, undici[0]), true);
    CalcolaVinciteGarantite(ridotto, grande, true, 10, errore);
    EXPECT_EQ(errore, 1);

    // Neither file may be a pipe, a device or a file larger than any column file.
    const QString ostile = cartella.filePath(QStringLiteral("ostile.Cvc"));
    for (FileOstile tipo : fileOstili()) {
        // One 32-bit word more than the largest column file allowed.
        creaFileOstile(ostile, tipo, DimensioneMassimaFileColonne + 4);
        p.prompter.azzera();
        CalcolaVinciteGarantite(ostile, integrale, true, 10, errore);
        EXPECT_EQ(errore, 1) << nomeFileOstile(tipo);
        CalcolaVinciteGarantite(ridotto, ostile, true, 10, errore);
        EXPECT_EQ(errore, 1) << nomeFileOstile(tipo);
        // One message for each of the two failing calls, as the reduced file and as the integral
        // one.
        EXPECT_EQ(p.prompter.domande().size(), 2) << nomeFileOstile(tipo);
    }
}

// Settling the outcomes from the reduced columns outwards gives the table the plain scan
// gives: random reduced systems over 12 to 20 numbers, a few merged columns of 11 to 13
// numbers (as many as the forecast holds) among them, every exact count from 5 to 10.
TEST(VinciteGarantite, DaiRidottiVersoLUscitaComeLaScansione)
{
    std::mt19937 gen(36);
    for (int numeri : {12, 15, 18, 20}) {
        const std::vector<Colonna> integrale = dati::integrale(dati::daUnoA(numeri), 10);
        std::vector<Colonna> ridotto;
        // Gives 4 columns for 12 numbers (66 / 60 + 3), 53 for 15, 732 for 18 and the cap of 1500
        // for 20. The 3 added also guarantees the four columns that the merging loop reads by
        // index.
        const std::size_t quante = std::min<std::size_t>(integrale.size() / 60 + 3, 1500);
        for (std::size_t i = 0; i < quante; ++i)
            ridotto.push_back(integrale[gen() % integrale.size()]);
        for (int m = 0; m < 4; ++m) {
            Colonna accorpata = ridotto[std::size_t(m)];
            // Targets are 11, 12, 13 and 11 numbers. Without the cap at numeri, a target of 13 out
            // of 12 numbers would never be reached and the loop would not end.
            while (quantiNumeri(accorpata) < std::min(11 + m % 3, numeri))
                accorpata |= bitNumero(1 + int(gen() % std::uint32_t(numeri)));
            ridotto.push_back(accorpata);
        }
        for (int esatti = 5; esatti <= 10; ++esatti) {
            const auto vicini = CalcolaVinciteGarantite(ridotto, integrale, esatti);
            const auto scansione =
                CalcolaVinciteGarantite(ridotto, integrale, esatti, MetodoVincite::Scansione);
            ASSERT_TRUE(vicini && scansione);
            // Compared without a tolerance: the two methods must agree on every float, not just
            // come close.
            EXPECT_EQ(*vicini, *scansione) << numeri << " numeri, " << esatti << " esatti";
        }
    }
}

// Reduced sets of every kind over all twenty numbers: random, with repeated columns, with
// columns of fewer numbers, and with one of eleven (which the calculation scores one by one).
TEST(VinciteGarantite, ComeLaRegolaScrittaSuVentiNumeri)
{
    std::mt19937 gen(17);
    // Draws until the column holds the requested count of different numbers, as a repeated draw
    // adds no bit. The count must not exceed 20, or the loop never ends.
    auto casuale = [&gen](int numeri) {
        Colonna c = 0;
        while (quantiNumeri(c) < numeri)
            c |= bitNumero(1 + int(gen() % 20));
        return c;
    };
    std::vector<Colonna> integrale(300);
    for (Colonna &c : integrale)
        c = casuale(10);
    for (int prova = 0; prova < 12; ++prova) {
        // Between 1 and 200 columns, never none: an empty reduced set gives no table, and front()
        // below needs an element.
        std::vector<Colonna> ridotto(1 + gen() % 200);
        // Every third round mixes columns of 6 to 10 numbers; the other rounds use ten throughout.
        for (Colonna &c : ridotto)
            c = casuale(prova % 3 == 0 ? 6 + int(gen() % 5) : 10);
        // Guarantees a repeated column in every round; it must count as a separate win.
        ridotto.push_back(ridotto.front());
        // Happens in rounds 1, 5 and 9. Round 9 also has the shorter columns, so both kinds meet
        // there.
        if (prova % 4 == 1)
            ridotto.push_back(casuale(11));
        for (int esatti : {10, 9, 6, 3}) {
            const auto t = CalcolaVinciteGarantite(ridotto, integrale, esatti);
            ASSERT_TRUE(t);
            const TabellaVincite atteso = tabellaSemplice(ridotto, integrale, esatti);
            for (std::size_t p = 0; p < 11; ++p)
                for (std::size_t w = 0; w < 11; ++w)
                    ASSERT_NEAR((*t)[p][w], atteso[p][w], 1e-3)
                        << prova << " " << esatti << ": " << p << "," << w;
        }
    }
}
