/*
 * Checks that the portable, AVX2 and AVX-512 paths give identical answers. The portable path is
 * the baseline, first for the separate scoring functions on random words and then for whole
 * reductions, where the chosen columns and their order must match. Percorso objects switch the
 * path through a setting kept outside them, so each comparison runs inside the scope of one such
 * object.
 */
#include "engine/IstruzioniMacchina.h"
#include "engine/riduzione/PuntiVettoriali.h"
#include "engine/riduzione/RiduzioneCopertura.h"

#include "Dati.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

// The portable path comes first because scelte[0] serves as the baseline in the last test.
constexpr std::array<IstruzioniMacchina, 3> percorsi = {IstruzioniMacchina::Portabili,
                                                        IstruzioniMacchina::Avx2, IstruzioniMacchina::Avx512};

// Restores the widest path when a test ends, however it ends.
struct Percorso
{
    explicit Percorso(IstruzioniMacchina i) { limitaIstruzioniMacchina(i); }
    // An inner object would put back the widest path and not the one chosen by an outer object, so
    // two must not overlap.
    ~Percorso() { limitaIstruzioniMacchina(IstruzioniMacchina::Avx512); }
};

struct Punteggi
{
    int64_t almeno = 0;
    uint32_t massimo = 0;
    std::array<int64_t, 21> perPunti{};
    std::vector<uint64_t> segni;
    bool operator==(const Punteggi &) const = default;
};

Punteggi calcola(Colonna x, const std::vector<Colonna> &colonne, uint32_t g)
{
    Punteggi p;
    const int n = int(colonne.size());
    p.almeno = quanteAlmeno(x, colonne.data(), n, g);
    p.massimo = puntiMassimi(x, colonne.data(), n);
    contaPerPunti(x, colonne.data(), n, g, p.perPunti.data());
    // Starting from ones shows up a path that leaves a word or a spare bit untouched where the
    // portable one clears it.
    p.segni.assign(paroleSegni(n), ~uint64_t(0));
    segnaAlmeno(x, colonne.data(), n, g, p.segni.data());
    return p;
}

} // namespace

// Every length around the vector widths, every threshold (one beyond any score too), and
// words carrying bits beyond the twenty numbers: each path answers as the plain loop does.
TEST(PuntiVettoriali, OgniPercorsoDaIRisultatiDelCicloSemplice)
{
    std::mt19937 gen(36);
    // 7 to 9 and 15 to 17 lie around 8 and 16 columns, 63 to 65 around the 64 marks of one word; 0
    // is the empty list.
    for (int quante : {0, 1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 200, 5003}) {
        std::vector<Colonna> colonne(static_cast<std::size_t>(quante));
        for (Colonna &c : colonne)
            c = gen();
        for (uint32_t g = 0; g <= 21; ++g) {
            const Colonna x = gen();
            Punteggi atteso;
            {
                Percorso p(IstruzioniMacchina::Portabili);
                atteso = calcola(x, colonne, g);
            }
            for (IstruzioniMacchina i : percorsi) {
                Percorso p(i);
                EXPECT_EQ(calcola(x, colonne, g), atteso)
                    << quante << " colonne, g " << g << ", percorso " << int(i);
            }
        }
    }
}

// Whole coverings, plain and orthogonal, choose the same columns on every path.
TEST(PuntiVettoriali, LeRiduzioniScelgonoLeStesseColonneSuOgniPercorso)
{
    struct Caso
    {
        Garanzia g;
        int numeri;
        int finestra;
    };
    // 14 numbers in tens are 1001 columns, fewer than the window of 5000, so that case makes its
    // choices in concludi; 15 in tens are 3003 and fill the window of 400 on the way.
    const std::vector<Caso> casi = {{{9, 10, 1, 10}, 15, 400},
                                    {{8, 10, 2, 10}, 14, 5000},
                                    {{7, 10, 1, 10}, 16, 300},
                                    {{9, 10, 1, 12}, 14, 200}};
    for (const Caso &c : casi) {
        const std::vector<Colonna> accettate = dati::integrale(dati::daUnoA(c.numeri), c.g.giocata);
        std::vector<std::vector<Colonna>> scelte;
        for (IstruzioniMacchina i : percorsi) {
            Percorso p(i);
            AvanzamentoMuto muto;
            RiduzioneCopertura::Impostazioni imp;
            imp.garanzia = c.g;
            imp.scelta = ParametriScelta::per(c.g, true, 2, mascheraNumeri, false);
            imp.finestra = c.finestra;
            RiduzioneCopertura r(imp, muto);
            for (Colonna a : accettate)
                r.accetta(a);
            r.concludi();
            scelte.push_back(r.trattenute());
        }
        // Three empty results would also agree with each other.
        EXPECT_FALSE(scelte[0].empty());
        EXPECT_EQ(scelte[1], scelte[0]) << c.numeri;
        EXPECT_EQ(scelte[2], scelte[0]) << c.numeri;
    }
}
