/*
 * Checks which rows each setting adds to the system report after its introduction. A case fills a
 * fresh system through its lambda; the loop builds the report once and compares all the rows with
 * the expected list, so an extra table fails as much as a missing one. In these cases a mask
 * prints the positions of its set bits, 0x38 as "3-4-5", and a level prints as a letter counted
 * from A at 0.
 */
#include "SistemiProva.h"
#include "TabelleRegistrate.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using S = clsSistema;

const QString And = QStringLiteral("QUADRO CONDIZIONAMENTI AND");
const QString Colonne = QStringLiteral("PRESENZA | RECUPERO | LIVELLO");
const QString Intervallo = QStringLiteral("INTERVALLO | RECUPERO | LIVELLO");
const QString Ammessa = QStringLiteral("SOMMA AMMESSA | RECUPERO | LIVELLO");
// Each filter row puts presence, recovery and level into one cell, as in "4-5-6 (3-7) B", with a
// second such cell for the setters ending in Cons.
const QString Filtro = QStringLiteral("COLONNE FILTRO | PRE(REC)LIV | CONS(REC)LIV");
const QString Livelli = QStringLiteral("INSERITI | MINIMO AMMESSI | MASSIMO AMMESSI");

QString t(const QString &titolo, const QString &colonne)
{
    return titolo + QStringLiteral(" | ") + colonne;
}

struct Caso
{
    const char *nome;
    std::function<void(S &)> imposta;
    // Compared whole; an empty list means the setting leaves the report at its introduction.
    QStringList righe;
};

} // namespace

// What each kind of setting prints after the introduction, as rows of its tables.
TEST(SezioniProspetto, EachSettingPrintsItsTables)
{
    const Caso casi[] = {
        {"halves only: the AND heading stands right above",
         [](S &s) { s.setCondAndIMetaPunti(0x38); },
         {And, t("I & II META'", Colonne), "I META' | 3-4-5"}},
        {"even and odd switched off",
         [](S &s) {
             // The mask stays set; switch 1 alone keeps the table out, and the AND heading goes
             // with its only table.
             s.setCondAndPariPunti(1);
             s.setCondizioniInterruttoriAND(1, false);
         },
         {}},
        {"a run without recoveries keeps its level out; recoveries alone leave PRESENZA empty",
         [](S &s) {
             // 0x6 prints as "1-2" and level 1 as B. Level 4, set below, goes with a presence mask
             // that has no recoveries beside it, so no letter appears.
             s.setCondAndDispariRecuperi(0x6);
             s.setCondAndDispariLivello(1);
             s.setCondAndPariPuntiCons(0x1);
             s.setCondAndPariLivelloCons(4);
         },
         {And, t("PARI & DISPARI", Colonne), "PARI CONSECUTIVI | 0", "DISPARI |  | 1-2 | B"}},
        {"runs and breaks are two tables",
         [](S &s) {
             // In the recovery mask below, 0x1 stands for the count 0, so it prints "0" and is not
             // the same as no mask.
             s.setCondAndConsecutivitaPunti(0xC);
             s.setCondAndInterruzioniRecuperi(0x1);
             s.setCondAndInterruzioniLivello(25);
         },
         {And, t("CONSECUTIVITA'", Colonne), "NUMERI CONSECUTIVI | 2-3", t("INTERRUZIONI", Colonne),
          "INTERRUZIONI |  | 0 | Z"}},
        {"vortex: the inverse walk alone, a direct level without masks prints nothing",
         [](S &s) {
             // The direct walk gets a level but no mask, so it has no table. In the inverse one,
             // sign 1 prints "Pos.PARI" and the field's bounds 3 and 8 go into the title.
             s.setCondAndVorticeDLivello(3);
             s.setCondAndVorticeISegni(1);
             s.setCondAndVorticeICampoMin(3);
             s.setCondAndVorticeICampoMax(8);
             s.setCondAndVorticeIBracciRecuperi(0x4);
             s.setCondAndVorticeIBracciLivello(2);
         },
         {And, t("VORTICE INVERSO (Caselle:3-8) (Pos.PARI)", Colonne), "BRACCI DEL VORTICE |  | 2 | C"}},
        {"vortex: both walks, the direct one first",
         [](S &s) {
             s.setCondAndVorticeDPunti(0x3);
             s.setCondAndVorticeISegni(2);
             s.setCondAndVorticeIPunti(0x1);
         },
         {And, t("VORTICE DIRETTO (Caselle:1-10) ", Colonne), "POSIZIONE VORTICE | 0-1",
          t("VORTICE INVERSO (Caselle:1-10) (Pos.DISPARI)", Colonne), "POSIZIONE VORTICE | 0"}},
        {"parallels and symmetries keep their fixed order",
         [](S &s) {
             s.setCondAndParSimPunti(0x1);
             s.setCondAndSimmetriePunti(0x2);
         },
         {And, t("PARALLELI & SIMMETRIE", Colonne), "SIMMETRIE | 1", "PARALLELI + SIMMETRIE | 0"}},
        {"remainders of 3 and 10",
         [](S &s) {
             // The larger divisor is set first, yet its row comes second: rows follow the divisor
             // and not the order of the calls. Its level is never set, so it prints as A.
             s.setCondAndRestiRecuperi(10, 0x20);
             s.setCondAndRestiPunti(3, 0x3);
         },
         {And, t("RESTI", Colonne), "RESTO 3 | 0-1", "RESTO 10 |  | 5 | A"}},
        {"runs of a length beyond Giocata 10 are no setting",
         [](S &s) { s.setCondAndSequelePunti(12, 0x2); },
         {}},
        {"runs of lengths 2 and 12 at Giocata 12",
         [](S &s) {
             // Length 12 counts only once Giocata reaches it; in the case above the same call
             // printed nothing.
             s.setGiocata(12);
             s.setCondAndSequelePunti(12, 0x2);
             s.setCondAndSequelePunti(2, 0x1);
         },
         {And, t("SEQUELE/GRUPPI CINDIZIONATI", Colonne), "LUNGHEZZA 2 | 0", "LUNGHEZZA 12 | 1"}},
        {"number sum: OR rows 1 and 4, the second by its recovery range alone",
         [](S &s) {
             // OR rows are indexed from 0 here and numbered from 1 in print. Row 1 has level 7 but
             // no recovery range, so the level is dropped; row 4 has only recoveries, so its sum
             // shows as "0-0".
             s.setCondAndSommaNumeriPuntiMin(0, 60);
             s.setCondAndSommaNumeriPuntiMax(0, 95);
             s.setCondAndSommaNumeriLivello(0, 7);
             s.setCondAndSommaNumeriRecuperiMin(3, 50);
             s.setCondAndSommaNumeriRecuperiMax(3, 55);
             s.setCondAndSommaNumeriLivello(3, 2);
         },
         {And, t("SOMMA NUMERI", Ammessa), "QUADRO OR N. 1 | 60-95", "QUADRO OR N. 4 | 0-0 | 50-55 | C"}},
        {"digit sum",
         [](S &s) { s.setCondAndSommaCifraPunti(0x222); },
         {And, t("SOMMA IN CIFRA", Colonne), "CIFRE DELLA SOMMA NUMERI | 1-5-9"}},
        {"picchetto 5: its weights, then its OR rows",
         [](S &s) {
             clsDati dati;
             dati.setPicchettoDescrizione(5, QStringLiteral("Ritardi"));
             dati.setPicchettoValore(5, 3, 10);
             dati.setPicchettoValore(5, 15, 250);
             s.setDati(dati);
             s.setPronostico(3, 1);
             s.setPronostico(15, 2);
             s.setCondAndSommaPercentualiPuntiMin(5, 1, 100);
             s.setCondAndSommaPercentualiPuntiMax(5, 1, 300);
         },
         {And, "PICCHETTO 5: Ritardi", "3:10  15:250", t("SOMMA PERCENTUALI 5", Ammessa),
          "QUADRO OR N. 2 | 100-300"}},
        {"presence on positions up to Giocata",
         [](S &s) {
             s.setCondAndPresenzeSuPuntiMin(3, 2);
             s.setCondAndPresenzeSuPuntiMax(3, 7);
             s.setCondAndPresenzeSuRecuperiMin(5, 1);
             s.setCondAndPresenzeSuRecuperiMax(5, 4);
             // Position 12 lies beyond the 10 numbers of Giocata and prints no row.
             s.setCondAndPresenzeSuPuntiMax(12, 9);
         },
         {And, t("PRESENZE SU POSIZIONE", Intervallo), "POSIZIONE N. 3 | 2-7",
          "POSIZIONE N. 5 | 0-0 | 1-4 | A"}},
        {"parity on positions",
         [](S &s) {
             s.setCondAndPosizionePD(1, 1);
             // Recovery 1 on an even position prints as DISPARI, the parity opposite to the one
             // asked for.
             s.setCondAndPosizionePDRecupero(1, 1);
             s.setCondAndPosizionePDLivello(1, 1);
             s.setCondAndPosizionePD(4, 2);
         },
         {And, t("POSIZIONI PARI & DISPARI", "NUMERO | RECUPERO | LIVELLO"),
          "POSIZIONE N. 1 | PARI | DISPARI | B", "POSIZIONE N. 4 | DISPARI"}},
        {"parity in force through a recovery alone prints its headings",
         [](S &s) { s.setCondAndPosizionePDRecupero(2, 1); },
         {And, t("POSIZIONI PARI & DISPARI", "NUMERO | RECUPERO | LIVELLO")}},
        {"distances: the four tables, each when it holds something",
         [](S &s) {
             // Index 2 is the mean distance. Index 9 of the next pair is the gap between boxes 9
             // and 10, while 12 lies outside Giocata 10. An upper bound alone puts an exact row in
             // force, printed "DA 0 A 4".
             s.setCondAndDistanzeClassicheRecuperiMin(2, 1);
             s.setCondAndDistanzeClassicheRecuperiMax(2, 3);
             s.setCondAndDistanzeTraPuntiMin(9, 1);
             s.setCondAndDistanzeTraPuntiMax(9, 5);
             s.setCondAndDistanzeTraPuntiMax(12, 5);
             s.setCondAndDistanzeEsatteA(1, 4);
             s.setCondAndDistanzeInterruzioniPunti(0x24);
         },
         {And, t("DISTANZE CLASSICHE", Intervallo), "DISTANZA MEDIA | 0-0 | 1-3 | A",
          t("DISTANZE TRA CASELLE", Intervallo), "CASELLE 9-10 | 1-5", t("DISTANZE ESATTE", Colonne),
          "DISTANZA DA 0 A 4", t("INTERRUZIONI DI DISTANZE", Colonne), "INTERRUZIONI | 2-5"}},
        {"distances: exact rows alone",
         [](S &s) {
             s.setCondAndDistanzeEsatteDa(3, 1);
             s.setCondAndDistanzeEsatteA(3, 3);
             s.setCondAndDistanzeEsattePunti(3, 0x2);
         },
         {And, t("DISTANZE ESATTE", Colonne), "DISTANZA DA 1 A 3 | 1"}},
        {"barycentre: the third OR row with its field",
         [](S &s) {
             s.setCondAndBaricentroPuntiMin(2, 5);
             s.setCondAndBaricentroPuntiMax(2, 9);
             s.setCondAndBaricentroCampo(2, 0x3E);
         },
         {And, t("BARICENTRO", Intervallo), "OR N. 3 - Campo di azione: 1-2-3-4-5 | 5-9"}},
        {"AND filter board",
         [](S &s) {
             // parole sets bits 2 and 6 of the first word for 3 and 7, and bits 1 and 9 of the
             // second for 12 and 20. The last cell of this row starts with a space because its
             // presence mask is empty.
             colonnaAnd(s, 1, {3, 7, 12, 20});
             s.setCondAndFiltroPunti(1, 0x70);
             s.setCondAndFiltroRecuperi(1, 0x88);
             s.setCondAndFiltroLivello(1, 1);
             s.setCondAndFiltroRecuperiCons(1, 0x4);
             s.setCondAndFiltroLivelloCons(1, 25);
             colonnaAnd(s, 2, {1});
         },
         {And, Filtro, "00001 | 3  7  12  20 | 4-5-6 (3-7) B |  (2) Z", "00002 | 1"}},
        {"the Superlink prints with its board switched off",
         [](S &s) {
             colonnaAnd(s, 1, {1});
             // Switch 14 silences the filter board, yet the Superlink does not depend on it.
             s.setCondizioniInterruttoriAND(14, false);
             s.setCondAndSuperlinkMax(12);
         },
         {And, "SUPERLINK COLONNE FILTRO | MINIMO: 0 | MASSIMO: 12"}},
        {"AND recovery levels: a row per level in use, whatever the bounds",
         [](S &s) {
             // PARI and PARI CONSECUTIVI both recover at level B, which makes its INSERITI 2. The
             // minimum given to level 4 prints nothing, as no recovery uses that level.
             s.setCondAndPariRecuperi(0x1);
             s.setCondAndPariLivello(1);
             s.setCondAndPariRecuperiCons(0x1);
             s.setCondAndPariLivelloCons(1);
             s.setCondAndRecuperiMax(1, 2);
             s.setCondAndRecuperiMin(4, 1);
         },
         {And, t("PARI & DISPARI", Colonne), "PARI |  | 0 | B", "PARI CONSECUTIVI |  | 0 | B",
          t("IMPOSTAZIONE RECUPERI AND", Livelli), "LIVELLO B | 2 | 0 | 2"}},
        {"level schemes and their totals",
         [](S &s) {
             // Scheme 3 joins levels 1 and 4 into "B+E"; scheme 5 holds B alone. The one recovery
             // counts in both, so the totals show 2 inserted. Index 0 of the bounds belongs to the
             // TOTALI row, hence its minimum of 1.
             s.setCondAndPariRecuperi(0x1);
             s.setCondAndPariLivello(1);
             s.setCondAndSchemaLink(3, 1, true);
             s.setCondAndSchemaLink(3, 4, true);
             s.setCondAndSchemaLink(5, 1, true);
             s.setCondAndLinkRecMax(3, 2);
             s.setCondAndLinkRecMin(0, 1);
         },
         {And, t("PARI & DISPARI", Colonne), "PARI |  | 0 | B", t("LINK RECUPERI AND", Livelli),
          "LIVELLI B+E | 1 | 0 | 2", "LIVELLI B | 1 | 0 | 0", "TOTALI | 2 | 1 | 0"}},
        {"LINK boards 2 and 7 and the Crosslink, with no AND heading",
         [](S &s) {
             // Board 2 has no recoveries, so it gets no table of levels. Board 7's level is left
             // at 0, which is A, and its bound is given to index 0 accordingly.
             colonnaLink(s, 2, 1, {1, 2});
             s.setCondLinkFiltroPunti(2, 1, 0x1);
             colonnaLink(s, 7, 1, {20});
             s.setCondLinkFiltroRecuperi(7, 1, 0x2);
             s.setCondLinkRecuperiMax(7, 0, 1);
             s.setCondLinkMin(7, 1);
             s.setCondLinkMax(7, 1);
             s.setCondLinkCrosslink(0x6);
         },
         {"QUADRO LINK N. 2", Filtro, "00001 | 1  2 | 0",
          "CONDIZIONI ESATTE DEL LINK N. 2 | INSERITE: 1 | MINIMO: 0 | MASSIMO: 0", "QUADRO LINK N. 7",
          Filtro, "00001 | 20 |  (1) A", t("IMPOSTAZIONE RECUPERI LINK N. 7", Livelli),
          "LIVELLO A | 1 | 0 | 1", "CONDIZIONI ESATTE DEL LINK N. 7 | INSERITE: 1 | MINIMO: 1 | MASSIMO: 1",
          "CROSSLINK (Link esatti) | 1-2"}},
        {"a LINK board with bounds on a level none of its columns uses",
         [](S &s) {
             colonnaLink(s, 1, 1, {4});
             // A bound is enough to print the heading of the levels, but a row needs a column that
             // recovers at that level.
             s.setCondLinkRecuperiMin(1, 3, 1);
         },
         {"QUADRO LINK N. 1", Filtro, "00001 | 4", "IMPOSTAZIONE RECUPERI LINK N. 1 | " + Livelli,
          "CONDIZIONI ESATTE DEL LINK N. 1 | INSERITE: 1 | MINIMO: 0 | MASSIMO: 0",
          "CROSSLINK (Link esatti)"}},
        {"a board switched off still makes the Crosslink print",
         [](S &s) {
             colonnaLink(s, 4, 1, {4});
             s.setCondizioniInterruttoriLINK(4, false);
         },
         {"CROSSLINK (Link esatti)"}},
    };
    for (const Caso &c : casi) {
        // A new system for each case keeps one case's settings out of the next.
        ProspettoProva p;
        c.imposta(p.sistema);
        const QStringList righe = righeDopoIntroduzione(p.costruisci());
        EXPECT_EQ(righe, c.righe) << c.nome << "\n" << righe.join(QLatin1Char('\n')).toStdString();
    }
}
