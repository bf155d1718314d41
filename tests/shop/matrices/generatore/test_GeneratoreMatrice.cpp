#include "VerificaLibreria.h"

#include "shop/matrices/generatore/CoperturaGolosa.h"
#include "shop/matrices/generatore/GeneratoreMatrice.h"
#include "shop/matrices/generatore/LibreriaGenerata.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes the matrices as a library of their own, with its plan, and has the independent
// verifier check it.
QStringList verificaScritte(const std::vector<std::pair<VoceMatrice, std::vector<Insieme>>> &matrici)
{
    QTemporaryDir cartella;
    QByteArray piano;
    std::vector<VoceMatrice> voci;
    for (const auto &[v, righe] : matrici) {
        if (!scriviMatriceGenerata(cartella.path(), v.id, righe))
            return {"scrittura"};
        piano += QStringLiteral("%1 %2 %3 %4 %5 1 %6 %7\n")
                     .arg(v.id)
                     .arg(v.numeri)
                     .arg(v.perRiga)
                     .arg(v.estratti)
                     .arg(v.punti)
                     .arg(v.fisse)
                     .arg(v.obiettivo)
                     .toLatin1();
        voci.push_back(v);
    }
    const QString errore = scriviIndiceGenerato(cartella.path(), voci, 1);
    if (!errore.isEmpty())
        return {errore};
    QFile f(cartella.filePath("piano.txt"));
    if (!f.open(QIODevice::WriteOnly) || f.write(piano) != piano.size())
        return {"piano"};
    f.close();
    return VerificaLibreria(cartella.filePath("piano.txt"), cartella.path());
}

EsitoGenerazione genera(const VoceMatrice &v, uint64_t seme, int64_t passi, uint64_t rumore = 0)
{
    UniversoCopertura universo(v.numeri, v.perRiga, v.estratti, v.punti);
    ParametriGenerazione parametri;
    parametri.seme = seme;
    parametri.rumore = rumore;
    parametri.obiettivo = std::size_t(v.obiettivo);
    parametri.passiMassimi = passi;
    return GeneraMatrice(universo, parametri);
}

} // namespace

// Small entries of the plan reach the best sizes known within a bounded number of steps, and
// what they write is a covering for the verifier.
TEST(GeneratoreMatrice, SmallEntriesReachTheirTableSize)
{
    const std::vector<VoceMatrice> voci = {
        {1, 12, 10, 10, 9, 1, 0, 6},  {2, 13, 10, 10, 9, 1, 0, 13}, {3, 14, 10, 10, 9, 1, 0, 43},
        {4, 15, 10, 10, 8, 1, 0, 13}, {5, 16, 10, 10, 7, 1, 0, 5},  {6, 12, 10, 9, 9, 1, 0, 30},
        {7, 13, 10, 9, 8, 1, 0, 9},   {8, 14, 10, 8, 7, 1, 0, 13},  {9, 13, 10, 7, 7, 1, 0, 31},
        {10, 13, 9, 9, 7, 1, 1, 5},   {11, 12, 8, 8, 6, 1, 2, 3},   {12, 14, 7, 7, 5, 1, 3, 20},
    };
    std::vector<std::pair<VoceMatrice, std::vector<Insieme>>> matrici;
    for (const VoceMatrice &v : voci) {
        const EsitoGenerazione esito = genera(v, 1, 200000);
        EXPECT_LE(int64_t(esito.righe.size()), v.obiettivo) << v.id;
        UniversoCopertura universo(v.numeri, v.perRiga, v.estratti, v.punti);
        EXPECT_GE(int64_t(esito.righe.size()), universo.limiteInferiore()) << v.id;
        matrici.emplace_back(v, esito.righe);
    }
    const QStringList errori = verificaScritte(matrici);
    EXPECT_TRUE(errori.isEmpty()) << errori.join('\n').toStdString();
}

// Every set of 9 out of 14 inside a row of 10: the best steps alone stall far above the best
// size known, half of the steps at random reach it.
TEST(GeneratoreMatrice, RandomStepsReachCoveringsByContainment)
{
    const VoceMatrice v{1, 14, 10, 9, 9, 1, 0, 259};
    EXPECT_GT(genera(v, 1, 100000).righe.size(), 270u);
    const EsitoGenerazione esito = genera(v, 1, 300000, 500000);
    EXPECT_LE(esito.righe.size(), 259u);
    const QStringList errori = verificaScritte({{v, esito.righe}});
    EXPECT_TRUE(errori.isEmpty()) << errori.join('\n').toStdString();
}

TEST(GeneratoreMatrice, TheSameSeedAndStepsGiveTheSameRows)
{
    // Below the table size, so that the search runs all its steps.
    const VoceMatrice v{1, 15, 10, 10, 9, 1, 0, 100};
    const EsitoGenerazione a = genera(v, 42, 3000);
    const EsitoGenerazione b = genera(v, 42, 3000);
    EXPECT_EQ(a.passi, 3000);
    EXPECT_EQ(a.golose, b.golose);
    EXPECT_EQ(a.righe, b.righe);
    EXPECT_EQ(a.passoMigliore, b.passoMigliore);
    EXPECT_NE(genera(v, 43, 3000).righe, a.righe);

    // A recipe stops at the step a longer run logged its best at, and ends with that best.
    const EsitoGenerazione lunga = genera({1, 15, 10, 10, 9, 1, 0, 1}, 42, 3000);
    ASSERT_GT(lunga.passoMigliore, 0);
    const EsitoGenerazione ricetta = genera({1, 15, 10, 10, 9, 1, 0, 1}, 42, lunga.passoMigliore);
    EXPECT_EQ(ricetta.passi, lunga.passoMigliore);
    EXPECT_EQ(ricetta.righe, lunga.righe);
}

// Each greedy run alone covers every set, and a stop asked for in the middle gives nothing
// rather than a partial covering.
TEST(GeneratoreMatrice, TheGreedyRunCoversEverythingOrGivesNothing)
{
    UniversoCopertura universo(16, 10, 10, 8);
    CoperturaGolosa golosa(universo);
    CasualeRicerca caso(5);
    for (int i = 0; i < 3; ++i) {
        const std::vector<Insieme> righe = golosa.esegui(caso, {});
        ASSERT_FALSE(righe.empty());
        EXPECT_EQ(insiemiScoperti(universo, righe), 0);
    }
    int domande = 0;
    EXPECT_TRUE(golosa.esegui(caso, [&] { return ++domande > 3; }).empty());
}

// The bound is met by the matrices known to be as small as can be, and never exceeds a
// matrix of the shipped library.
TEST(GeneratoreMatrice, TheLowerBoundIsSound)
{
    EXPECT_EQ(UniversoCopertura(11, 10, 10, 9).limiteInferiore(), 1);
    EXPECT_EQ(UniversoCopertura(11, 10, 9, 9).limiteInferiore(), 10);
    EXPECT_EQ(UniversoCopertura(12, 10, 10, 8).limiteInferiore(), 1);
    const PianoLetto piano = leggiFilePianoMatrici(QStringLiteral(CV_MATRICI_DATA "/piano.txt"));
    ASSERT_FALSE(piano.voci.empty());
    for (const VoceMatrice &v : piano.voci) {
        const auto righe = leggiMatriceGenerata(QStringLiteral(CV_MATRICI_DATA), v);
        ASSERT_TRUE(righe) << v.id;
        EXPECT_LE(UniversoCopertura(v.numeri, v.perRiga, v.estratti, v.punti).limiteInferiore(),
                  int64_t(righe->size()))
            << v.id;
    }
}
