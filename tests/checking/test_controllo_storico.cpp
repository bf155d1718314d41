#include "ProvaSpoglio.h"
#include "support/StoricoProva.h"

#include "archive/RecordEstrazione.h"
#include "checking/ControlloStorico.h"
#include "checking/EstrazioneDigitata.h"
#include "checking/SpoglioColonne.h"
#include "core/Avanzamento.h"
#include "core/Combinatoria.h"
#include "core/Globali.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace {

const std::array<float, 7> kPremi{100000, 900, 80, 7, 9500, 850, 75};

// Stops after a given number of draws, as a user pressing "Stop" would.
class AvanzamentoProva : public Avanzamento
{
public:
    explicit AvanzamentoProva(int32_t fermaDopo = -1) : m_fermaDopo(fermaDopo) {}
    void progresso(int64_t fatto, int64_t totale) override
    {
        m_fatto = fatto;
        m_totale = totale;
    }
    bool annullato() const override { return m_fermaDopo >= 0 && m_fatto >= m_fermaDopo; }
    int64_t fatto() const { return m_fatto; }
    int64_t totale() const { return m_totale; }

private:
    int32_t m_fermaDopo;
    int64_t m_fatto = -1;
    int64_t m_totale = -1;
};

std::vector<int> uno_dieci()
{
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

class Storico : public testing::Test
{
protected:
    Storico() { gArchivioPath = dir.path() + QLatin1Char('/'); }

    QString colonne(const std::vector<Colonna> &c, const CodaProva &coda = {})
    {
        return scriviColonneProva(dir.filePath(QStringLiteral("storico%1.Cvc").arg(++m_file)), c, coda);
    }
    RisultatoStorico controlla(const QString &percorso, QString *errore = nullptr)
    {
        ControlloStorico controllo(percorso);
        AvanzamentoProva avanzamento;
        const bool riuscito = controllo.esegui(avanzamento);
        if (errore)
            *errore = controllo.errore();
        EXPECT_EQ(riuscito, controllo.errore().isEmpty());
        return controllo.risultato();
    }

    QTemporaryDir dir;

private:
    int m_file = 0;
};

} // namespace

TEST_F(Storico, TalliesAndWinsFollowPointsCategoriesAndTheNumerone)
{
    struct Caso
    {
        const char *caso;
        Colonna colonna;
        uint8_t tipo;
        int numeroneEstrazione;
        TabellaPunti singole, singolePiu, colonnari, colonnariPiu, vincite, vincitePiu;
    };
    const Caso casi[] = {
        {"8 points with the Numerone",
         conPunti(8),
         1,
         5,
         {},
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
         {},
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
         {},
         {0, 0, 0, 0, 0, 0, 0, 0, 850, 0, 0}},
        {"10 points with the Numerone pay the plain ten",
         conPunti(10),
         1,
         5,
         {},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         {},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         {},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100000}},
        {"second side, 0 points without the Numerone",
         conPunti(0),
         2,
         6,
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {},
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100000},
         {}},
        {"play type 1, 0 points win nothing",
         conPunti(0),
         1,
         6,
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {},
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {},
         {},
         {}},
        {"play type 1, 2 points with the Numerone count as plus",
         conPunti(2),
         1,
         5,
         {},
         {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
         {},
         {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},
         {},
         {}},
        {"fourteen numbers with five drawn, second side, Numerone hit",
         primiNumeri(5) | colonnaDi({11, 12, 13, 14, 15, 16, 17, 18, 19}),
         2,
         5,
         {0, 0, 0, 0, 420, 126, 0, 0, 0, 0, 0},
         {0, 5, 90, 360, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
         {},
         {},
         {0, 0, 0, 0, 0, 0, 0, 360 * 75, 90 * 850, 5 * 9500, 0}},
    };
    for (const Caso &c : casi) {
        ASSERT_TRUE(scriviStoricoProva(dir.path(), {{uno_dieci(), c.numeroneEstrazione, kPremi}}));
        const bool multipla = quantiNumeri(c.colonna) > 10;
        const RisultatoStorico r = controlla(colonne({c.colonna}, {c.tipo, uint8_t(multipla), 5}));
        EXPECT_EQ(r.singole, c.singole) << c.caso;
        EXPECT_EQ(r.singolePiu, c.singolePiu) << c.caso;
        EXPECT_EQ(r.colonnari, c.colonnari) << c.caso;
        EXPECT_EQ(r.colonnariPiu, c.colonnariPiu) << c.caso;
        EXPECT_EQ(r.vincite, c.vincite) << c.caso;
        EXPECT_EQ(r.vincitePiu, c.vincitePiu) << c.caso;
        EXPECT_TRUE(r.concluso) << c.caso;
    }
}

TEST_F(Storico, CountsWinningDrawsOnceAndShowsItsFigures)
{
    gValutaAbbreviata = QStringLiteral("€");
    ASSERT_TRUE(scriviStoricoProva(dir.path(), {{uno_dieci(), 0, kPremi},
                                                {{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, 0, kPremi},
                                                {uno_dieci(), 3, kPremi}}));
    const RisultatoStorico r = controlla(colonne({conPunti(9), conPunti(8), conPunti(1)}));
    EXPECT_EQ(r.concorsi, 3);
    EXPECT_EQ(r.analizzati, 3);
    EXPECT_EQ(r.vincenti, 2);
    EXPECT_EQ(r.colonne, 3);
    EXPECT_DOUBLE_EQ(r.colonneSingole, 3);
    EXPECT_DOUBLE_EQ(r.vinciteTotali(), 2 * (900 + 80));
    EXPECT_EQ(r.didascaliaAvanzamento(), QStringLiteral("... di 3 concorsi"));
    EXPECT_EQ(r.valoreAvanzamento(), 100);
}

TEST_F(Storico, EmptyHistoriesAndColumnlessFilesCountNothing)
{
    ASSERT_TRUE(scriviStoricoProva(dir.path(), {}));
    RisultatoStorico r = controlla(colonne({conPunti(10)}));
    EXPECT_TRUE(r.concluso);
    EXPECT_EQ(r.concorsi, 0);
    EXPECT_EQ(r.didascaliaAvanzamento(), QStringLiteral("... di 0 concorsi"));
    EXPECT_DOUBLE_EQ(r.vinciteTotali(), 0);

    ASSERT_TRUE(scriviStoricoProva(dir.path(), {{uno_dieci(), 0, kPremi}, {uno_dieci(), 1, kPremi}}));
    r = controlla(colonne({}));
    EXPECT_EQ(r.analizzati, 2);
    EXPECT_EQ(r.vincenti, 0);
    EXPECT_EQ(r.colonnari, TabellaPunti{});
}

TEST_F(Storico, WhatCannotBeCheckedStopsAtOnceWithItsReason)
{
    const QString buono = colonne({conPunti(9)});
    QString errore;
    controlla(buono, &errore);
    EXPECT_EQ(errore, QStringLiteral("Impossibile aprire il file Storico.dat."));

    ASSERT_TRUE(scriviStoricoProva(dir.path(), {{uno_dieci(), 0, kPremi}}));
    QFile numeroni(dir.filePath(QStringLiteral("StoricoN.dat")));
    ASSERT_TRUE(numeroni.open(QIODevice::Append));
    numeroni.write("\x01");
    numeroni.close();
    const RisultatoStorico r = controlla(buono, &errore);
    EXPECT_EQ(errore, QStringLiteral(
                          "I file Storico.dat e StoricoN.dat non contengono lo stesso numero di concorsi."));
    EXPECT_EQ(r.analizzati, 0);

    ASSERT_TRUE(scriviStoricoProva(dir.path(), {{uno_dieci(), 0, kPremi}}));
    controlla(colonne({conPunti(9)}, {1, 2, 0}), &errore);
    EXPECT_EQ(errore, QStringLiteral("File colonne non valido!"));
    controlla(dir.filePath(QStringLiteral("manca.Cvc")), &errore);
    EXPECT_EQ(errore, QStringLiteral("Impossibile trovare il file."));

    ASSERT_TRUE(scriviStoricoProva(
        dir.path(), {{uno_dieci(), 0, kPremi}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0, kPremi}}));
    controlla(buono, &errore);
    EXPECT_EQ(errore, QStringLiteral("Il concorso 2 dell'archivio storico non è valido."));
}

TEST_F(Storico, StopEndsTheCheckAtTheNextDraw)
{
    std::vector<EstrazioneStoricoProva> estrazioni(10, {uno_dieci(), 0, kPremi});
    ASSERT_TRUE(scriviStoricoProva(dir.path(), estrazioni));
    ControlloStorico controllo(colonne({conPunti(9)}));
    AvanzamentoProva avanzamento(4);
    EXPECT_FALSE(controllo.esegui(avanzamento));
    EXPECT_TRUE(controllo.errore().isEmpty());
    EXPECT_EQ(controllo.risultato().analizzati, 4);
    EXPECT_FALSE(controllo.risultato().concluso);
}

namespace {

// The check as the rules state it, column by column and draw by draw.
RisultatoStorico riferimento(const std::vector<Colonna> &colonne, uint8_t tipo, uint8_t numerone,
                             const std::vector<EstrazioneStoricoProva> &estrazioni)
{
    RisultatoStorico r;
    for (const EstrazioneStoricoProva &e : estrazioni) {
        Colonna d = 0;
        for (const int n : e.numeri)
            d |= bitNumero(n);
        const bool hit = numerone != 0 && numerone == e.numerone;
        const std::array<double, 11> premio{0,
                                            0,
                                            0,
                                            0,
                                            0,
                                            0,
                                            0,
                                            hit ? e.premi[6] : e.premi[3],
                                            hit ? e.premi[5] : e.premi[2],
                                            hit ? e.premi[4] : e.premi[1],
                                            e.premi[0]};
        bool vincente = false;
        for (const Colonna c : colonne) {
            const int p = Punti(c, d);
            const bool piuC = hit && (p > 6 || p < 4);
            (piuC ? r.colonnariPiu : r.colonnari)[std::size_t(p)] += 1;
            const std::array<int32_t, 11> n = quantiNumeri(c) == 10
                                                  ? std::array<int32_t, 11>{}
                                                  : DistribuzionePuntiIntegrale(p, quantiNumeri(c));
            for (int s = 0; s <= 10; ++s) {
                const double quante = quantiNumeri(c) == 10 ? (s == p ? 1 : 0) : n[std::size_t(s)];
                if (quante == 0)
                    continue;
                const bool piu = hit && (s > 6 || s < 4);
                (piu ? r.singolePiu : r.singole)[std::size_t(s)] += quante;
                const int cat = tipo == 2 && s <= 3 ? 10 - s : s;
                if (cat >= 7) {
                    vincente = true;
                    (piu ? r.vincitePiu : r.vincite)[std::size_t(cat)] += quante * premio[std::size_t(cat)];
                }
            }
        }
        r.vincenti += vincente;
    }
    return r;
}

} // namespace

TEST_F(Storico, AgreesWithTheRulesOnRandomFilesAndHistories)
{
    std::mt19937 g(7);
    for (int prova = 0; prova < 12; ++prova) {
        std::vector<Colonna> c;
        const bool multiple = prova % 3 == 2;
        for (int i = 0; i < 60; ++i)
            c.push_back(colonnaCasuale(g, multiple ? 10 + int(g() % 5) : 10));
        std::vector<EstrazioneStoricoProva> estrazioni;
        for (int d = 0; d < 40; ++d) {
            std::array<float, 7> premi{};
            for (float &p : premi)
                p = float(g() % 1000);
            estrazioni.push_back({numeriCasuali(g, 10), int(g() % 4), premi});
        }
        const uint8_t tipo = prova % 2 ? 2 : 1;
        const uint8_t numerone = uint8_t(prova % 4);
        ASSERT_TRUE(scriviStoricoProva(dir.path(), estrazioni));
        const RisultatoStorico r = controlla(colonne(c, {tipo, uint8_t(multiple), numerone}));
        const RisultatoStorico atteso = riferimento(c, tipo, numerone, estrazioni);
        EXPECT_EQ(r.singole, atteso.singole) << prova;
        EXPECT_EQ(r.singolePiu, atteso.singolePiu) << prova;
        EXPECT_EQ(r.colonnari, atteso.colonnari) << prova;
        EXPECT_EQ(r.colonnariPiu, atteso.colonnariPiu) << prova;
        for (std::size_t k = 7; k <= 10; ++k) {
            EXPECT_DOUBLE_EQ(r.vincite[k], atteso.vincite[k]) << prova;
            EXPECT_DOUBLE_EQ(r.vincitePiu[k], atteso.vincitePiu[k]) << prova;
        }
        EXPECT_EQ(r.vincenti, atteso.vincenti) << prova;
    }
}

TEST_F(Storico, OneDrawAgreesWithTheSingleCheckOfThatDraw)
{
    std::mt19937 g(11);
    for (int prova = 0; prova < 10; ++prova) {
        std::vector<Colonna> c;
        for (int i = 0; i < 80; ++i)
            c.push_back(colonnaCasuale(g, 10 + int(g() % 3)));
        const std::vector<int> numeri = numeriCasuali(g, 10);
        const int numerone = prova % 2 ? 9 : 4;
        const uint8_t tipo = prova % 3 ? 1 : 2;
        ASSERT_TRUE(scriviStoricoProva(dir.path(), {{numeri, numerone, kPremi}}));
        const QString percorso = colonne(c, {tipo, 1, 9});
        const RisultatoStorico storico = controlla(percorso);

        RecordEstrazione record;
        for (std::size_t i = 0; i < 10; ++i)
            record.Numeri[i + 1] = uint8_t(numeri[i]);
        record.Numeri[RecordEstrazione::Numerone] = uint8_t(numerone);
        record.Vincita10 = kPremi[0];
        record.Vincita9 = kPremi[1];
        record.Vincita8 = kPremi[2];
        record.Vincita7 = kPremi[3];
        record.Vincita9Piu = kPremi[4];
        record.Vincita8Piu = kPremi[5];
        record.Vincita7Piu = kPremi[6];
        const RisultatoSpoglio singolo =
            EseguiSpoglio(percorso, {EstrazioneDaArchivio(record), {}}, ParametriSpoglio{1.0, 1});
        for (std::size_t p = 0; p <= 10; ++p) {
            EXPECT_DOUBLE_EQ(storico.singole[p] + storico.singolePiu[p], singolo.Totali[p]) << prova;
            EXPECT_DOUBLE_EQ(storico.colonnari[p] + storico.colonnariPiu[p], singolo.Colonnari[p]) << prova;
        }
        EXPECT_DOUBLE_EQ(storico.vinciteTotali(), singolo.vincite) << prova;
    }
}
