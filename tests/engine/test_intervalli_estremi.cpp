/*
 * Sends the candidates of a full development to both the engine's condition check and a plain
 * reference evaluator, and counts the columns on which the two disagree. The cases are a table of
 * condition types and functions that set rows with values at the ends of the int range. For each
 * case a fresh system gets the same forecast, its conditions are prepared into a VerificaColonna,
 * and only then does sviluppoIntegrale start handing columns to the check.
 */
#include "ValutatoreRiferimento.h"

#include "engine/condizioni/PreparaCondizioni.h"
#include "engine/sorgenti/SviluppoIntegrale.h"
#include "model/clsSistema.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

// A system file hands over condition rows with any 32-bit values. Whatever they are, a row the
// document counts as set takes part in the run, and the engine keeps the columns the plain
// evaluator keeps.
TEST(IntervalliEstremi, RigheConValoriAiLimitiDannoLeColonneDelValutatoreSemplice)
{
    const struct
    {
        const char *nome;
        int tipo;
        std::function<void(clsSistema &)> imposta;
    } casi[] = {
        {"somma dei numeri, minimo al massimo intero", 7,
         [](clsSistema &s) {
             // The minimum lies above the maximum, and it is also the largest int, so computing
             // minimum + 1 anywhere in int would overflow.
             s.setCondAndSommaNumeriPuntiMin(0, INT_MAX);
             s.setCondAndSommaNumeriPuntiMax(0, 1);
         }},
        {"somma dei numeri, recupero fino al massimo intero", 7,
         [](clsSistema &s) {
             // Ten different numbers of 1..14 add up to between 55 and 95, so an interval that
             // starts at 100 meets no sum.
             s.setCondAndSommaNumeriPuntiMax(0, 60);
             s.setCondAndSommaNumeriRecuperiMin(0, 100);
             s.setCondAndSommaNumeriRecuperiMax(0, INT_MAX);
             s.setCondAndRecuperiMax(0, 1);
         }},
        {"somma percentuali", 8,
         [](clsSistema &s) {
             s.setCondAndSommaPercentualiPuntiMin(1, 0, INT_MAX);
             s.setCondAndSommaPercentualiPuntiMax(1, 0, INT_MAX);
         }},
        {"presenze su posizione", 9,
         [](clsSistema &s) {
             s.setCondAndPresenzeSuPuntiMin(1, INT_MAX);
             s.setCondAndPresenzeSuPuntiMax(1, INT_MAX);
             s.setCondAndPresenzeSuRecuperiMin(1, INT_MAX);
         }},
        {"distanza classica", 12,
         [](clsSistema &s) {
             s.setCondAndDistanzeClassichePuntiMin(1, INT_MAX);
             s.setCondAndDistanzeClassichePuntiMax(1, 2);
         }},
        {"distanza tra posizioni", 12,
         [](clsSistema &s) {
             s.setCondAndDistanzeTraPuntiMin(1, INT_MAX);
             s.setCondAndDistanzeTraRecuperiMax(1, INT_MAX);
         }},
        {"distanza esatta", 12,
         [](clsSistema &s) {
             s.setCondAndDistanzeEsatteDa(1, INT_MAX);
             s.setCondAndDistanzeEsatteA(1, 1);
             s.setCondAndDistanzeEsattePunti(1, 1 << 1);
         }},
        {"baricentro", 13,
         [](clsSistema &s) {
             s.setCondAndBaricentroPuntiMin(0, INT_MAX);
             s.setCondAndBaricentroPuntiMax(0, 1);
         }},
        {"minimi negativi lasciano la riga fuori", 7,
         [](clsSistema &s) {
             s.setCondAndSommaNumeriPuntiMin(0, INT_MIN);
             s.setCondAndSommaNumeriPuntiMax(0, INT_MAX);
             // Sums run from 55 to 95, so 60..80 refuses some columns, such as 1..10 with 55.
             s.setCondAndSommaNumeriPuntiMin(1, 60);
             s.setCondAndSommaNumeriPuntiMax(1, 80);
         }},
    };
    for (const auto &c : casi) {
        clsSistema s;
        // Fourteen numbers taken ten at a time give C(14,10) = 1001 candidates, few enough to
        // compare one by one.
        for (int n = 1; n <= 14; ++n)
            s.setPronostico(n, 1);
        s.setGiocata(10);
        c.imposta(s);
        // Without this check a row that counted as unset would let both sides agree on a run with
        // no condition in it.
        ASSERT_TRUE(s.CondizioniFlagVeroAND(c.tipo)) << c.nome;

        const PronosticoSviluppo p = PronosticoSviluppo::daSistema(s);
        PreparaCondizioni preparazione;
        preparazione.unionePronostico = p.unione;
        VerificaColonna verifica;
        preparazione.prepara(s, verifica);
        int64_t accettate = 0, discordi = 0;
        sviluppoIntegrale(
            p,
            [&](const ColonnaInEsame &col) {
                const std::vector<int> numeri(col.numeri.begin(), col.numeri.begin() + col.giocata);
                const bool motore = verifica.verifica(col);
                // A disagreement counts in either direction. The empty list stands for the draws,
                // which these conditions do not use.
                discordi += motore != accettaRiferimento(s, numeri, {}) ? 1 : 0;
                accettate += motore ? 1 : 0;
            },
            [] { return true; });
        EXPECT_EQ(discordi, 0) << c.nome;
        // Every case is built so that its row decides: neither everything nor nothing passes
        // only because the row was dropped.
        EXPECT_LT(accettate, int64_t(p.integrali)) << c.nome;
    }
}
