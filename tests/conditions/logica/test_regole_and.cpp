/*
 * Checks the rules behind the condition editors without opening a window: sum intervals and
 * captions, text box parsing, list indices, field and sign encoding, frame sizes and the table of
 * score editors. The helpers pronostico and tutti build the 20-number forecast passed to the
 * interval functions. Longer groups of cases are rows of a local table walked by a loop. The last
 * test alone uses a clsSistema: it writes through the table's accessors first and reads back
 * afterwards.
 */
#include "conditions/logica/ConversioniCaselle.h"
#include "conditions/logica/IntervalliSomma.h"
#include "conditions/logica/ListeScelta.h"
#include "conditions/logica/MisureCornice.h"
#include "conditions/logica/RegoleVortice.h"
#include "conditions/logica/TabellaEditoriPunti.h"
#include "model/clsSistema.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Numbers count from 1 and the array from 0, so number 20 sets element 19 and a 0 in the list
// would index out of bounds. Numbers left out keep state 0, out of the forecast.
StatiPronostico pronostico(std::initializer_list<int> numeri, int stato = 1)
{
    StatiPronostico p{};
    for (const int n : numeri)
        p[std::size_t(n - 1)] = stato;
    return p;
}

StatiPronostico tutti(int stato = 1)
{
    StatiPronostico p{};
    p.fill(stato);
    return p;
}

} // namespace

TEST(IntervalliSomma, TheForecastSumsAndTheBarycentreCaption)
{
    struct Caso
    {
        const char *nome;
        StatiPronostico pronostico;
        int giocata;
        IntervalloSomma atteso;
        const char *didascalia;
    };
    // The ends add the lowest and the highest Giocata numbers: at 10, 1 to 10 give 55 and 11 to 20
    // give 155; at 14, 1 to 14 give 105 and 7 to 20 give 189. Five numbers are fewer than 10, so
    // both ends are their whole sum, 3 + 5 + 8 + 13 + 20 = 49.
    const Caso casi[] = {
        {"full forecast, 10", tutti(), 10, {55, 155}, "Baricentro (MIN 5 - MAX 15)"},
        {"full forecast, 14", tutti(), 14, {105, 189}, "Baricentro (MIN 7 - MAX 13)"},
        {"fewer numbers than Giocata",
         pronostico({3, 5, 8, 13, 20}),
         10,
         {49, 49},
         "Baricentro (MIN 4 - MAX 4)"},
        {"fixed numbers count like numbers in play", tutti(2), 10, {55, 155}, "Baricentro (MIN 5 - MAX 15)"},
        {"no forecast", StatiPronostico{}, 10, {0, 0}, "Baricentro (MIN 0 - MAX 0)"},
    };
    for (const Caso &c : casi) {
        // The caption divides each end by Giocata and drops the fraction: 189 / 14 shows 13, and
        // 49 / 10 shows 4 although five numbers were summed.
        const IntervalloSomma i = intervalloPronostico(c.pronostico, c.giocata);
        EXPECT_EQ(i, c.atteso) << c.nome;
        EXPECT_EQ(didascaliaBaricentro(i, c.giocata), QString::fromLatin1(c.didascalia)) << c.nome;
    }
}

TEST(IntervalliSomma, TheWeightedIntervalWalksTheOrderedWeightsOfForecastNumbersOnly)
{
    std::array<int, 20> numeri{};
    std::array<int, 20> uno{};
    // Number n gets weight 10n, so a wrong pick changes the sum. Two numbers out of 1, 2, 3, 18,
    // 19 and 20 give 10 + 20 = 30 and 190 + 200 = 390; a weight of 0 for the others would pull the
    // minimum to 0.
    std::array<int, 20> crescenti{};
    for (int i = 0; i < 20; ++i) {
        numeri[std::size_t(i)] = i + 1;
        uno[std::size_t(i)] = 1;
        crescenti[std::size_t(i)] = 10 * (i + 1);
    }
    EXPECT_EQ(intervalloPesato(uno, numeri, tutti(), 10), (IntervalloSomma{10, 10}));
    EXPECT_EQ(intervalloPesato(uno, numeri, tutti(), 14), (IntervalloSomma{14, 14}));
    // Numbers out of the forecast are skipped, not counted as weight 0.
    EXPECT_EQ(intervalloPesato(crescenti, numeri, pronostico({1, 2, 3, 18, 19, 20}), 2),
              (IntervalloSomma{30, 390}));
    EXPECT_EQ(intervalloPesato(std::array<int, 20>{}, numeri, tutti(), 10), (IntervalloSomma{0, 0}));
}

TEST(IntervalliSomma, TheArchiveFilterCaptionTellsTheDrawsInItalianGrouping)
{
    EXPECT_EQ(didascaliaFiltroArchivio(30000), "Filtro Archivio sulle ultime 30.000 estrazioni");
    EXPECT_EQ(didascaliaFiltroArchivio(29999), "Filtro Archivio su 29.999 estrazioni");
    EXPECT_EQ(didascaliaFiltroArchivio(7), "Filtro Archivio su 7 estrazioni");
    EXPECT_TRUE(didascaliaFiltroArchivio(0).isEmpty());
}

TEST(ConversioniCaselle, BoxesReadTheLeadingNumberAndShowZeroEmpty)
{
    // Read with 99 as the stored setting, so a result of 99 means the setting was kept. Blanks are
    // skipped even between digits, text without a leading number reads 0, and halves round to the
    // even neighbour: 2.5 gives 2, 3.5 gives 4.
    const struct
    {
        const char *testo;
        int32_t atteso;
    } letture[] = {
        {"12abc", 12},
        {"2.5", 2},
        {"3.5", 4},
        {" 7", 7},
        {"abc", 0},
        {"", 0},
        {"-3", -3},
        {"1 2", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        // Past 32 bits the setting stays as it was.
        {"2147483648", 99},
        {"99999999999999", 99},
        {"-2147483649", 99},
    };
    for (const auto &l : letture)
        EXPECT_EQ(valoreCasella(QString::fromLatin1(l.testo), 99), l.atteso) << l.testo;

    EXPECT_EQ(testoCasella(0), "");
    EXPECT_EQ(testoCasella(-3), "-3");
    EXPECT_EQ(testoCasella(155), "155");
    EXPECT_EQ(testoCasellaDistanze(0), "");
    EXPECT_EQ(testoCasellaDistanze(-2), "");
    EXPECT_EQ(testoCasellaDistanze(1), "1");
}

TEST(ListeScelta, AValueAListCannotShowSelectsNothingAndIsWrittenBack)
{
    EXPECT_EQ(indiceLista(0, 25), 0);
    EXPECT_EQ(indiceLista(25, 25), 25);
    EXPECT_EQ(indiceLista(26, 25), -1);
    EXPECT_EQ(indiceLista(-1, 25), -1);
    EXPECT_EQ(indiceLista(3, 2), -1);
    // With nothing selected the stored value comes back, so a 40 the list cannot show is not lost
    // on confirming.
    EXPECT_EQ(valoreLista(-1, 40), 40);
    EXPECT_EQ(valoreLista(4, 40), 4);

    // Posizioni: "Nessuno" first, then A to Z.
    EXPECT_EQ(indiceLivelloPosizione(0, 7), 0);
    EXPECT_EQ(indiceLivelloPosizione(1, 0), 1);
    EXPECT_EQ(indiceLivelloPosizione(5, 25), 26);
    EXPECT_EQ(indiceLivelloPosizione(1, 26), -1);
    // The list index comes first, then the stored recovery and level: entry 0 clears both, entry n
    // + 1 means level n, and -1 returns the stored pair unchanged.
    EXPECT_EQ(recuperoPosizione(0, 1, 3), (std::pair<int32_t, int32_t>{0, 0}));
    EXPECT_EQ(recuperoPosizione(1, 0, 0), (std::pair<int32_t, int32_t>{1, 0}));
    EXPECT_EQ(recuperoPosizione(-1, 1, 31), (std::pair<int32_t, int32_t>{1, 31}));

    // A negative mask keeps every bit a selector can show.
    EXPECT_EQ(mascheraSelettore(-1), 0x7FFFFFFF);
    EXPECT_EQ(mascheraSelettore(0x24), 0x24);
}

TEST(RegoleVortice, FieldEntriesAndPositionKinds)
{
    EXPECT_EQ(voceDalla(5), "Dalla casella N.  5");
    EXPECT_EQ(voceAlla(14), "Alla casella N. 14");

    // List indices are one below the positions: 3 to 7 becomes 2 and 6. The starting list ends at
    // Giocata - 1, so 10 to 10 at Giocata 10 has no entry there; an end of 0 or above Giocata also
    // falls back to the whole field.
    const struct
    {
        int32_t min, max;
        int giocata;
        std::pair<int, int> indici;
    } campi[] = {
        {1, 10, 10, {0, 9}},
        {3, 7, 10, {2, 6}},
        {9, 10, 10, {8, 9}},
        // The lists lack it: the whole field.
        {10, 10, 10, {0, 9}},
        {12, 14, 10, {0, 9}},
        {0, 5, 14, {0, 13}},
        {2, 0, 12, {0, 11}},
    };
    for (const auto &c : campi)
        EXPECT_EQ(indiciCampo(c.min, c.max, c.giocata), c.indici) << c.min << "-" << c.max;

    EXPECT_EQ(campoDaIndici(4, 6, 10), (std::pair<int32_t, int32_t>{5, 7}));
    // A one-position field, or one given backwards, is the whole field.
    EXPECT_EQ(campoDaIndici(4, 4, 10), (std::pair<int32_t, int32_t>{1, 10}));
    EXPECT_EQ(campoDaIndici(4, 2, 14), (std::pair<int32_t, int32_t>{1, 14}));

    // Bit 1 is the first box, bit 2 the second. No box ticked is stored as 3, like both, yet a
    // stored 0 shows both boxes clear, so the two functions are not inverses at 0.
    EXPECT_EQ(segniDaCaselle(true, false), 1);
    EXPECT_EQ(segniDaCaselle(false, true), 2);
    EXPECT_EQ(segniDaCaselle(true, true), 3);
    EXPECT_EQ(segniDaCaselle(false, false), 3);
    EXPECT_EQ(caselleDaSegni(1), (std::pair<bool, bool>{true, false}));
    EXPECT_EQ(caselleDaSegni(3), (std::pair<bool, bool>{true, true}));
    EXPECT_EQ(caselleDaSegni(0), (std::pair<bool, bool>{false, false}));
}

TEST(MisureCornice, SizesAtGiocataTenAndFourteen)
{
    using namespace misure_cornice;
    // A selector of 6120 twips, the design width of the framed editors' selectors.
    EXPECT_EQ(larghezzaPannello(6120), 6975);
    EXPECT_EQ(larghezzaFinestra(6120), 9360);
    EXPECT_EQ(larghezzaSchedeSequele(6120), 6525);
    EXPECT_EQ(larghezzaFinestraSequele(6525), 8970);

    // Rows 7 to 13 lie (5190 - 3210) / 6 = 330 apart on average, and going from Giocata 10 to 14
    // raises the sheets by 1320, again 330 for each position.
    EXPECT_EQ(altoRigaTra(0), 690);
    EXPECT_EQ(altoRigaTra(7), 3210);
    EXPECT_EQ(altoRigaTra(13), 5190);
    EXPECT_EQ(altezzaSchedeDistanze(10), 3975);
    EXPECT_EQ(altezzaSchedeDistanze(14), 5295);
    EXPECT_EQ(altezzaFinestraDistanze(10), 5100);

    EXPECT_EQ(larghezzaRigaBaricentro(1000), 4335);
    EXPECT_EQ(larghezzaRigaBaricentro(4000), 6670);
    EXPECT_EQ(larghezzaFinestraBaricentro(6670), 9025);
}

TEST(TabellaEditoriPunti, RangesFollowGiocataAndEverySelectorReachesItsOwnSetting)
{
    // Top value of each panel at Giocata 10, 11 and 14.
    const struct
    {
        const EditorePunti *editore;
        std::vector<std::array<int, 3>> massimi;
    } attesi[] = {
        {&editori_punti::pariDispari(), {{10, 11, 14}, {10, 11, 14}, {10, 11, 14}, {10, 11, 14}}},
        {&editori_punti::ieIIMeta(), {{10, 11, 14}, {10, 11, 14}}},
        {&editori_punti::consecutivita(), {{10, 11, 14}}},
        {&editori_punti::interruzioni(), {{9, 10, 13}}},
        {&editori_punti::parSim(), {{5, 5, 7}, {5, 5, 7}, {10, 10, 14}}},
        {&editori_punti::resti(),
         {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}, {6, 6, 6}, {7, 7, 7}, {8, 8, 8}, {9, 9, 9}}},
        {&editori_punti::sommaCifra(), {{9, 9, 9}}},
        {&editori_punti::filtroArchivio(), {{10, 10, 10}}},
    };
    for (const auto &a : attesi) {
        // Fatal, because the loop below indexes pannelli by the rows of massimi and would run past
        // the end of a shorter table.
        ASSERT_EQ(a.editore->pannelli.size(), a.massimi.size()) << a.editore->titolo.toStdString();
        for (std::size_t p = 0; p < a.massimi.size(); ++p) {
            int g = 0;
            for (const int giocata : {10, 11, 14})
                EXPECT_EQ(a.editore->pannelli[p].massimo(giocata), a.massimi[p][std::size_t(g++)])
                    << a.editore->titolo.toStdString() << " panel " << p << " at " << giocata;
        }
    }

    // Each accessor reads and writes its own setting: writing distinct values through every
    // selector of every editor reads them back, and nothing written twice collides.
    clsSistema s;
    int32_t valore = 1;
    std::vector<std::pair<const AccessoPunti *, ImpostazionePunti>> scritti;
    const auto sequele = editori_punti::sequele();
    const auto vortice = editori_punti::vortice();
    std::vector<const SelettoreEditore *> tuttiISelettori;
    for (const EditorePunti *e : editori_punti::tutti())
        for (const SelettoreEditore &p : e->pannelli)
            tuttiISelettori.push_back(&p);
    for (const auto &p : sequele)
        tuttiISelettori.push_back(&p);
    for (const auto &p : vortice)
        tuttiISelettori.push_back(&p);
    for (const SelettoreEditore *p : tuttiISelettori) {
        // valore grows by 3, so first masks are 1 above a multiple of 3 and second masks 2 above:
        // no two masks written are equal. The level stays within 0 to 25.
        const ImpostazionePunti v{valore, valore + 1, valore % 26};
        p->accesso.scrivi(s, v);
        scritti.push_back({&p->accesso, v});
        valore += 3;
    }
    // Reading starts after the last write, so of two selectors sharing a setting the earlier one
    // would show the later one's value.
    for (const auto &[accesso, v] : scritti)
        EXPECT_EQ(accesso->leggi(s), v);
    // The first eight terms are the panel counts listed in attesi, then 15 for Sequele and 4 for
    // Vortice, 41 in all; a new panel changes this sum.
    EXPECT_EQ(tuttiISelettori.size(), std::size_t(4 + 2 + 1 + 1 + 3 + 9 + 1 + 1 + 15 + 4));
}
