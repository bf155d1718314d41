#include "engine/riduzione/RiduzioneDaMatrici.h"

#include "Dati.h"
#include "FixtureMatrici.h"
#include "Oracolo.h"
#include "support/FileOstili.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Columns of ten from 1..14 that all hold 3 and 7: the fixed 3 and 7, the twelve others vary.
std::vector<Colonna> conTreESette()
{
    std::vector<Colonna> colonne;
    for (Colonna c : dati::integrale({1, 2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}, 8))
        colonne.push_back(c | bitNumero(3) | bitNumero(7));
    return colonne;
}

RichiestaMatrici richiesta(const QString &cartella, int64_t migliore, const Garanzia &g = {9, 10, 1, 10})
{
    RichiestaMatrici r;
    r.cartellaMatrici = cartella;
    r.garanzia = g;
    r.migliore = migliore;
    return r;
}

// Guarantee 7 on 8, one win, over 12 positions in rows of 8: the integral rows (495).
const RecordProva dodiciInOtto{5, 8, 8, 7, 1, 12, 0, 495};

} // namespace

TEST(RiduzioneDaMatrici, SenzaIndiceNienteENessunFileToccato)
{
    QTemporaryDir cartella;
    EXPECT_TRUE(RiduzioneDaMatrici(conTreESette(), 495, richiesta(cartella.path(), 1000)).empty());
    EXPECT_TRUE(QDir(cartella.path()).isEmpty());
}

TEST(RiduzioneDaMatrici, LeFisseSiAggiungonoELePosizioniPrendonoIVariabili)
{
    QTemporaryDir cartella;
    scriviIndice(cartella.path(), {dodiciInOtto});
    scriviMatrice(cartella.path(), 5, righeIntegrali(12, 8));
    const std::vector<Colonna> accettate = conTreESette();
    const std::vector<Colonna> r =
        RiduzioneDaMatrici(accettate, int64_t(accettate.size()), richiesta(cartella.path(), 496));
    ASSERT_EQ(r.size(), 495u);
    // Positions 1..8 are the numbers 1, 2, 4, 5, 6, 8, 9, 10, and 3 and 7 join them.
    EXPECT_EQ(r.front(), dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (Colonna a : accettate)
        EXPECT_TRUE(oracolo::colonnaCoperta(a, r, 9, 10, 10, 1));
    // Only a strictly smaller matrix is taken.
    EXPECT_TRUE(
        RiduzioneDaMatrici(accettate, int64_t(accettate.size()), richiesta(cartella.path(), 495)).empty());
}

TEST(RiduzioneDaMatrici, LaPiuPiccolaTraQuelleAdatteLUltimaAParita)
{
    // Eleven columns of 1..11 share no number all: eleven variable numbers. One row covers
    // them all at 9 on 10. Index: a record of another guarantee, a fitting larger one, two
    // fitting one-row matrices (the later replaces the earlier, as an improved matrix under a
    // new ID replaces the one it follows), one with more than 30,000 rows.
    QTemporaryDir cartella;
    scriviIndice(cartella.path(), {{1, 10, 10, 8, 1, 11, 0, 1},
                                   {2, 10, 10, 9, 1, 11, 0, 11},
                                   {3, 10, 10, 9, 1, 11, 0, 1},
                                   {4, 10, 10, 9, 1, 11, 0, 1},
                                   {6, 10, 10, 9, 1, 11, 0, 30001}});
    scriviMatrice(cartella.path(), 2, righeIntegrali(11, 10));
    scriviMatrice(cartella.path(), 3, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
    scriviMatrice(cartella.path(), 4, {{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
    const std::vector<Colonna> accettate = dati::integrale(dati::daUnoA(11), 10);
    const std::vector<Colonna> r = RiduzioneDaMatrici(accettate, 11, richiesta(cartella.path(), 5));
    EXPECT_EQ(r, (std::vector<Colonna>{dati::colonna({2, 3, 4, 5, 6, 7, 8, 9, 10, 11})}));
    // The one it replaced is tried only when its follower's file is damaged.
    QFile::remove(QDir(cartella.path()).filePath("NQP4.MAT"));
    EXPECT_EQ(RiduzioneDaMatrici(accettate, 11, richiesta(cartella.path(), 5)),
              (std::vector<Colonna>{dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}));
}

TEST(RiduzioneDaMatrici, PiuDiTrentamilaRigheNonAdattanoMai)
{
    QTemporaryDir cartella;
    scriviIndice(cartella.path(), {{3, 10, 10, 9, 1, 11, 0, 30001}});
    scriviMatrice(cartella.path(), 3, std::vector<std::vector<int>>(30001, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    const std::vector<Colonna> accettate = dati::integrale(dati::daUnoA(11), 10);
    EXPECT_TRUE(RiduzioneDaMatrici(accettate, 11, richiesta(cartella.path(), 40000)).empty());
    scriviIndice(cartella.path(), {{3, 10, 10, 9, 1, 11, 0, 30000}});
    EXPECT_EQ(RiduzioneDaMatrici(accettate, 11, richiesta(cartella.path(), 40000)).size(), 30000u);
}

TEST(RiduzioneDaMatrici, UnaMatriceCheNonCopreNonVale)
{
    QTemporaryDir cartella;
    scriviIndice(cartella.path(), {{3, 10, 10, 9, 1, 11, 0, 1}});
    scriviMatrice(cartella.path(), 3, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
    // At 9 on 10 with two wins one row is not enough for anything but its record count.
    const std::vector<Colonna> accettate = dati::integrale(dati::daUnoA(11), 10);
    scriviIndice(cartella.path(), {{3, 10, 10, 9, 2, 11, 0, 1}});
    EXPECT_TRUE(RiduzioneDaMatrici(accettate, 11, richiesta(cartella.path(), 5, {9, 10, 2, 10})).empty());
}

TEST(RiduzioneDaMatrici, ConColonneScartateLeRigheInutiliCadono)
{
    // Of the columns of 1..13 only those holding 1 and 2 without 13 passed, and two more that
    // keep every number variable. A row such as 4..13 reaches 9 points with none of them.
    QTemporaryDir cartella;
    scriviIndice(cartella.path(), {{2, 10, 10, 9, 1, 13, 0, 286}});
    scriviMatrice(cartella.path(), 2, righeIntegrali(13, 10));
    std::vector<Colonna> accettate;
    for (Colonna c : dati::integrale(dati::daUnoA(12), 10))
        if (contieneNumero(c, 1) && contieneNumero(c, 2))
            accettate.push_back(c);
    accettate.push_back(dati::colonna({2, 3, 4, 5, 6, 7, 8, 9, 10, 13}));
    accettate.push_back(dati::colonna({1, 3, 4, 5, 6, 7, 8, 9, 10, 13}));
    RichiestaMatrici rq = richiesta(cartella.path(), 1000);
    const std::vector<Colonna> tutte = RiduzioneDaMatrici(accettate, int64_t(accettate.size()), rq);
    rq.condizionato = true;
    const std::vector<Colonna> prese = RiduzioneDaMatrici(accettate, int64_t(accettate.size()), rq);
    EXPECT_EQ(tutte.size(), 286u);
    ASSERT_FALSE(prese.empty());
    EXPECT_LT(prese.size(), 286u);
    EXPECT_EQ(std::count(prese.begin(), prese.end(), dati::colonna({4, 5, 6, 7, 8, 9, 10, 11, 12, 13})), 0);
    for (Colonna riga : prese) {
        bool tocca = false;
        for (Colonna a : accettate)
            tocca = tocca || Punti(riga, a) >= 9;
        EXPECT_TRUE(tocca);
    }
    for (Colonna a : accettate)
        EXPECT_TRUE(oracolo::colonnaCoperta(a, prese, 9, 10, 10, 1));
}

TEST(RiduzioneDaMatrici, FileGuastiNonAdattano)
{
    const std::vector<Colonna> accettate = dati::integrale(dati::daUnoA(11), 10);
    struct Caso
    {
        const char *nome;
        std::vector<std::vector<int>> righe;
        QByteArray codaIndice;
    };
    const std::vector<Caso> casi = {
        {"posizione zero", {{0, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {}},
        {"posizione oltre", {{1, 2, 3, 4, 5, 6, 7, 8, 9, 12}}, {}},
        {"posizione ripetuta", {{1, 1, 3, 4, 5, 6, 7, 8, 9, 10}}, {}},
        {"file corto", {}, {}},
    };
    for (const Caso &c : casi) {
        QTemporaryDir cartella;
        scriviIndice(cartella.path(), {{3, 10, 10, 9, 1, 11, 0, 1}}, c.codaIndice);
        scriviMatrice(cartella.path(), 3, c.righe);
        EXPECT_TRUE(RiduzioneDaMatrici(accettate, 11, richiesta(cartella.path(), 5)).empty()) << c.nome;
    }
    // A record cut short at the end of the index is no record; the whole ones still count.
    QTemporaryDir cartella;
    scriviIndice(cartella.path(), {{3, 10, 10, 9, 1, 11, 0, 1}}, QByteArray(23, '\1'));
    scriviMatrice(cartella.path(), 3, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
    EXPECT_EQ(RiduzioneDaMatrici(accettate, 11, richiesta(cartella.path(), 5)).size(), 1u);
    // A smaller matrix with a bad file gives way to the next one that fits.
    scriviIndice(cartella.path(), {{3, 10, 10, 9, 1, 11, 0, 1}, {4, 10, 10, 9, 1, 11, 0, 2}});
    scriviMatrice(cartella.path(), 3, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 30}});
    scriviMatrice(cartella.path(), 4, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
    EXPECT_EQ(RiduzioneDaMatrici(accettate, 11, richiesta(cartella.path(), 5)).size(), 2u);
    // Identifiers that are not positive name no file.
    scriviIndice(cartella.path(), {{-3, 10, 10, 9, 1, 11, 0, 1}});
    EXPECT_TRUE(RiduzioneDaMatrici(accettate, 11, richiesta(cartella.path(), 5)).empty());

    // Neither the index nor a matrix file may be a pipe, a device or larger than its format.
    for (FileOstile tipo : fileOstili()) {
        QTemporaryDir ostili;
        scriviIndice(ostili.path(), {{3, 10, 10, 9, 1, 11, 0, 1}});
        creaFileOstile(QDir(ostili.path()).filePath(QStringLiteral("NQP3.MAT")), tipo, 184757 * 15);
        EXPECT_TRUE(RiduzioneDaMatrici(accettate, 11, richiesta(ostili.path(), 5)).empty())
            << nomeFileOstile(tipo);
        creaFileOstile(QDir(ostili.path()).filePath(QStringLiteral("QPNumeri.DSC")), tipo, 1'000'001 * 24);
        EXPECT_TRUE(RiduzioneDaMatrici(accettate, 11, richiesta(ostili.path(), 5)).empty())
            << nomeFileOstile(tipo);
    }
}

TEST(RiduzioneDaMatrici, PiuFisseDellaGaranziaDannoUnObiettivoNegativo)
{
    QTemporaryDir cartella;
    scriviIndice(cartella.path(), {{3, 10, 10, 9, 1, 11, 0, 1}});
    const std::vector<Colonna> una = {dati::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})};
    EXPECT_TRUE(RiduzioneDaMatrici(una, 1, richiesta(cartella.path(), 5)).empty());
}
