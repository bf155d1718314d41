// The reduced-system report on profile 2 with the listing of a 184,756-column file, both build
// passes; the bank and the automatic coupons of 200 systems of 10 shares each (2,200 pages),
// both passes, with the heading pictures as the title.
#include "../../tests/print/FileColonneProva.h"
#include "../../tests/print/shopreports/NegozioProva.h"
#include "AvvioQtBench.h"

#include "print/preview/GeneraDocumento.h"
#include "print/shopreports/StampaCedole.h"
#include "print/shopreports/StampaProspettoRid.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Created on the first call and kept until the process ends, when QTemporaryDir removes the
// directory with its contents. The column file and the bank's plays file share it, under different
// names.
QTemporaryDir &cartella()
{
    static QTemporaryDir c;
    return c;
}

// Every set of 10 numbers out of 20, in a column file with its trailer.
QString fileIntegrale()
{
    // The lambda runs on the first call alone; later calls return the stored path without writing
    // the file again.
    static const QString percorso = [] {
        const QString p = cartella().filePath(QStringLiteral("integrale.tmp"));
        QList<QList<int>> colonne;
        // Bit n - 1 of m stands for number n, and masks without exactly ten set bits are skipped.
        // The first one kept is 0x3FF, the numbers 1 to 10, so the columns are written in rising
        // mask order.
        for (uint32_t m = 0; m < (1u << 20); ++m) {
            if (__builtin_popcount(m) != 10)
                continue;
            QList<int> c;
            for (int n = 1; n <= 20; ++n) {
                if (m & (1u << (n - 1)))
                    c.append(n);
            }
            colonne.append(c);
        }
        scriviFileColonne(p, colonne, 5);
        return p;
    }();
    return percorso;
}

// The column file is written before the loop, so its cost stays out of the timing. The registered
// builder holds rid and matrici by reference, so documents of this kind may be built only while
// this function is running.
void BM_ProspettoRidConColonne(benchmark::State &state)
{
    avviaQtBench();
    RidProva rid;
    rid.tempFile = fileIntegrale();
    for (int n = 1; n <= 20; ++n)
        rid.pronostico[size_t(n)] = 1;
    MatriciProva matrici;
    registraCostruttoreReport(CostruttoreReport::ProspettoRid, [&](DatiAnteprima &a, bool conColonne) {
        StampaProspettoRid(a, rid, matrici, conColonne);
    });
    AnteprimaNegozio p(2);
    p.anteprima.TipoStampa = 13;
    for (auto _ : state) {
        GeneraDocumento(p.anteprima);
        benchmark::DoNotOptimize(p.anteprima.vp.PageCount());
    }
    // Each iteration rebuilds the same document, so this is the page count of the last build, not
    // a sum.
    state.counters["pagine"] = p.anteprima.vp.PageCount();
}
BENCHMARK(BM_ProspettoRidConColonne)->Unit(benchmark::kMillisecond)->Iterations(3);

// 200 systems of 10 shares on two catalogue rows; bank systems of two plays.
struct Generazione
{
    BancoProva banco;
    SistemiProva sistemi;
    GeneratiProva generati;
    Tipo1Prova tipo1;
    Tipo2Prova tipo2;

    // Fills the catalogue, the systems and their plays, then writes the plays file. The row keys 1
    // and 2 given here must cover every value of s.riga set in the loop.
    Generazione()
    {
        sistemi.righe = {{1, {10, 100, 10}}, {2, {10, 200, 20}}};
        tipo1.tipoBanco = 2;
        tipo1.dimensioni = {{{1, 1}, 10}, {{1, 2}, 12}, {{2, 1}, 14}, {{2, 2}, 10}};
        tipo2.m.condizionati = 2;
        tipo2.m.condizione = QStringLiteral("2-3");
        std::vector<std::array<int, 3>> giocate;
        for (int k = 1; k <= 200; ++k) {
            GeneratiProva::Sistema s;
            // Alternates the two catalogue rows: k = 1 takes row 2, k = 2 takes row 1, so each row
            // gets 100 systems.
            s.riga = 1 + k % 2;
            s.pronostico = parole({1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20, 2});
            s.fisse = parole({4});
            s.condizionati = parole({1, 3, 5});
            generati.sistemi.push_back(s);
            // Two plays go in for each system, one of 10 numbers and one of 14, so system k owns
            // entries 2k - 2 and 2k - 1 of the 400. Adding a play for some systems only would
            // shift all the later ones.
            giocate.push_back(parole({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
            giocate.push_back(parole({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
        }
        banco.numerone = 7;
        generati.tempFile = cartella().filePath(QStringLiteral("banco.tmp"));
        scriviGiocate(generati.tempFile, giocate);
    }
};

// Registers both coupon builders whichever benchmark runs, and leaves the choice to tipoStampa: 15
// for the bank, 16 for the automatic coupons. The builders refer to g, which therefore has to
// outlive the loop.
void cedole(benchmark::State &state, int32_t tipoStampa)
{
    avviaQtBench();
    Generazione g;
    registraCostruttoreReport(CostruttoreReport::CedoleBanco, [&](DatiAnteprima &a, bool) {
        StampaCedoleBanco(a, g.banco, g.sistemi, g.generati, g.tipo1);
    });
    registraCostruttoreReport(CostruttoreReport::CedoleRAuto, [&](DatiAnteprima &a, bool) {
        StampaCedoleRAuto(a, g.banco, g.sistemi, g.generati, g.tipo2);
    });
    AnteprimaNegozio p(1);
    gIntestazioneTesto[1] = false;
    p.anteprima.TipoStampa = tipoStampa;
    for (auto _ : state) {
        GeneraDocumento(p.anteprima);
        benchmark::DoNotOptimize(p.anteprima.vp.PageCount());
    }
    state.counters["pagine"] = p.anteprima.vp.PageCount();
}

void BM_CedoleBanco(benchmark::State &state)
{
    cedole(state, 15);
}
BENCHMARK(BM_CedoleBanco)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CedoleRAuto(benchmark::State &state)
{
    cedole(state, 16);
}
BENCHMARK(BM_CedoleRAuto)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
