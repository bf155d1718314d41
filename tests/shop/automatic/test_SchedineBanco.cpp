/*
 * Checks the print plans that pianificaSchedineBanco and pianificaSchedineRAuto build from a
 * temporary file of played columns. A test assigns a row to each generated system, writes the
 * columns in system order and then asks for a plan. Shares and costs belong to the row, while the
 * columns are found by their position in the file. A plan lists pieces with a copy count, which
 * espansi unrolls when single pages are compared. Column price and display copy come from globals,
 * so they must be set before planning.
 */
#include "ColonneProva.h"
#include "core/Globali.h"
#include "shop/automatic/SchedineBanco.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoSistemi.h"
#include "shop/automatic/clsBancoTipo1.h"
#include "shop/matrices/EsportazioneColonne.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

namespace {

using Tipo = PezzoSchedine::Tipo;

// `quanti` numbers from `primo`, wrapping past 20.
Colonna colonnaDa(int primo, int quanti)
{
    // The remainder is taken on a zero-based number and shifted back: from 14 with 10 numbers, the
    // eighth is 20 % 20 + 1 = 1, so the column holds 14 to 20 and 1 to 3.
    Colonna c = 0;
    for (int i = 0; i < quanti; ++i)
        c |= bitNumero((primo + i - 1) % 20 + 1);
    return c;
}

// What the job draws: each piece as many times as its copies.
std::vector<PezzoSchedine> espansi(const std::vector<PezzoSchedine> &pezzi)
{
    // Needs counts that are not negative and small enough to hold in memory, since every copy
    // becomes an element. Each page carries a count of 1, so the result is the same whether the
    // plan used one piece with three copies or three single pieces.
    std::vector<PezzoSchedine> pagine;
    for (PezzoSchedine p : pezzi) {
        const int32_t copie = p.copie;
        p.copie = 1;
        pagine.insert(pagine.end(), std::size_t(copie), p);
    }
    return pagine;
}

// Stands in for the list of chosen systems. The set is captured by value, so the predicate stays
// valid after the argument is gone.
std::function<bool(int32_t)> elenco(std::set<int32_t> sistemi)
{
    return [sistemi](int32_t k) { return sistemi.count(k) == 1; };
}

// Gives every test the same five rows: row r costs 10 times r, a share costs 2.5, and only row 3
// has three shares, the others one. Tests then override single values, by row number and not by
// system number.
class SchedineBanco : public testing::Test
{
protected:
    SchedineBanco()
    {
        gValutaDecimali = 2;
        gCostoColonna = 0.5f;
        gDatiPersonaliAbbreviati = QStringLiteral("Bianchi");
        // Zero asks for the display copy; the cases that set 1 expect none.
        gCedolaEsposizione = 0;
        tipo.Init(1);
        EXPECT_TRUE(sistemi.Init(5));
        for (int32_t r = 1; r <= 5; ++r) {
            sistemi.setQuote(r, r == 3 ? 3 : 1);
            sistemi.setCostoQuota(r, 2.5f);
            sistemi.setCostoSistema(r, float(r) * 10);
        }
    }
    // The setting is global and outlives the fixture, so it is put back to 1 for tests that run
    // afterwards.
    ~SchedineBanco() override { gCedolaEsposizione = 1; }

    // Systems of the rows given, system k's play the numbers from k; the plays written in order.
    std::vector<Colonna> generati(std::initializer_list<int32_t> righe)
    {
        // Init comes first because it sizes the list that setRigaSistema fills, counting systems
        // from 1. Row r plays 9 + r numbers, so row 1 is a single ten-number column and row 3,
        // with 12 numbers, is worth 66. Shifting the start by k keeps systems of the same row
        // distinguishable.
        generazione.Init(int32_t(righe.size()));
        std::vector<Colonna> giocate;
        int32_t k = 0;
        for (int32_t r : righe) {
            generazione.setRigaSistema(++k, r);
            giocate.push_back(colonnaDa(k, 9 + r));
        }
        scrivi(generazione.TempFile(), recordDi(giocate));
        return giocate;
    }

    clsBancoBase banco;
    clsBancoSistemi sistemi;
    clsBancoTipo1 tipo;
    clsBancoGenerati generazione;
};

} // namespace

TEST_F(SchedineBanco, EverySystemGetsItsSlipAndSharedSystemsTheirShareSlips)
{
    const std::vector<Colonna> giocate = generati({1, 3});
    // Doubles the slip price: 12 numbers make 66 columns of ten, and 66 at 0.50 times 2 is 66.0.
    // The amount in the slip's description is the system cost of the row instead, 30,00 for row 3.
    banco.setGiocataImporto(2);
    RichiestaSchedine richiesta;
    richiesta.stileBanco = true;

    const PianoSchedine piano = pianificaSchedineBanco(banco, sistemi, generazione, tipo, richiesta);
    ASSERT_TRUE(piano.letto);
    const std::vector<PezzoSchedine> attesi = {
        // One share: the bank style asked for; 1 column at 0,50, doubled.
        {Tipo::SchedinaBanco, {giocate[0]}, "Ombracolino-10,00-SIS1-Bianchi", 1.0, {}},
        // Three shares: a plain slip, then the share slips and the display copy.
        {Tipo::Schedina, {giocate[1]}, "Ombracolino-30,00-SIS2-Bianchi", 66.0, {}},
        {Tipo::SchedinaBanco, {giocate[1]}, "Ombracolino-3 QUOTE-SIS.2-Bianchi", 2.5, {}},
        {Tipo::SchedinaBanco, {giocate[1]}, "Ombracolino-3 QUOTE-SIS.2-Bianchi", 2.5, {}},
        {Tipo::SchedinaBanco, {giocate[1]}, "Ombracolino-3 QUOTE-SIS.2-Bianchi", 2.5, {}},
        {Tipo::SchedinaBanco, {giocate[1]}, "3 QUOTE-SIS.2-COPIA DA ESPORRE", 2.5, {}},
    };
    // Comparing pages rather than pieces fixes the printing order and leaves the plan free to
    // group equal share slips.
    EXPECT_EQ(espansi(piano.pezzi), attesi);
}

TEST_F(SchedineBanco, AListPrintsTheListedSystemsWithTheirOwnPlays)
{
    const std::vector<Colonna> giocate = generati({2, 3, 1, 5});
    RichiestaSchedine richiesta;
    // With -1 only listed systems print, each with its normal slips. System 4 must get the fourth
    // play, so the three unlisted ones before it still have to be passed over in the file.
    richiesta.operazione = -1;
    richiesta.nellElenco = elenco({4});
    PianoSchedine piano = pianificaSchedineBanco(banco, sistemi, generazione, tipo, richiesta);
    ASSERT_EQ(piano.pezzi.size(), 1u);
    EXPECT_EQ(piano.pezzi[0].colonne, std::vector<Colonna>{giocate[3]});

    // Copies only: the listed systems' share slips, however many shares, and no slip.
    gCedolaEsposizione = 1;
    // A positive value is the number of copies for each listed system, replacing its share count.
    // Two copies of systems 1 and 4 make four pages, with the display copy turned off just above.
    richiesta.operazione = 2;
    richiesta.nellElenco = elenco({1, 4});
    piano = pianificaSchedineBanco(banco, sistemi, generazione, tipo, richiesta);
    const std::vector<PezzoSchedine> pagine = espansi(piano.pezzi);
    ASSERT_EQ(pagine.size(), 4u);
    for (const PezzoSchedine &p : pagine)
        EXPECT_EQ(p.tipo, Tipo::SchedinaBanco);
    EXPECT_EQ(pagine[0].descrizione, "Ombracolino-1 QUOTA-SIS.1-Bianchi");
    EXPECT_EQ(pagine[3].colonne, std::vector<Colonna>{giocate[3]});

    // Any copies answer keeps the plan to a piece a system.
    richiesta.operazione = 2'000'000'000;
    piano = pianificaSchedineBanco(banco, sistemi, generazione, tipo, richiesta);
    ASSERT_EQ(piano.pezzi.size(), 2u);
    EXPECT_EQ(piano.pezzi[1].copie, 2'000'000'000);
}

TEST_F(SchedineBanco, ATemporaryFileOfAnyOtherLengthPrintsNothing)
{
    generati({1, 3});
    const QByteArray dati = contenuto(generazione.TempFile());
    // Tries the lengths from empty to four bytes beyond the right one. Even when the first
    // system's record is whole and only the second is cut, the plan must stay empty, so no partial
    // print can come out.
    for (qsizetype lunghezza = 0; lunghezza <= dati.size() + 4; ++lunghezza) {
        if (lunghezza == dati.size())
            continue;
        // Each round starts again from the bytes read before the loop, so an earlier cut does not
        // carry over.
        scrivi(generazione.TempFile(), (dati + record(7)).left(lunghezza));
        const PianoSchedine piano = pianificaSchedineBanco(banco, sistemi, generazione, tipo, {});
        EXPECT_FALSE(piano.letto) << lunghezza;
        EXPECT_TRUE(piano.pezzi.empty()) << lunghezza;
    }
}

TEST_F(SchedineBanco, AutomaticSystemsSplitIntoSlipsWithTheirRunningIndex)
{
    struct Caso
    {
        int32_t colonne, perSchedina;
        std::vector<int> misure;
    };
    // The slip count is the columns divided by the limit, rounded up, and the columns are then
    // spread evenly with the larger slips first. Ten columns at 3 a slip need four slips, 3, 3, 2
    // and 2, not 3, 3, 3 and 1.
    const Caso casi[] = {
        {10, 3, {3, 3, 2, 2}}, {9, 3, {3, 3, 3}},    {7, 2, {2, 2, 2, 1}},
        {7, 3, {3, 2, 2}},     {4, 1, {1, 1, 1, 1}},
    };
    for (const Caso &caso : casi) {
        // Two systems of the same row; only the second is listed, so the first's columns are passed over.
        generazione.Init(2);
        generazione.setRigaSistema(1, 1);
        generazione.setRigaSistema(2, 1);
        std::vector<Colonna> colonne;
        // At most 20 columns are made, each starting from a different number, so a slip that
        // begins at the wrong record cannot match by chance.
        for (int i = 0; i < caso.colonne * 2; ++i)
            colonne.push_back(colonnaDa(i + 1, 10));
        scrivi(generazione.TempFile(), recordDi(colonne));
        RichiestaSchedine richiesta;
        richiesta.operazione = -1;
        richiesta.nellElenco = elenco({2});
        richiesta.colonnePerSchedina = caso.perSchedina;
        const auto riga = [&caso](int32_t) { return RigaRAuto{caso.colonne, {}}; };
        sistemi.setQuote(1, 0); // slips only

        const PianoSchedine piano = pianificaSchedineRAuto(banco, sistemi, generazione, riga, richiesta);
        ASSERT_EQ(piano.pezzi.size(), caso.misure.size()) << caso.colonne << "/" << caso.perSchedina;
        // Starts at the second system's first record and advances by each slip's size, which
        // proves that the slips follow one another without gaps or repeats.
        size_t prossima = size_t(caso.colonne);
        for (size_t v = 0; v < piano.pezzi.size(); ++v) {
            const PezzoSchedine &p = piano.pezzi[v];
            ASSERT_EQ(p.colonne.size(), size_t(caso.misure[v]));
            EXPECT_EQ(p.colonne.front(), colonne[prossima]);
            prossima += p.colonne.size();
            // The amount is 0,50 even on slips of three columns, because only the first column
            // sets it; the row's system cost of 10 is not used here.
            EXPECT_EQ(
                p.descrizione,
                QStringLiteral("Ombracolino-0,50-SIS2-%1di%2-Bianchi").arg(v + 1).arg(caso.misure.size()));
        }
    }
}

TEST_F(SchedineBanco, AutomaticSlipsArePricedByTheirFirstColumn)
{
    generazione.Init(1);
    generazione.setRigaSistema(1, 1);
    // One column of 12 numbers counts as 66 columns of ten, so 66 at 0.50, doubled by the stake of
    // 2, gives 66.0 both as price and in the description.
    scrivi(generazione.TempFile(), recordDi({colonnaDa(1, 12)}));
    banco.setGiocataImporto(2);
    sistemi.setQuote(1, 0);
    const PianoSchedine piano = pianificaSchedineRAuto(banco, sistemi, generazione,
                                                       [](int32_t) {
                                                           return RigaRAuto{1, {}};
                                                       },
                                                       {});
    ASSERT_EQ(piano.pezzi.size(), 1u);
    EXPECT_DOUBLE_EQ(piano.pezzi[0].prezzo, 66.0);
    EXPECT_EQ(piano.pezzi[0].descrizione, "Ombracolino-66,00-SIS1-1di1-Bianchi");
}

// Coupons follow each listed system's slips: one a share, or the copies asked for without any
// slip, and the display copy when the shop displays one; all mark the system's own numbers.
TEST_F(SchedineBanco, AutomaticCouponsFollowTheSharesOrTheCopiesAsked)
{
    struct Caso
    {
        const char *nome;
        int32_t quote, operazione;
        std::set<int32_t> elenco;
        int32_t esposizione;
        std::vector<Tipo> pezziDelSecondo; // what system 2 prints
    };
    // Operation 0 ignores the list, which is why an empty one still prints system 2; -1 and
    // positive values obey it. With no shares there is no display coupon either, but asking for 2
    // copies gives 2 plus the display one, even on a row with no shares.
    const Caso casi[] = {
        {"no share", 0, 0, {}, 0, {Tipo::Schedina, Tipo::Schedina}},
        {"one share", 1, 0, {}, 0, {Tipo::Schedina, Tipo::Schedina, Tipo::Cedola, Tipo::Cedola}},
        {"one share, no display", 1, 0, {}, 1, {Tipo::Schedina, Tipo::Schedina, Tipo::Cedola}},
        {"three shares",
         3,
         -1,
         {2},
         1,
         {Tipo::Schedina, Tipo::Schedina, Tipo::Cedola, Tipo::Cedola, Tipo::Cedola}},
        {"copies only", 0, 2, {2}, 0, {Tipo::Cedola, Tipo::Cedola, Tipo::Cedola}},
        {"not listed", 3, 2, {1}, 0, {}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        generazione.Init(2);
        generazione.setRigaSistema(1, 2);
        generazione.setRigaSistema(2, 4);
        const Colonna numeri = colonnaDa(5, 12);
        // The system's own numbers are stored as two 16-bit words. Coupons must show these 12
        // numbers, which differ from every ten-number column written to the file.
        generazione.setPronostico(2, 1, int16_t(primaParola(numeri)));
        generazione.setPronostico(2, 2, int16_t(secondaParola(numeri)));
        std::vector<Colonna> colonne;
        for (int i = 0; i < 7; ++i)
            colonne.push_back(colonnaDa(i + 1, 10));
        scrivi(generazione.TempFile(), recordDi(colonne));
        sistemi.setQuote(2, 0);
        sistemi.setQuote(4, caso.quote);
        gCedolaEsposizione = caso.esposizione;
        RichiestaSchedine richiesta;
        richiesta.operazione = caso.operazione;
        richiesta.nellElenco = elenco(caso.elenco);
        richiesta.colonnePerSchedina = 3;
        MatriceCedola matrice;
        matrice.tipo = QStringLiteral("Ridotto");
        matrice.numeri = 12;
        // Row 2 takes 3 columns and row 4 takes 4, together the 7 records written. At 3 a slip,
        // system 2 therefore prints two slips of 2. The matrix is captured by reference and must
        // outlive the planning call.
        const auto righe = [&matrice](int32_t r) { return RigaRAuto{r == 2 ? 3 : 4, matrice}; };

        const PianoSchedine piano = pianificaSchedineRAuto(banco, sistemi, generazione, righe, richiesta);
        ASSERT_TRUE(piano.letto);
        std::vector<Tipo> tipi;
        // Slips carry SIS2 in their description while coupons end in the system number, so both
        // forms are needed to collect all that system 2 prints, in page order.
        for (const PezzoSchedine &p : espansi(piano.pezzi))
            if (p.descrizione.contains(QLatin1String("SIS2")) || p.descrizione.endsWith(QLatin1String(" 2")))
                tipi.push_back(p.tipo);
        EXPECT_EQ(tipi, caso.pezziDelSecondo);
        std::vector<PezzoSchedine> cedole;
        for (const PezzoSchedine &p : espansi(piano.pezzi))
            if (p.tipo == Tipo::Cedola && p.descrizione == QLatin1String("SISTEMA N. 2"))
                cedole.push_back(p);
        for (size_t i = 0; i < cedole.size(); ++i) {
            EXPECT_EQ(cedole[i].colonne, std::vector<Colonna>{numeri});
            EXPECT_DOUBLE_EQ(cedole[i].prezzo, 2.5);
            // The display copy comes last among the system's coupons and is the only one whose
            // text ends with the display notice.
            const bool copiaEsposta = caso.esposizione == 0 && i + 1 == cedole.size();
            EXPECT_EQ(cedole[i].testo.endsWith(QLatin1String("\nC O P I A  D A  E S P O R R E")),
                      copiaEsposta);
            EXPECT_TRUE(cedole[i].testo.startsWith(QLatin1String("Ridotto di 12 numeri in ")));
        }
        for (const PezzoSchedine &p : espansi(piano.pezzi)) {
            if (p.descrizione.contains(QLatin1String("SIS2-1di"))) { // system 1's records passed over
                EXPECT_EQ(p.colonne.front(), colonne[3]);
            }
        }
    }
}
