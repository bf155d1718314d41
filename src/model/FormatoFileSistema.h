/*
 * Walks the values of a system in file order, handing each one to a walker V that either writes or
 * reads it. percorri is the entry point; it goes through the fixed settings itself and calls
 * bloccoTipo, quadroLink and vortice for the optional blocks, which in turn use terna and riga for
 * the recurring groups of records. Nothing is stored here: the flags that decide which blocks
 * exist are held by V. Since the order of the calls is the file layout, moving, adding or dropping
 * one changes the format for writer and reader together.
 */
#pragma once

#include "model/clsSistema.h"

#include <array>
#include <vector>

// The record sequence of a system file (.Cvs), described once for both the writer and the
// reader. A walker V gets each value as a pair of getter and setter of clsSistema plus the
// value's indices: the writer calls the getter and writes the record, the reader reads the
// record and hands it to the setter, so every value passes through the document's own rules
// in file order. The parts whose presence or size depends on the file are asked of V:
//
//   intestazione()                 the three header records
//   conNumerone()                  whether the format version has a Numerone record
//   bloccoFlagAnd(), presenteAnd(k)      the 51-entry flag block and whether entry k is set
//   colonneFiltroAnd()             the AND board's count, then the board positions to go through
//   bloccoFlagLink(), presenteLink(b)    the LINK flag block and whether board b is present
//   colonneFiltroLink(b)           as colonneFiltroAnd, for board b
//   picchetti()                    the 400 weights of the weekly-data snapshot
//   dopoSviluppo()                 after the development flag, the last stored setting
//
// Values whose range the program relies on (levels, positions, modes, table indices) are
// walked with their range so that the reader can refuse a file that breaks it.
namespace formato_sistema {

inline constexpr int32_t Gioco = 20;
inline constexpr int32_t Versione = 2;
inline constexpr int32_t Revisione = 1;
// The entries run from 0 to 50, so VoceMercante is the last one; a further entry would need a
// larger count, which changes the size of the block in the file.
inline constexpr int VociFlagAnd = 51;
// Entries 49 and 50 are not AND kinds with a case in bloccoTipo: they tell whether the two pairs
// of records at the very end of the walk are present.
inline constexpr int VoceUmore = 49;
inline constexpr int VoceMercante = 50;
// The AND kinds whose blocks follow the flag block, in file order; 16 and 17 come later.
inline constexpr std::array<int, 16> TipiInOrdine{1, 2, 18, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

using S = clsSistema;

// A mask triple: accepted mask, recovery mask, level.
template <class V, class... I>
void terna(V &v, auto gp, auto sp, auto gr, auto sr, auto gl, auto sl, I... i)
{
    // The trailing indices go unchanged to the three calls, so one template serves values with no
    // index, one or two. With d = 2 from kind 6 it walks the accepted mask, the recovery mask and
    // the level of entry 2, in that order.
    v.lungo(gp, sp, i...);
    v.lungo(gr, sr, i...);
    v.livello(gl, sl, i...);
}

// A range row: accepted range, range accepted as a miss, level.
template <class V, class... I>
void riga(V &v, auto gpm, auto spm, auto gpM, auto spM, auto grm, auto srm, auto grM, auto srM, auto gl,
          auto sl, I... i)
{
    // Five records, the minimum before the maximum in both ranges. The getters and setters are
    // passed as separate arguments, so swapping two pairs of the same type still compiles but
    // exchanges their places in the file.
    v.lungo(gpm, spm, i...);
    v.lungo(gpM, spM, i...);
    v.lungo(grm, srm, i...);
    v.lungo(grM, srM, i...);
    v.livello(gl, sl, i...);
}

// Walks the records of one AND kind. The caller asks for the kind's flag first, because an absent
// kind leaves no records and no gap in the file. A kind without a case walks nothing; 16 and 17
// are handled directly by percorri, since their records come after the weights.
template <class V>
void bloccoTipo(V &v, int tipo)
{
    switch (tipo) {
    case 1:
        // Four triples, 12 records: the Pari pair before the Dispari pair, and in each the plain
        // triple before its Cons twin.
        terna(v, &S::CondAndPariPunti, &S::setCondAndPariPunti, &S::CondAndPariRecuperi,
              &S::setCondAndPariRecuperi, &S::CondAndPariLivello, &S::setCondAndPariLivello);
        terna(v, &S::CondAndPariPuntiCons, &S::setCondAndPariPuntiCons, &S::CondAndPariRecuperiCons,
              &S::setCondAndPariRecuperiCons, &S::CondAndPariLivelloCons, &S::setCondAndPariLivelloCons);
        terna(v, &S::CondAndDispariPunti, &S::setCondAndDispariPunti, &S::CondAndDispariRecuperi,
              &S::setCondAndDispariRecuperi, &S::CondAndDispariLivello, &S::setCondAndDispariLivello);
        terna(v, &S::CondAndDispariPuntiCons, &S::setCondAndDispariPuntiCons, &S::CondAndDispariRecuperiCons,
              &S::setCondAndDispariRecuperiCons, &S::CondAndDispariLivelloCons,
              &S::setCondAndDispariLivelloCons);
        break;
    case 2:
        terna(v, &S::CondAndIMetaPunti, &S::setCondAndIMetaPunti, &S::CondAndIMetaRecuperi,
              &S::setCondAndIMetaRecuperi, &S::CondAndIMetaLivello, &S::setCondAndIMetaLivello);
        terna(v, &S::CondAndIIMetaPunti, &S::setCondAndIIMetaPunti, &S::CondAndIIMetaRecuperi,
              &S::setCondAndIIMetaRecuperi, &S::CondAndIIMetaLivello, &S::setCondAndIIMetaLivello);
        break;
    // The place of 18 between 2 and 3 in the file comes from TipiInOrdine, not from the position
    // of this case in the switch.
    case 18:
        terna(v, &S::CondAndFiltroArchivioPunti, &S::setCondAndFiltroArchivioPunti,
              &S::CondAndFiltroArchivioRecuperi, &S::setCondAndFiltroArchivioRecuperi,
              &S::CondAndFiltroArchivioLivello, &S::setCondAndFiltroArchivioLivello);
        break;
    case 3:
        terna(v, &S::CondAndConsecutivitaPunti, &S::setCondAndConsecutivitaPunti,
              &S::CondAndConsecutivitaRecuperi, &S::setCondAndConsecutivitaRecuperi,
              &S::CondAndConsecutivitaLivello, &S::setCondAndConsecutivitaLivello);
        break;
    case 4:
        terna(v, &S::CondAndInterruzioniPunti, &S::setCondAndInterruzioniPunti,
              &S::CondAndInterruzioniRecuperi, &S::setCondAndInterruzioniRecuperi,
              &S::CondAndInterruzioniLivello, &S::setCondAndInterruzioniLivello);
        break;
    case 5:
        // Three triples one after the other, 9 records under a single flag: they are present or
        // absent together.
        terna(v, &S::CondAndParalleliPunti, &S::setCondAndParalleliPunti, &S::CondAndParalleliRecuperi,
              &S::setCondAndParalleliRecuperi, &S::CondAndParalleliLivello, &S::setCondAndParalleliLivello);
        terna(v, &S::CondAndSimmetriePunti, &S::setCondAndSimmetriePunti, &S::CondAndSimmetrieRecuperi,
              &S::setCondAndSimmetrieRecuperi, &S::CondAndSimmetrieLivello, &S::setCondAndSimmetrieLivello);
        terna(v, &S::CondAndParSimPunti, &S::setCondAndParSimPunti, &S::CondAndParSimRecuperi,
              &S::setCondAndParSimRecuperi, &S::CondAndParSimLivello, &S::setCondAndParSimLivello);
        break;
    case 6:
        // The index is d itself, from 2 to 10, which makes 9 triples or 27 records. Entries 0 and
        // 1 have no record, so a read does not touch them.
        for (int d = 2; d <= 10; ++d)
            terna(v, &S::CondAndRestiPunti, &S::setCondAndRestiPunti, &S::CondAndRestiRecuperi,
                  &S::setCondAndRestiRecuperi, &S::CondAndRestiLivello, &S::setCondAndRestiLivello, d);
        break;
    case 7:
        // Ten rows counted from 0, 50 records in all.
        for (int r = 0; r <= 9; ++r)
            riga(v, &S::CondAndSommaNumeriPuntiMin, &S::setCondAndSommaNumeriPuntiMin,
                 &S::CondAndSommaNumeriPuntiMax, &S::setCondAndSommaNumeriPuntiMax,
                 &S::CondAndSommaNumeriRecuperiMin, &S::setCondAndSommaNumeriRecuperiMin,
                 &S::CondAndSommaNumeriRecuperiMax, &S::setCondAndSommaNumeriRecuperiMax,
                 &S::CondAndSommaNumeriLivello, &S::setCondAndSommaNumeriLivello, r);
        break;
    case 8:
        // p is the outer index: the ten rows of p = 1 come first, then those of p = 2. That is 20
        // x 10 rows of 5 records, 1000 in all, the largest block of fixed size among the kinds
        // here.
        for (int p = 1; p <= 20; ++p) {
            for (int r = 0; r <= 9; ++r)
                riga(v, &S::CondAndSommaPercentualiPuntiMin, &S::setCondAndSommaPercentualiPuntiMin,
                     &S::CondAndSommaPercentualiPuntiMax, &S::setCondAndSommaPercentualiPuntiMax,
                     &S::CondAndSommaPercentualiRecuperiMin, &S::setCondAndSommaPercentualiRecuperiMin,
                     &S::CondAndSommaPercentualiRecuperiMax, &S::setCondAndSommaPercentualiRecuperiMax,
                     &S::CondAndSommaPercentualiLivello, &S::setCondAndSommaPercentualiLivello, p, r);
        }
        break;
    case 9:
        // Fourteen rows counted from 1, 70 records; there is no record for position 0.
        for (int pos = 1; pos <= 14; ++pos)
            riga(v, &S::CondAndPresenzeSuPuntiMin, &S::setCondAndPresenzeSuPuntiMin,
                 &S::CondAndPresenzeSuPuntiMax, &S::setCondAndPresenzeSuPuntiMax,
                 &S::CondAndPresenzeSuRecuperiMin, &S::setCondAndPresenzeSuRecuperiMin,
                 &S::CondAndPresenzeSuRecuperiMax, &S::setCondAndPresenzeSuRecuperiMax,
                 &S::CondAndPresenzeSuLivello, &S::setCondAndPresenzeSuLivello, pos);
        break;
    case 10:
        for (int pos = 1; pos <= 14; ++pos) {
            // Not a terna, because the first value is a choice from 0 to 2 that the reader must be
            // able to refuse, while terna walks its first value without a range. The three records
            // of a position stay together, 42 in all.
            v.lungoIn(0, 2, &S::CondAndPosizionePD, &S::setCondAndPosizionePD, pos);
            v.lungo(&S::CondAndPosizionePDRecupero, &S::setCondAndPosizionePDRecupero, pos);
            v.livello(&S::CondAndPosizionePDLivello, &S::setCondAndPosizionePDLivello, pos);
        }
        break;
    case 11:
        // Fourteen triples with the index starting from 1, 42 records.
        for (int l = 1; l <= 14; ++l)
            terna(v, &S::CondAndSequelePunti, &S::setCondAndSequelePunti, &S::CondAndSequeleRecuperi,
                  &S::setCondAndSequeleRecuperi, &S::CondAndSequeleLivello, &S::setCondAndSequeleLivello, l);
        break;
    case 12:
        // Kind 12 is four groups under one flag: 5 rows (25 records), 13 rows (65), 20 entries of
        // a pair of bounds and a triple (100) and a final triple (3), 193 records in all.
        for (int r = 1; r <= 5; ++r)
            riga(v, &S::CondAndDistanzeClassichePuntiMin, &S::setCondAndDistanzeClassichePuntiMin,
                 &S::CondAndDistanzeClassichePuntiMax, &S::setCondAndDistanzeClassichePuntiMax,
                 &S::CondAndDistanzeClassicheRecuperiMin, &S::setCondAndDistanzeClassicheRecuperiMin,
                 &S::CondAndDistanzeClassicheRecuperiMax, &S::setCondAndDistanzeClassicheRecuperiMax,
                 &S::CondAndDistanzeClassicheLivello, &S::setCondAndDistanzeClassicheLivello, r);
        for (int pos = 1; pos <= 13; ++pos)
            riga(v, &S::CondAndDistanzeTraPuntiMin, &S::setCondAndDistanzeTraPuntiMin,
                 &S::CondAndDistanzeTraPuntiMax, &S::setCondAndDistanzeTraPuntiMax,
                 &S::CondAndDistanzeTraRecuperiMin, &S::setCondAndDistanzeTraRecuperiMin,
                 &S::CondAndDistanzeTraRecuperiMax, &S::setCondAndDistanzeTraRecuperiMax,
                 &S::CondAndDistanzeTraLivello, &S::setCondAndDistanzeTraLivello, pos);
        for (int r = 1; r <= 20; ++r) {
            // The two bounds come before the triple of the same r, so each entry is complete
            // before the next one starts.
            v.lungo(&S::CondAndDistanzeEsatteDa, &S::setCondAndDistanzeEsatteDa, r);
            v.lungo(&S::CondAndDistanzeEsatteA, &S::setCondAndDistanzeEsatteA, r);
            terna(v, &S::CondAndDistanzeEsattePunti, &S::setCondAndDistanzeEsattePunti,
                  &S::CondAndDistanzeEsatteRecuperi, &S::setCondAndDistanzeEsatteRecuperi,
                  &S::CondAndDistanzeEsatteLivello, &S::setCondAndDistanzeEsatteLivello, r);
        }
        terna(v, &S::CondAndDistanzeInterruzioniPunti, &S::setCondAndDistanzeInterruzioniPunti,
              &S::CondAndDistanzeInterruzioniRecuperi, &S::setCondAndDistanzeInterruzioniRecuperi,
              &S::CondAndDistanzeInterruzioniLivello, &S::setCondAndDistanzeInterruzioniLivello);
        break;
    case 13:
        for (int r = 0; r <= 4; ++r) {
            // The Campo value follows its row and shares its index, so each r takes 6 records and
            // the block 30. Walking the five rows first and the five values afterwards would be a
            // different layout.
            riga(v, &S::CondAndBaricentroPuntiMin, &S::setCondAndBaricentroPuntiMin,
                 &S::CondAndBaricentroPuntiMax, &S::setCondAndBaricentroPuntiMax,
                 &S::CondAndBaricentroRecuperiMin, &S::setCondAndBaricentroRecuperiMin,
                 &S::CondAndBaricentroRecuperiMax, &S::setCondAndBaricentroRecuperiMax,
                 &S::CondAndBaricentroLivello, &S::setCondAndBaricentroLivello, r);
            v.lungo(&S::CondAndBaricentroCampo, &S::setCondAndBaricentroCampo, r);
        }
        break;
    case 14:
        // The range-based for calls colonneFiltroAnd() once, before the first column, so the count
        // is dealt with ahead of the columns it governs. Each column then takes 8 records: two
        // words and two triples. A board with 3 columns has 24 records after its count.
        for (int c : v.colonneFiltroAnd()) {
            v.parola(&S::CondAndFiltro, &S::setCondAndFiltro, c, 1);
            v.parola(&S::CondAndFiltro, &S::setCondAndFiltro, c, 2);
            terna(v, &S::CondAndFiltroPunti, &S::setCondAndFiltroPunti, &S::CondAndFiltroRecuperi,
                  &S::setCondAndFiltroRecuperi, &S::CondAndFiltroLivello, &S::setCondAndFiltroLivello, c);
            terna(v, &S::CondAndFiltroPuntiCons, &S::setCondAndFiltroPuntiCons, &S::CondAndFiltroRecuperiCons,
                  &S::setCondAndFiltroRecuperiCons, &S::CondAndFiltroLivelloCons,
                  &S::setCondAndFiltroLivelloCons, c);
        }
        break;
    case 15:
        // Only two bounds: this kind has no recovery range and no level.
        v.lungo(&S::CondAndSuperlinkMin, &S::setCondAndSuperlinkMin);
        v.lungo(&S::CondAndSuperlinkMax, &S::setCondAndSuperlinkMax);
        break;
    default: break;
    }
}

// Kind 16 has a function of its own because its records come after the weights, away from the
// kinds of TipiInOrdine. It is two halves of 9 records, D and then I, each with three ranged
// values and two triples.
template <class V>
void vortice(V &v)
{
    v.lungoIn(0, 3, &S::CondAndVorticeDSegni, &S::setCondAndVorticeDSegni);
    // Both ends of the field are held to 0..15 separately; the walk does not compare the minimum
    // with the maximum.
    v.lungoIn(0, 15, &S::CondAndVorticeDCampoMin, &S::setCondAndVorticeDCampoMin);
    v.lungoIn(0, 15, &S::CondAndVorticeDCampoMax, &S::setCondAndVorticeDCampoMax);
    terna(v, &S::CondAndVorticeDPunti, &S::setCondAndVorticeDPunti, &S::CondAndVorticeDRecuperi,
          &S::setCondAndVorticeDRecuperi, &S::CondAndVorticeDLivello, &S::setCondAndVorticeDLivello);
    terna(v, &S::CondAndVorticeDBracciPunti, &S::setCondAndVorticeDBracciPunti,
          &S::CondAndVorticeDBracciRecuperi, &S::setCondAndVorticeDBracciRecuperi,
          &S::CondAndVorticeDBracciLivello, &S::setCondAndVorticeDBracciLivello);
    v.lungoIn(0, 3, &S::CondAndVorticeISegni, &S::setCondAndVorticeISegni);
    v.lungoIn(0, 15, &S::CondAndVorticeICampoMin, &S::setCondAndVorticeICampoMin);
    v.lungoIn(0, 15, &S::CondAndVorticeICampoMax, &S::setCondAndVorticeICampoMax);
    terna(v, &S::CondAndVorticeIPunti, &S::setCondAndVorticeIPunti, &S::CondAndVorticeIRecuperi,
          &S::setCondAndVorticeIRecuperi, &S::CondAndVorticeILivello, &S::setCondAndVorticeILivello);
    terna(v, &S::CondAndVorticeIBracciPunti, &S::setCondAndVorticeIBracciPunti,
          &S::CondAndVorticeIBracciRecuperi, &S::setCondAndVorticeIBracciRecuperi,
          &S::CondAndVorticeIBracciLivello, &S::setCondAndVorticeIBracciLivello);
}

// Walks one LINK board. The board index b is the first index of each value, followed by the column
// or the level where there is one.
template <class V>
void quadroLink(V &v, int b)
{
    // As on the AND board, the count comes first and a column takes 8 records. If the walker gives
    // no columns this loop does nothing, but the records below are still walked, so a board that
    // is present has at least its recovery ranges and its two limits.
    for (int c : v.colonneFiltroLink(b)) {
        v.parola(&S::CondLinkFiltro, &S::setCondLinkFiltro, b, c, 1);
        v.parola(&S::CondLinkFiltro, &S::setCondLinkFiltro, b, c, 2);
        terna(v, &S::CondLinkFiltroPunti, &S::setCondLinkFiltroPunti, &S::CondLinkFiltroRecuperi,
              &S::setCondLinkFiltroRecuperi, &S::CondLinkFiltroLivello, &S::setCondLinkFiltroLivello, b, c);
        terna(v, &S::CondLinkFiltroPuntiCons, &S::setCondLinkFiltroPuntiCons, &S::CondLinkFiltroRecuperiCons,
              &S::setCondLinkFiltroRecuperiCons, &S::CondLinkFiltroLivelloCons,
              &S::setCondLinkFiltroLivelloCons, b, c);
    }
    // The bound is inclusive: level 0 has its pair too, so there are LivelloMassimo + 1 pairs.
    // Changing that constant changes the length of the file here and in the level loops of
    // percorri.
    for (int l = 0; l <= S::LivelloMassimo; ++l) {
        v.lungo(&S::CondLinkRecuperiMin, &S::setCondLinkRecuperiMin, b, l);
        v.lungo(&S::CondLinkRecuperiMax, &S::setCondLinkRecuperiMax, b, l);
    }
    v.lungo(&S::CondLinkMin, &S::setCondLinkMin, b);
    v.lungo(&S::CondLinkMax, &S::setCondLinkMax, b);
}

// Walks the whole file from the header to the last optional record. The questions put to V rely on
// what came before: conNumerone() on the header, presenteAnd() on the AND flag block and
// presenteLink() on the LINK one, so these must be walked ahead of the questions.
template <class V>
void percorri(V &v)
{
    v.intestazione();
    for (int n = 1; n <= 20; ++n)
        v.interoIn(0, 2, &S::Pronostico, &S::setPronostico, n);
    // When the version has no such record the setter is not called, and the document keeps the
    // value it had before the walk.
    if (v.conNumerone())
        v.interoIn(0, 20, &S::Numerone, &S::setNumerone);
    v.interoIn(10, 14, &S::Giocata, &S::setGiocata);
    v.lungo(&S::GiocataImporto, &S::setGiocataImporto);
    v.lungoIn(0, 7, &S::GiocataVolte, &S::setGiocataVolte);
    v.lungo(&S::Quote, &S::setQuote);
    // The upper bound is the document's own constant, so raising it there also widens what is
    // accepted from a file.
    v.lungoIn(0, S::GeneratoreColonneMassimo, &S::GeneratoreColonne, &S::setGeneratoreColonne);
    v.interoIn(0, 20, &S::GeneratoreScarto, &S::setGeneratoreScarto);
    v.interoIn(0, 20, &S::GeneratorePicchetto, &S::setGeneratorePicchetto);
    v.booleano(&S::GeneratoreRandomize, &S::setGeneratoreRandomize);
    v.stringa(&S::FiltroDaDisco, &S::setFiltroDaDisco);

    v.lungoIn(0, 2, &S::CfgTipoSviluppo, &S::setCfgTipoSviluppo);
    v.booleano(&S::CfgCalcoloVinciteGarantite, &S::setCfgCalcoloVinciteGarantite);
    v.booleano(&S::CfgRicercaPrimato, &S::setCfgRicercaPrimato);
    v.interoIn(0, 100, &S::CfgPercentualeGarantita, &S::setCfgPercentualeGarantita);
    v.lungo(&S::CfgTentativoPrimato, &S::setCfgTentativoPrimato);
    v.interoIn(0, 10, &S::CfgGaranzia, &S::setCfgGaranzia);
    v.interoIn(0, 14, &S::CfgGaranziaSu, &S::setCfgGaranziaSu);
    v.intero(&S::CfgVinciteGarantite, &S::setCfgVinciteGarantite);
    v.interoIn(0, 20, &S::CfgScartoTraColonne, &S::setCfgScartoTraColonne);
    v.booleano(&S::CfgOttimizzazione, &S::setCfgOttimizzazione);
    // This mode starts from 1, unlike the ranges around it: a stored 0 is out of range.
    v.interoIn(1, 4, &S::CfgModalitaRiduzione, &S::setCfgModalitaRiduzione);
    v.interoIn(0, 10, &S::CfgVelocitaRiduzione, &S::setCfgVelocitaRiduzione);
    v.booleano(&S::CfgSuperRidotto, &S::setCfgSuperRidotto);

    // The sign comes before its two pictures, and long before the mood and the lucky image, which
    // are at the end of the file.
    v.lungoIn(0, 12, &S::Zodiaco, &S::setZodiaco);
    v.lungoIn(0, 8, &S::ZodiacoImmagineLeft, &S::setZodiacoImmagineLeft);
    v.lungoIn(0, 8, &S::ZodiacoImmagineRight, &S::setZodiacoImmagineRight);
    v.booleano(&S::VinciteGarantiteFlag, &S::setVinciteGarantiteFlag);
    // A full table of 11 x 101 = 1111 values, walked whatever VinciteGarantiteFlag says. vincite
    // runs fastest, so the value for punti 1 and vincite 0 is the 102nd.
    for (int punti = 0; punti <= 10; ++punti) {
        for (int vincite = 0; vincite <= 100; ++vincite)
            v.singolo(&S::VinciteGarantite, &S::setVinciteGarantite, punti, vincite);
    }
    v.stringa(&S::Commento, &S::setCommento);

    // The switches are walked for every index up to the maximum included, whether or not the
    // matching kind has a block; presence is told by the flag block that follows.
    for (int i = 0; i <= S::InterruttoreAndMassimo; ++i)
        v.booleano(&S::CondizioniInterruttoriAND, &S::setCondizioniInterruttoriAND, i);
    // Must precede the loop below, and its answers have to last to the end of the walk: they are
    // asked for again for 16, 17 and the two last entries.
    v.bloccoFlagAnd();
    for (int tipo : TipiInOrdine) {
        if (v.presenteAnd(tipo))
            bloccoTipo(v, tipo);
    }

    for (int l = 0; l <= S::LivelloMassimo; ++l) {
        v.lungo(&S::CondAndRecuperiMin, &S::setCondAndRecuperiMin, l);
        v.lungo(&S::CondAndRecuperiMax, &S::setCondAndRecuperiMax, l);
    }
    // The schemes count from 1 here but from 0 in the next loop: the switches are NumeroSchemiLink
    // x (LivelloMassimo + 1), the recovery ranges NumeroSchemiLink + 1 pairs. Making the two loops
    // alike would shift the records that follow.
    for (int n = 1; n <= S::NumeroSchemiLink; ++n) {
        for (int l = 0; l <= S::LivelloMassimo; ++l)
            v.booleano(&S::CondAndSchemaLink, &S::setCondAndSchemaLink, n, l);
    }
    for (int n = 0; n <= S::NumeroSchemiLink; ++n) {
        v.lungo(&S::CondAndLinkRecMin, &S::setCondAndLinkRecMin, n);
        v.lungo(&S::CondAndLinkRecMax, &S::setCondAndLinkRecMax, n);
    }
    // One switch more than there are boards: index 0 is walked here, while the boards below start
    // from 1.
    for (int i = 0; i <= S::NumeroQuadriLink; ++i)
        v.booleano(&S::CondizioniInterruttoriLINK, &S::setCondizioniInterruttoriLINK, i);
    v.bloccoFlagLink();
    // An absent board leaves no records, so the next one present follows at once.
    for (int b = 1; b <= S::NumeroQuadriLink; ++b) {
        if (v.presenteLink(b))
            quadroLink(v, b);
    }
    v.lungo(&S::CondLinkCrosslink, &S::setCondLinkCrosslink);
    v.picchetti();

    // The flags of 16 and 17 were walked with the others, but their records come only here, after
    // the LINK boards and the weights. Adding them to TipiInOrdine would move them ahead of the
    // levels' recovery ranges.
    if (v.presenteAnd(16))
        vortice(v);
    if (v.presenteAnd(17))
        terna(v, &S::CondAndSommaCifraPunti, &S::setCondAndSommaCifraPunti, &S::CondAndSommaCifraRecuperi,
              &S::setCondAndSommaCifraRecuperi, &S::CondAndSommaCifraLivello,
              &S::setCondAndSommaCifraLivello);

    v.doppio(&S::PrevisioneColonneIntegrali, &S::setPrevisioneColonneIntegrali);
    v.doppio(&S::PrevisioneColonneCondizionate, &S::setPrevisioneColonneCondizionate);
    // The flag follows the two forecasts, so on reading it is applied after their setters have
    // run. ModificatoSviluppo likewise follows its five counts.
    v.booleano(&S::ModificatoPrevisioni, &S::setModificatoPrevisioni);
    v.doppio(&S::ProspettoColonneIntegrali, &S::setProspettoColonneIntegrali);
    v.doppio(&S::ProspettoColonneCondizionate, &S::setProspettoColonneCondizionate);
    v.doppio(&S::ProspettoColonneRidotte, &S::setProspettoColonneRidotte);
    v.doppio(&S::ProspettoColonneNonAccorpate, &S::setProspettoColonneNonAccorpate);
    v.doppio(&S::ProspettoColonneAccorpate, &S::setProspettoColonneAccorpate);
    v.booleano(&S::ModificatoSviluppo, &S::setModificatoSviluppo);
    // Called before the two optional pairs, so what the walker does at this point comes ahead of
    // the mood and the lucky image.
    v.dopoSviluppo();

    // On reading, a mood above 0 arrives after the sign and so replaces it, under the rule that
    // storing one association clears the others; a lucky image above 0 would in turn replace the
    // mood. The value is held to its range, the picture is walked without one.
    if (v.presenteAnd(VoceUmore)) {
        v.lungoIn(0, 9, &S::Umore, &S::setUmore);
        v.lungo(&S::UmoreImmagine, &S::setUmoreImmagine);
    }
    if (v.presenteAnd(VoceMercante)) {
        v.lungoIn(0, 40, &S::Mercante, &S::setMercante);
        v.lungo(&S::MercanteImmagine, &S::setMercanteImmagine);
    }
}

} // namespace formato_sistema
