/*
 * Pins down what the diagnosis of a system against one draw of ten numbers reports: its lines,
 * error count, verdict, missed conditions per level and state. The small helpers open a system,
 * set number columns and masks, and run DiagnosiSistema; each test then sets just the conditions
 * it needs and compares the Italian text word for word. Past draws are either passed in directly
 * or written to a temporary archive, reached through the global gArchivioPath and read back by
 * storicoDiagnosi, so the path must be set before that call. The last two tests use seeded random
 * systems, one comparing the diagnosis with VerificaColonna, the other feeding it extreme settings
 * and damaged archives.
 */
#include "support/StoricoProva.h"

#include "core/Globali.h"
#include "engine/SistemaCasuale.h"
#include "engine/condizioni/PreparaCondizioni.h"
#include "engine/diagnosi/DiagnosiSistema.h"
#include "engine/diagnosi/StoricoDiagnosi.h"
#include "engine/sorgenti/SviluppoIntegrale.h"
#include "model/clsSistema.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numeric>

namespace {

// The draw of the examples: 1, 2, 4, 5, 7, 8, 11, 14, 17, 20; sum 89, gaps 1 2 1 2 1 3 3 3 3.
const std::array<int, 12> esempio{0, 20, 1, 14, 2, 8, 4, 17, 5, 11, 7, 3};

// Builds the set of accepted values as bits, value v on bit v: {5, 7} gives 32 + 128 = 160. Zero
// is a value like the others, on bit 0, so maschera({0}) is 1 and differs from an empty mask,
// which is 0.
int maschera(std::initializer_list<int> valori)
{
    int m = 0;
    for (const int v : valori)
        m |= 1 << v;
    return m;
}

// Ten numbers per column, every number in play: only the conditions set can complain.
void sistemaAperto(clsSistema &s)
{
    s.setGiocata(10);
    for (int n = 1; n <= 20; ++n)
        s.setPronostico(n, 1);
}

// The default history is a present but empty list, meaning an archive with no draws; std::nullopt
// means an archive that could not be read, which a filter on the archive reports as an error. Keep
// the two apart when adding calls. In the draw only indexes 1 to 10 hold the numbers; what stands
// at 0 and 11 has no influence.
EsitoDiagnosi diagnosi(const clsSistema &s, const std::array<int, 12> &estratti = esempio,
                       std::optional<std::vector<Colonna>> storico = std::vector<Colonna>{})
{
    return DiagnosiSistema(s, estratti, std::move(storico)).esegui();
}

// A number column does not fit one setting, so it is gathered as a Colonna and stored as two
// words, under the word indexes 1 and 2. Both are written each time, so a second call for the same
// column leaves nothing of the first.
void filtro(clsSistema &s, int colonna, std::initializer_list<int> numeri)
{
    Colonna c = 0;
    for (const int n : numeri)
        c |= bitNumero(n);
    s.setCondAndFiltro(colonna, 1, primaParola(c));
    s.setCondAndFiltro(colonna, 2, secondaParola(c));
}

// The same split in two words as filtro, with the board as an additional index in front of the
// column.
void filtroLink(clsSistema &s, int quadro, int colonna, std::initializer_list<int> numeri)
{
    Colonna c = 0;
    for (const int n : numeri)
        c |= bitNumero(n);
    s.setCondLinkFiltro(quadro, colonna, 1, primaParola(c));
    s.setCondLinkFiltro(quadro, colonna, 2, secondaParola(c));
}

// One row of the table test: how to set the condition on an open system, and the single line the
// diagnosis must then give. The name only labels failures.
struct CasoCondizione
{
    const char *nome;
    std::function<void(clsSistema &)> imposta;
    const char *riga;
};

} // namespace

// Each row sets one condition to something the example draw does not meet, and the whole list of
// lines is compared, so a stray line from a condition left unset fails the row as well. Where a
// kind needs several settings to be in force, the others are chosen so that they pass.
TEST(Diagnosi, EachConditionAloneGivesExactlyItsLineAndOneError)
{
    const CasoCondizione casi[] = {
        {"pari", [](clsSistema &s) { s.setCondAndPariPunti(maschera({4})); },
         "- PARI errati usciti 5 anzichè 4"},
        {"meta",
         [](clsSistema &s) {
             // The accepted values are a list, not a range, although the line prints them as 5-7:
             // the draw has six numbers up to 10 (1, 2, 4, 5, 7, 8), and 6 is refused because its
             // bit is not set.
             s.setCondAndIMetaPunti(maschera({5, 7}));
         },
         "- I META' errata usciti 6 anzichè 5-7"},
        {"consecutivita", [](clsSistema &s) { s.setCondAndConsecutivitaPunti(maschera({1})); },
         "- CONSECUTIVITA' errata usciti 2 anzichè 1"},
        {"interruzioni", [](clsSistema &s) { s.setCondAndInterruzioniPunti(maschera({5})); },
         "- INTERRUZIONI errate usciti 6 anzichè 5"},
        {"paralleli", [](clsSistema &s) { s.setCondAndParalleliPunti(maschera({2})); },
         "- PARALLELI errati usciti 3 anzichè 2"},
        {"paralleli e simmetrie", [](clsSistema &s) { s.setCondAndParSimPunti(maschera({5})); },
         "- PARALLELI + SIMMETRIE errati usciti 6 anzichè 5"},
        {"resto, recupero nella lista",
         [](clsSistema &s) {
             // The line lists accepted points and recovery values together: 0 from the first mask
             // and 1 from the second give "0-1". The 8 fits neither, so this is an error and not a
             // miss. It is what 89 leaves when divided by 9.
             s.setCondAndRestiPunti(9, maschera({0}));
             s.setCondAndRestiRecuperi(9, maschera({1}));
         },
         "- RESTO 9 errato usciti 8 anzichè 0-1"},
        {"somma numeri",
         [](clsSistema &s) {
             // The sum 89 is just one above the maximum, so an off-by-one in the upper bound would
             // show here.
             s.setCondAndSommaNumeriPuntiMin(0, 80);
             s.setCondAndSommaNumeriPuntiMax(0, 88);
         },
         "- SOMMA NUMERI errata: somma valida 89"},
        {"somma in cifra", [](clsSistema &s) { s.setCondAndSommaCifraPunti(maschera({9})); },
         "- SOMMA IN CIFRA errata usciti 8 anzichè 9"},
        {"presenza su posizione",
         [](clsSistema &s) {
             s.setCondAndPresenzeSuPuntiMin(1, 2);
             s.setCondAndPresenzeSuPuntiMax(1, 3);
         },
         "- PRESENZA SU POSIZIONE 1 errata: valore valido 1"},
        {"posizione pari", [](clsSistema &s) { s.setCondAndPosizionePD(1, 1); },
         "- POSIZIONE 1 DISPARI anzichè PARI"},
        {"vortice tipo",
         [](clsSistema &s) {
             // The arms mask holds 5, the count the direct walk gives on this draw, so that part
             // passes and only the kind fails: the walk ends at position 6, which holds 8, an even
             // number, while the setting 2 asks for odd.
             s.setCondAndVorticeDSegni(2);
             s.setCondAndVorticeDCampoMin(1);
             s.setCondAndVorticeDCampoMax(10);
             s.setCondAndVorticeDBracciPunti(maschera({5}));
         },
         "- Vortice Diretto tipo posizione errato uscito PARI anzichè DISPARI"},
        {"vortice inverso posizione",
         [](clsSistema &s) {
             // The inverse walk ends at position 4 and the mask accepts only 5. With 3 as the kind
             // setting no line about even or odd is given, though the walk ends on the odd number
             // 5.
             s.setCondAndVorticeISegni(3);
             s.setCondAndVorticeICampoMin(1);
             s.setCondAndVorticeICampoMax(10);
             s.setCondAndVorticeIPunti(maschera({5}));
         },
         "- Vortice Inverso posizione errata uscita 4 anzichè 5"},
        {"sequele", [](clsSistema &s) { s.setCondAndSequelePunti(2, maschera({0})); },
         "- SEQUELE LUNGHEZZA 2 errata usciti 3 anzichè 0"},
        {"distanza massima",
         [](clsSistema &s) {
             // Row 3 is the largest gap and row 2 below is the mean gap. The nine gaps add up to
             // 20 - 1 = 19, and 19 / 9 is reported as the whole number 2, which falls under the
             // minimum of 3 asked there.
             s.setCondAndDistanzeClassichePuntiMin(3, 1);
             s.setCondAndDistanzeClassichePuntiMax(3, 2);
         },
         "- DISTANZA MASSIMA errata: valore valido 3"},
        {"distanza media",
         [](clsSistema &s) {
             s.setCondAndDistanzeClassichePuntiMin(2, 3);
             s.setCondAndDistanzeClassichePuntiMax(2, 4);
         },
         "- DISTANZA MEDIA errata: valore valido 2"},
        {"distanza tra caselle",
         [](clsSistema &s) {
             // Row 9 is the gap between the ninth and tenth numbers: 20 - 17 = 3, one over the
             // maximum.
             s.setCondAndDistanzeTraPuntiMin(9, 1);
             s.setCondAndDistanzeTraPuntiMax(9, 2);
         },
         "- DISTANZA TRA CASELLE 9-10 errata: valore valido 3"},
        {"distanza esatta senza maschere",
         [](clsSistema &s) {
             // Row 1 counts the gaps from 3 to 3, and the draw has four of them. No mask of
             // accepted counts is set, so no count can pass and the line ends with nothing after
             // "anzichè".
             s.setCondAndDistanzeEsatteDa(1, 3);
             s.setCondAndDistanzeEsatteA(1, 3);
             // Passes, and puts the kind in force.
             s.setCondAndDistanzeInterruzioniPunti(maschera({5}));
         },
         "- DISTANZA ESATTA 1 errata usciti 4 anzichè "},
        {"interruzioni su distanze",
         [](clsSistema &s) { s.setCondAndDistanzeInterruzioniPunti(maschera({4})); },
         "- INTERRUZIONI SU DISTANZE errate usciti 5 anzichè 4"},
        {"baricentro",
         [](clsSistema &s) {
             // 0x7FE has bits 1 to 10 set, which selects all ten positions. Their mean is 89 / 10,
             // well above the maximum of 5.
             s.setCondAndBaricentroCampo(0, 0x7FE);
             s.setCondAndBaricentroPuntiMin(0, 1);
             s.setCondAndBaricentroPuntiMax(0, 5);
         },
         "- BARICENTRO errato"},
        {"colonna filtro",
         [](clsSistema &s) {
             // Of these five numbers only 4 is in the draw, hence one point.
             filtro(s, 1, {3, 4, 9, 10, 15});
             s.setCondAndFiltroPunti(1, maschera({0}));
         },
         "- COLONNA FILTRO 1 errata usciti 1 anzichè 0"},
        {"superlink",
         [](clsSistema &s) {
             // Both filter columns have two numbers in the draw (1 and 2, then 4 and 5) and accept
             // two points, so neither gives a line. Only their total, 2 + 2 = 4, falls outside 5
             // to 6.
             filtro(s, 1, {1, 2, 3});
             s.setCondAndFiltroPunti(1, maschera({2}));
             filtro(s, 2, {4, 5, 6});
             s.setCondAndFiltroPunti(2, maschera({2}));
             s.setCondAndSuperlinkMin(5);
             s.setCondAndSuperlinkMax(6);
         },
         "- SUPERLINK errato uscito 4 anzichè l'intervallo 5-6"},
    };
    for (const CasoCondizione &caso : casi) {
        // A new system for each row, so that no condition set by an earlier row stays in force.
        clsSistema s;
        sistemaAperto(s);
        caso.imposta(s);
        const EsitoDiagnosi e = diagnosi(s);
        EXPECT_EQ(e.stato, EsitoDiagnosi::Completa) << caso.nome;
        EXPECT_EQ(e.pronostico, QStringLiteral("Pronostico OK.")) << caso.nome;
        // The expected text holds accented letters as UTF-8 bytes, hence the explicit conversion
        // before comparing.
        EXPECT_EQ(e.righe, QStringList{QString::fromUtf8(caso.riga)}) << caso.nome;
        EXPECT_EQ(e.errori, 1) << caso.nome;
        EXPECT_EQ(e.verdetto, QStringLiteral("E' STATO RISCONTRATO 1 ERRORE IN TUTTO IL SISTEMA."))
            << caso.nome;
    }
}

// A draw that misses the forecast still gets a complete diagnosis, with a warning that the lines
// on the conditions may not be right. Draws that are not ten distinct numbers from 1 to 20, and
// systems not of ten numbers a column, get a state of their own instead.
TEST(Diagnosi, ForecastFixedNumbersAndVerdicts)
{
    clsSistema s;
    sistemaAperto(s);
    EXPECT_EQ(diagnosi(s).verdetto, QStringLiteral("NESSUN ERRORE RISCONTRATO!"));
    EXPECT_TRUE(diagnosi(s).righe.isEmpty());

    // Three drawn numbers out of the forecast, fixed 5 and 12 missing from the draw.
    for (const int n : {1, 2, 4})
        s.setPronostico(n, 0);
    // The value 2 makes a number fixed, 1 puts it in play and 0 leaves it out. 5 is in the draw,
    // so it still counts among the seven guessed and only 12 is reported missing.
    s.setPronostico(5, 2);
    s.setPronostico(12, 2);
    const EsitoDiagnosi e = diagnosi(s);
    EXPECT_FALSE(e.pronosticoEsatto);
    EXPECT_EQ(
        e.pronostico,
        QStringLiteral("Pronostico ERRATO.\r\nNumeri indovinati: 7 anzichè 10.\r\nIMPOSSIBILE DETERMINARE IN "
                       "MODO CORRETTO GLI EVENTUALI ERRORI SUI CONDIZIONAMENTI, POICHE' L'ANALISI VIENE "
                       "EFFETTUATA SUI NUMERI ESTRATTI CHE SONO DIVERSI DAI NUMERI DEL SISTEMA."));
    EXPECT_EQ(e.righe, QStringList{QStringLiteral("- FISSE: numeri mancanti: 12  ")});
    // Each forecast number missed counts as one error: three for 1, 2 and 4, plus one for the
    // fixed 12. The verdict switches to its plural form.
    EXPECT_EQ(e.errori, 4);
    EXPECT_EQ(e.verdetto, QStringLiteral("SONO STATI RISCONTRATI 4 ERRORI IN TUTTO IL SISTEMA."));

    // The order of the draw does not matter; a repeated number or a number out of range is no draw.
    std::array<int, 12> altroOrdine{0, 1, 2, 4, 5, 7, 8, 11, 14, 17, 20, 9};
    EXPECT_EQ(diagnosi(s, altroOrdine).righe, e.righe);
    // Index 1 already holds 1, so this makes a repeated number; the 21 below is the first value
    // past the range.
    altroOrdine[2] = 1;
    EXPECT_EQ(diagnosi(s, altroOrdine).stato, EsitoDiagnosi::EstrattiNonValidi);
    altroOrdine[2] = 21;
    EXPECT_EQ(diagnosi(s, altroOrdine).stato, EsitoDiagnosi::EstrattiNonValidi);

    s.setGiocata(12);
    EXPECT_EQ(diagnosi(s).stato, EsitoDiagnosi::SoloDecine);
}

TEST(Diagnosi, VortexWalksOfTheExamplesAndFieldsThatCannotBeWalked)
{
    // The expected end of the two walks, direct (D) and inverse (I): position reached, arms, and
    // whether the number standing there is even. That last one is not the parity of the position:
    // in the second row the inverse walk ends at position 5, which holds 10, so it is even.
    struct Caso
    {
        std::array<uint8_t, 10> numeri;
        int posD, bracciD;
        bool pariD;
        int posI, bracciI;
        bool pariI;
    };
    const Caso casi[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 6, 5, true, 5, 5, false},
        {{2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, 6, 9, true, 5, 9, true},
        {{1, 2, 4, 5, 7, 8, 11, 14, 17, 20}, 6, 5, true, 4, 6, false},
    };
    for (const Caso &c : casi) {
        const CaratteristicheDiagnosi f = CaratteristicheDiagnosi::daNumeri(c.numeri.data(), 10);
        const EsitoVortice d = f.vortice(true, 1, 10);
        const EsitoVortice i = f.vortice(false, 1, 10);
        EXPECT_EQ(std::tuple(d.posizione, d.bracci, d.pari), std::tuple(c.posD, c.bracciD, c.pariD));
        EXPECT_EQ(std::tuple(i.posizione, i.bracci, i.pari), std::tuple(c.posI, c.bracciI, c.pariI));
        // A field that cannot be walked is walked over every position.
        for (const auto &[lo, hi] : {std::pair(0, 0), std::pair(5, 5), std::pair(7, 3), std::pair(1, 11)}) {
            const EsitoVortice x = f.vortice(true, lo, hi);
            EXPECT_EQ(std::tuple(x.posizione, x.bracci, x.pari), std::tuple(d.posizione, d.bracci, d.pari));
        }
    }
    // A barycentre row selecting no position has no mean and takes no part.
    const CaratteristicheDiagnosi f = CaratteristicheDiagnosi::daNumeri(casi[0].numeri.data(), 10);
    // The mean of 1 to 10 is 5.5 and is cut to 5. Bits 0 and 11 of the field stand for no
    // position, so the mask on the next line selects nothing and yields no value rather than 0.
    EXPECT_EQ(f.baricentro(0x7FE), 5);
    EXPECT_EQ(f.baricentro(1 | (1 << 11)), std::nullopt);
    clsSistema s;
    sistemaAperto(s);
    s.setCondAndBaricentroCampo(0, 1);
    s.setCondAndBaricentroPuntiMin(0, 1);
    s.setCondAndBaricentroPuntiMax(0, 2);
    EXPECT_EQ(diagnosi(s).errori, 0);
    // The common run of a filter column goes on from 10 to 11 and skips numbers not in it.
    const std::array<uint8_t, 10> conTre{1, 2, 3, 5, 6, 9, 10, 15, 17, 19};
    // The run follows the order of the filter column 3, 4, 9, 10, 15, not the numbers themselves:
    // 3 is drawn, 4 breaks the run, then 9, 10 and 15 are drawn in a row, which makes three even
    // though 11 to 14 lie between.
    EXPECT_EQ(CaratteristicheDiagnosi::daNumeri(conTre.data(), 10)
                  .corsaComune(bitNumero(3) | bitNumero(4) | bitNumero(9) | bitNumero(10) | bitNumero(15)),
              3);
}

// A condition that fails on its main value but meets its recovery value is no error by itself: it
// charges one miss to its level. These blocks check what happens to that miss at the level bounds,
// then at the schemes that add levels together.
TEST(Diagnosi, MissesMeetTheLevelBoundsAndSchemes)
{
    // Position 1 asks for an even number and a(1) = 1: a miss on level B.
    const auto conMancata = [](clsSistema &s) {
        sistemaAperto(s);
        s.setCondAndPosizionePD(1, 1);
        // The recovery accepts the odd number, turning the failure into a miss, and the level
        // index 1 decides that it lands in mancate[1], the level printed as B.
        s.setCondAndPosizionePDRecupero(1, 1);
        s.setCondAndPosizionePDLivello(1, 1);
    };
    {
        clsSistema s;
        conMancata(s);
        const EsitoDiagnosi e = diagnosi(s);
        EXPECT_EQ(e.mancate[1], 1);
        EXPECT_EQ(e.righe,
                  QStringList{QStringLiteral(
                      "- ERRORE di costruzione sistema, inseriti i recuperi ma non impostati i livelli")});
        EXPECT_EQ(e.errori, 1);
    }
    {
        clsSistema s;
        conMancata(s);
        // With bounds set, the construction error of the block above gives way to the ordinary
        // check: one miss is less than the minimum of 2.
        s.setCondAndRecuperiMin(1, 2);
        s.setCondAndRecuperiMax(1, 3);
        const EsitoDiagnosi e = diagnosi(s);
        EXPECT_EQ(e.righe, QStringList{QStringLiteral(
                               "- RECUPERI Livello B errati usciti 1 anzichè l'intervallo: 2 - 3")});
        // A level whose minimum exceeds its maximum fails both ways.
        s.setCondAndRecuperiMin(1, 2);
        s.setCondAndRecuperiMax(1, 0);
        // One miss is below 2 and also above 0, and each bound counts its own error.
        EXPECT_EQ(diagnosi(s).errori, 2);
    }
    {
        clsSistema s;
        conMancata(s);
        // The level itself now accepts from 0 to 3 misses, so it stays silent and only scheme 1,
        // which includes level 1, can complain.
        s.setCondAndRecuperiMax(1, 3);
        s.setCondAndSchemaLink(1, 1, true);
        s.setCondAndLinkRecMin(1, 2);
        s.setCondAndLinkRecMax(1, 5);
        // Index 0 of the scheme bounds is the total over the levels, not a scheme. With its
        // minimum still at 0 the single miss passes; raising the minimum to 2 below adds a second
        // line, after those of the schemes.
        s.setCondAndLinkRecMax(0, 3);
        EXPECT_EQ(diagnosi(s).righe, QStringList{QStringLiteral(
                                         "- LINK RECUPERI 1 errato usciti 1 anzichè l'intervallo: 2 - 5")});
        s.setCondAndLinkRecMin(0, 2);
        EXPECT_EQ(diagnosi(s).righe.last(),
                  QStringLiteral("- LINK RECUPERI TOTALE errato usciti 1 anzichè l'intervallo: 2 - 3"));
        EXPECT_EQ(diagnosi(s).errori, 2);
    }
}

TEST(Diagnosi, LinkBoardsAndCrosslink)
{
    // Board 1: one column of which the draw holds 4 and 5: two points.
    const auto quadro = [](clsSistema &s, int punti) {
        sistemaAperto(s);
        filtroLink(s, 1, 1, {3, 4, 5, 6});
        s.setCondLinkFiltroPunti(1, 1, maschera({punti}));
        // The board asks for exactly one of its columns to be right, and it has just one.
        s.setCondLinkMin(1, 1);
        s.setCondLinkMax(1, 1);
    };
    clsSistema passa;
    quadro(passa, 2);
    passa.setCondLinkCrosslink(maschera({1}));
    EXPECT_EQ(diagnosi(passa).errori, 0);
    // The Crosslink mask lists how many boards may pass. Here one passes and only zero is
    // accepted, so a board that succeeds is what causes the error.
    passa.setCondLinkCrosslink(maschera({0}));
    EXPECT_EQ(diagnosi(passa).righe, QStringList{QStringLiteral("- QUADRI LINK errati usciti 1 anzichè 0")});

    clsSistema fallisce;
    quadro(fallisce, 3);
    fallisce.setCondLinkCrosslink(maschera({1}));
    EXPECT_EQ(diagnosi(fallisce).righe,
              QStringList{QStringLiteral("- QUADRI LINK errati usciti 0 anzichè 1")});
    // A miss the board's level bounds (all 0) do not allow fails it too.
    fallisce.setCondLinkFiltroRecuperi(1, 1, maschera({2}));
    fallisce.setCondLinkFiltroPunti(1, 1, maschera({3}));
    EXPECT_EQ(diagnosi(fallisce).errori, 1);
    // Arguments are board, level and bound: allowing one miss on level 0 lets the board pass, and
    // the count of boards becomes the 1 that the Crosslink asks for.
    fallisce.setCondLinkRecuperiMax(1, 0, 1);
    EXPECT_EQ(diagnosi(fallisce).errori, 0);
}

// The order of the walk shows in the misses. Newest first, the draw with 3 points charges one
// miss, the one with 2 passes, and the one with 5 fails and ends the check. Going the other way,
// the failure would come before any miss was charged.
TEST(Diagnosi, ArchiveFilterStopsAtTheFirstFailingDrawNewestFirst)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    // A global that stays set after the test, while the directory goes away with it: a test that
    // reads the archive has to set its own path first, ending in a slash.
    gArchivioPath = cartella.path() + u'/';
    // Oldest to newest: 5 points with the example draw, then 2, then 3.
    ASSERT_TRUE(scriviStoricoProva(cartella.path(), {{{1, 2, 4, 5, 7, 3, 6, 9, 10, 12}},
                                                     {{1, 2, 3, 6, 9, 10, 12, 13, 15, 16}},
                                                     {{1, 2, 4, 3, 6, 9, 10, 12, 13, 15}}}));
    clsSistema s;
    sistemaAperto(s);
    s.setCondAndFiltroArchivioPunti(maschera({2}));
    s.setCondAndFiltroArchivioRecuperi(maschera({3}));
    s.setCondAndFiltroArchivioLivello(0);
    // Leaves room for the miss on level 0, so that the archive line is the only one.
    s.setCondAndRecuperiMax(0, 5);

    const EsitoDiagnosi tutte = diagnosi(s, esempio, storicoDiagnosi());
    EXPECT_EQ(tutte.righe, QStringList{QStringLiteral("- FILTRO ARCHIVIO errato")});
    EXPECT_EQ(tutte.mancate[0], 1);
    EXPECT_EQ(tutte.errori, 1);

    // A draw picked from the archive meets only the draws before it.
    const EsitoDiagnosi dueVecchie = diagnosi(s, esempio, storicoDiagnosi(2));
    EXPECT_EQ(dueVecchie.righe, tutte.righe);
    // The argument keeps the two oldest draws. The newest, with its 3 points, is left out, so no
    // miss is charged before the failure on 5.
    EXPECT_EQ(dueVecchie.mancate[0], 0);
    // With no earlier draws there is nothing to compare, and the filter passes although it is in
    // force.
    EXPECT_EQ(diagnosi(s, esempio, storicoDiagnosi(0)).errori, 0);

    // A filter in force that cannot be checked says so and counts.
    QFile::remove(cartella.filePath(QStringLiteral("Storico.dat")));
    EXPECT_EQ(storicoDiagnosi(), std::nullopt);
    const EsitoDiagnosi illeggibile = diagnosi(s, esempio, std::nullopt);
    EXPECT_EQ(illeggibile.righe,
              QStringList{QStringLiteral("- FILTRO ARCHIVIO non verificabile: archivio non leggibile")});
    EXPECT_EQ(illeggibile.errori, 1);
}

// On random systems of ten numbers a column, a draw taken from the forecast has no error in the
// diagnosis exactly when the development accepts its column. They are meant to differ in one
// place: the diagnosis holds every recovery level, every level scheme and the Crosslink to their
// minimum even when nothing charged them, where the development accepts a column whose levels
// nothing charged; there the development may accept what the diagnosis reports.
TEST(Diagnosi, AgreesWithTheDevelopmentOnRandomSystems)
{
    // A fixed seed, so a failing case number leads to the same system at the next run. Adding or
    // moving a use of rng changes every case after it.
    std::mt19937 rng(20261214);
    int accordi = 0, attese = 0;
    for (int caso = 0; caso < 400; ++caso) {
        clsSistema s;
        const std::vector<Colonna> estrazioni = riempiSistemaCasuale(s, rng);
        s.setGiocata(10);
        std::vector<int> inGioco, fisse;
        for (int n = 1; n <= 20; ++n) {
            if (s.Pronostico(n) == 2)
                fisse.push_back(n);
            else if (s.Pronostico(n) == 1)
                inGioco.push_back(n);
        }
        // Too few numbers to make up a column of ten from the forecast.
        if (inGioco.size() + fisse.size() < 10)
            continue;
        std::shuffle(inGioco.begin(), inGioco.end(), rng);
        // Fixed numbers go in first and numbers in play fill up to ten, so the forecast and the
        // fixed numbers give no error and only the conditions can separate the two verdicts.
        std::vector<int> numeri = fisse;
        numeri.insert(numeri.end(), inGioco.begin(), inGioco.begin() + std::ptrdiff_t(10 - fisse.size()));
        std::array<int, 12> estratti{};
        std::copy(numeri.begin(), numeri.end(), estratti.begin() + 1);
        // The diagnosis gets the numbers as shuffled, copied above, while the engine's column
        // wants them in ascending order.
        std::sort(numeri.begin(), numeri.end());
        std::array<uint8_t, 10> ordinati{};
        std::copy(numeri.begin(), numeri.end(), ordinati.begin());

        PreparaCondizioni preparazione;
        // Both sides must see the same past draws, or the archive filter would make them disagree.
        // The callback captures them by reference, which holds because prepara is called in the
        // same turn of the loop.
        preparazione.caricaEstrazioni = [&] { return estrazioni; };
        preparazione.unionePronostico = PronosticoSviluppo::daSistema(s).unione;
        VerificaColonna verifica;
        preparazione.prepara(s, verifica);
        ColonnaInEsame c;
        c.daNumeriOrdinati(ordinati.data(), 10);
        const bool motore = verifica.verifica(c);
        const EsitoDiagnosi e = DiagnosiSistema(s, estratti, estrazioni).esegui();
        ASSERT_EQ(e.stato, EsitoDiagnosi::Completa);
        // True when every line is about recovery levels, schemes or the Crosslink. One line of
        // another kind is enough to make the difference a failure.
        const bool soloMinimi = std::all_of(e.righe.begin(), e.righe.end(), [](const QString &r) {
            return r.startsWith(QStringLiteral("- RECUPERI Livello")) ||
                   r.startsWith(QStringLiteral("- LINK RECUPERI")) ||
                   r.startsWith(QStringLiteral("- QUADRI LINK"));
        });
        // Only one direction is tolerated: the engine accepts and the diagnosis complains. A
        // diagnosis without errors on a column the engine refuses always fails.
        if ((e.errori == 0) == motore)
            ++accordi;
        else if (motore && soloMinimi)
            ++attese;
        else
            ADD_FAILURE() << "caso " << caso << ": " << e.righe.join(QStringLiteral(" | ")).toStdString();
    }
    // Skipped cases count for neither side, so this also guards against a generator that rarely
    // leaves ten usable numbers. The next bound keeps the tolerated difference a rare one, under a
    // tenth of the agreements.
    EXPECT_GT(accordi, 300);
    EXPECT_LT(attese, accordi / 10);
}

// No exact text is expected here: whatever the settings or the bytes in the archive, the diagnosis
// must run to its end and return a verdict.
TEST(Diagnosi, ExtremeSettingsAndDamagedHistoriesGiveAReport)
{
    std::mt19937 rng(7);
    const auto tra = [&rng](int da, int a) { return std::uniform_int_distribution<int>(da, a)(rng); };
    // The ends of the 32-bit range and values around 0, 15 and 31, where shifts, bit tests and
    // sums of bounds are most likely to go wrong.
    const int estremi[] = {std::numeric_limits<int32_t>::min(), -1, 0, 1, 15, 16, 31,
                           std::numeric_limits<int32_t>::max()};
    const auto estremo = [&] { return estremi[std::size_t(tra(0, 7))]; };
    for (int caso = 0; caso < 300; ++caso) {
        clsSistema s;
        const std::vector<Colonna> estrazioni = riempiSistemaCasuale(s, rng);
        s.setGiocata(10);
        s.setCondAndVorticeDCampoMin(tra(-3, 14));
        s.setCondAndVorticeDCampoMax(tra(-3, 14));
        s.setCondAndVorticeICampoMin(estremo());
        s.setCondAndVorticeDPunti(estremo());
        s.setCondAndVorticeIBracciPunti(estremo());
        s.setCondAndBaricentroCampo(tra(0, 4), estremo());
        s.setCondAndBaricentroPuntiMax(tra(0, 4), estremo());
        s.setCondAndDistanzeEsatteDa(tra(1, 20), estremo());
        s.setCondAndDistanzeEsatteA(tra(1, 20), estremo());
        s.setCondAndSuperlinkMin(estremo());
        s.setCondAndSuperlinkMax(estremo());
        s.setCondAndRecuperiMin(tra(0, 25), estremo());
        s.setCondAndLinkRecMax(tra(0, 20), estremo());
        s.setCondLinkCrosslink(estremo());
        s.setCondAndFiltroArchivioPunti(estremo());
        std::array<int, 12> estratti{};
        std::vector<int> numeri(20);
        std::iota(numeri.begin(), numeri.end(), 1);
        std::shuffle(numeri.begin(), numeri.end(), rng);
        std::copy(numeri.begin(), numeri.begin() + 10, estratti.begin() + 1);
        // The eleventh number takes no part in the diagnosis, so even a value out of range must
        // leave the draw valid.
        estratti[11] = tra(0, 255);
        const EsitoDiagnosi e =
            DiagnosiSistema(s, estratti, caso % 3 ? std::optional(estrazioni) : std::nullopt).esegui();
        EXPECT_EQ(e.stato, EsitoDiagnosi::Completa);
        EXPECT_FALSE(e.verdetto.isEmpty());
    }

    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    gArchivioPath = cartella.path() + u'/';
    ASSERT_TRUE(scriviStoricoProva(cartella.path(), {{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                                                     {{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
                                                     {{1, 3, 5, 7, 9, 11, 13, 15, 17, 19}}}));
    const QString percorso = cartella.filePath(QStringLiteral("Storico.dat"));
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray integro = f.readAll();
    f.close();
    clsSistema s;
    sistemaAperto(s);
    // Accepts 0 to 8 points. The intact draws score 6, 4 and 5 against the example, so all pass,
    // and only damage can bring up an error.
    s.setCondAndFiltroArchivioPunti(maschera({0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // The file object is closed on return, so the bytes are on disk before storicoDiagnosi reads
    // them. A failed assertion in here leaves the lambda only, not the test.
    const auto riscrivi = [&](const QByteArray &contenuto) {
        QFile w(percorso);
        ASSERT_TRUE(w.open(QIODevice::WriteOnly | QIODevice::Truncate));
        w.write(contenuto);
    };
    for (qsizetype n = 0; n <= integro.size(); ++n) {
        riscrivi(integro.left(n));
        const std::optional<std::vector<Colonna>> storico = storicoDiagnosi();
        // A draw takes 36 bytes and a cut one at the end is dropped: 71 bytes still give one draw.
        // Where no history is returned, the size is not checked.
        if (storico) {
            EXPECT_EQ(qsizetype(storico->size()), n / 36);
        }
        EXPECT_EQ(DiagnosiSistema(s, esempio, storico).esegui().stato, EsitoDiagnosi::Completa);
    }
    for (int prova = 0; prova < 200; ++prova) {
        QByteArray guasto = integro;
        // Overwrites one to six bytes at random places and keeps the length, unlike the cuts
        // above.
        for (int k = tra(1, 6); k > 0; --k)
            guasto[tra(0, int(guasto.size()) - 1)] = char(tra(0, 255));
        riscrivi(guasto);
        const EsitoDiagnosi e = DiagnosiSistema(s, esempio, storicoDiagnosi()).esegui();
        EXPECT_EQ(e.stato, EsitoDiagnosi::Completa);
        // The archive filter is the only condition set and gives at most one line, however many
        // draws are damaged.
        EXPECT_LE(e.errori, 1);
    }
}
