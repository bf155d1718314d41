/*
 * Tests the annealing formulas on their own and then the record search with optimisation switched
 * on. A run gets a list of accepted columns, sends each better system to its destination, and is
 * stopped by the observer after a set number of attempts. verificaScritti then checks what was
 * written: full coverage, and each system better than the one before.
 */
#include "engine/riduzione/RicercaPrimato.h"
#include "engine/riduzione/Ricottura.h"

#include "Dati.h"
#include "FixtureMatrici.h"
#include "Oracolo.h"
#include "ProvePrimato.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

ImpostazioniRicercaPrimato superRidotto(const Garanzia &g, int finestra = 100)
{
    ImpostazioniRicercaPrimato imp;
    imp.garanzia = g;
    imp.finestra = finestra;
    imp.ricercaPrimato = true;
    imp.superRidotto = true;
    return imp;
}

// accettate must be a copy made before the run, since the search works on the list it is given and
// may reorder it. Coverage is judged by the oracle and not by the classes under test.
// ConfrontaRidotti takes the newer system first.
void verificaScritti(const std::vector<std::vector<Colonna>> &scritti, const std::vector<Colonna> &accettate,
                     const Garanzia &g)
{
    for (std::size_t i = 0; i < scritti.size(); ++i) {
        for (Colonna a : accettate)
            ASSERT_TRUE(oracolo::colonnaCoperta(a, scritti[i], g.punti, g.su, g.giocata, g.vincite))
                << "scrittura " << i;
        if (i > 0) {
            EXPECT_TRUE(ConfrontaRidotti(MisureRidotto::di(scritti[i]), MisureRidotto::di(scritti[i - 1])));
        }
    }
}

} // namespace

TEST(Ricottura, LimiteDiCicliTemperaturaESoglia)
{
    struct CasoLimite
    {
        int64_t tentativo;
        Garanzia g;
        int limite;
    };
    // The first four rows differ just in the attempt: 1, 4, 5 and 9 give 4, 7, 5 and 6, so the
    // limit falls back after attempt 4 instead of growing steadily.
    const std::vector<CasoLimite> limiti = {
        {1, {9, 10, 1, 10}, 3 + 1}, {4, {9, 10, 1, 10}, 6 + 1},      {5, {9, 10, 1, 10}, 4 + 1},
        {9, {9, 10, 1, 10}, 5 + 1}, {1, {10, 10, 3, 10}, 3 + 2 + 3}, {2, {7, 10, 1, 10}, 4 + 4},
    };
    for (const CasoLimite &c : limiti)
        EXPECT_EQ(limiteCicli(c.tentativo, c.g), c.limite) << c.tentativo;

    struct CasoFreddo
    {
        float prima;
        int64_t tentativo;
        float dopo;
    };
    // The cooling factor depends on temperature and attempt together: from 10, attempt 1 gives
    // 9.7, a factor of 0.97, while attempt 3 gives 9.95, a factor of 0.995.
    const std::vector<CasoFreddo> freddi = {{85.0f, 1, 84.575f}, {60.0f, 2, 59.7f},  {30.0f, 1, 29.7f},
                                            {10.0f, 1, 9.7f},    {5.0f, 1, 4.75f},   {10.0f, 3, 9.95f},
                                            {5.0f, 3, 4.975f},   {15.0f, 4, 14.85f}, {8.0f, 4, 7.76f}};
    for (const CasoFreddo &c : freddi)
        EXPECT_FLOAT_EQ(raffredda(c.prima, c.tentativo), c.dopo) << c.prima << " " << c.tentativo;

    // 105 columns against 100 after the first cooling: 84.575 / 5 x 10 = 169.15, taken as 169.
    EXPECT_EQ(sogliaAccettazione(raffredda(85.0f, 1), 105, 100), 169);
    // Worse by less than one percent counts as one percent.
    EXPECT_EQ(sogliaAccettazione(50.0f, 100, 100), 500);
}

TEST(OttimizzaRidotto, OgniPrimatoScrittoCopreEMigliora)
{
    struct Caso
    {
        Garanzia g;
        int numeri;
    };
    // The lists are small: 13 numbers in tens are 286 columns, 12 in tens are 66 and 13 in elevens
    // are 78. The third case is orthogonal, with a guarantee on ten of the eleven numbers played.
    const std::vector<Caso> casi = {{{9, 10, 1, 10}, 13}, {{8, 10, 2, 10}, 12}, {{9, 10, 1, 11}, 13}};
    for (const Caso &c : casi) {
        std::vector<Colonna> accettate = dati::integrale(dati::daUnoA(c.numeri), c.g.giocata);
        const std::vector<Colonna> originali = accettate;
        AvanzamentoProva av;
        OsservatoreProva osservatore(av);
        osservatore.fermaDopoTentativi = 2;
        DestinazioneProva destinazione;
        RicercaPrimato r(superRidotto(c.g), accettate, destinazione, av, osservatore);
        ASSERT_EQ(r.esegui(), EsitoRiduzione::Completata);
        ASSERT_FALSE(destinazione.scritti.empty());
        verificaScritti(destinazione.scritti, originali, c.g);
        EXPECT_EQ(r.ridotte(), int64_t(destinazione.scritti.back().size()));
        ASSERT_FALSE(osservatore.ottimizzazione.isEmpty());
        EXPECT_EQ(osservatore.ottimizzazione.first(),
                  QStringLiteral("Preparazione colonne per la fase di ottimizzazione..."));
        EXPECT_TRUE(
            osservatore.ottimizzazione.contains(QStringLiteral("Ottimizzazione ridotto in corso...")));
        EXPECT_EQ(osservatore.ottimizzazione.last(), QString());
    }
}

TEST(OttimizzaRidotto, AlPrimoTentativoUnaMatriceMiglioreDiventaIlPrimato)
{
    // The attempt takes every column that arrives uncovered (a window of one); the shipped
    // matrix is the best system a record search with optimisation found before, written as
    // positions of the thirteen numbers.
    const Garanzia g{9, 10, 1, 10};
    const std::vector<Colonna> accettate = dati::integrale(dati::daUnoA(13), 10);
    std::vector<Colonna> primaRicerca = accettate;
    AvanzamentoProva muto;
    OsservatoreProva osservatoreMuto(muto);
    osservatoreMuto.fermaDopoTentativi = 2;
    DestinazioneProva migliore;
    RicercaPrimato(superRidotto(g), primaRicerca, migliore, muto, osservatoreMuto).esegui();
    ASSERT_FALSE(migliore.scritti.empty());
    const std::vector<Colonna> matrice = migliore.scritti.back();
    std::vector<std::vector<int>> righe;
    for (Colonna c : matrice) {
        std::vector<int> riga;
        // The accepted columns use the numbers 1 to 13, so a number and its position among the
        // thirteen are the same, and the rows turn back into these very columns.
        for (int n = 1; n <= 13; ++n)
            if (contieneNumero(c, n))
                riga.push_back(n);
        righe.push_back(riga);
    }
    QTemporaryDir cartella;
    // Id 9 matches the number the matrix is stored under; the other values repeat the guarantee g,
    // the 13 numbers and the count of rows.
    scriviIndice(cartella.path(), {{9, 10, 10, 9, 1, 13, 0, int32_t(righe.size())}});
    scriviMatrice(cartella.path(), 9, righe);

    std::vector<Colonna> lavoro = accettate;
    AvanzamentoProva av;
    OsservatoreProva osservatore(av);
    osservatore.fermaDopoTentativi = 1;
    DestinazioneProva destinazione;
    ImpostazioniRicercaPrimato imp = superRidotto(g, 1);
    imp.cartellaMatrici = cartella.path();
    imp.colonneIntegrali = double(accettate.size());
    RicercaPrimato r(imp, lavoro, destinazione, av, osservatore);
    ASSERT_EQ(r.esegui(), EsitoRiduzione::Completata);
    ASSERT_EQ(destinazione.scritti.size(), 2u);
    // The first write is the attempt's own system; the matrix is strictly smaller, which is why a
    // second write follows.
    ASSERT_LT(matrice.size(), destinazione.scritti[0].size());
    EXPECT_EQ(destinazione.scritti[1], matrice);
    EXPECT_EQ(r.ridotte(), int64_t(matrice.size()));
    verificaScritti(destinazione.scritti, accettate, g);

    // From the second attempt on no matrix is tried.
    std::vector<Colonna> secondo = accettate;
    AvanzamentoProva av2;
    OsservatoreProva osservatore2(av2);
    osservatore2.fermaDopoTentativi = 1;
    DestinazioneProva destinazione2;
    // The folder and the window stay as they were, so the attempt number alone keeps the matrix
    // out.
    imp.tentativoPrimato = 2;
    RicercaPrimato r2(imp, secondo, destinazione2, av2, osservatore2);
    ASSERT_EQ(r2.esegui(), EsitoRiduzione::Completata);
    ASSERT_EQ(destinazione2.scritti.size(), 1u);
    EXPECT_NE(destinazione2.scritti[0], matrice);
}
