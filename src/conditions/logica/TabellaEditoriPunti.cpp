/*
 * Describes the score-selector editors as data: each panel pairs names and captions with a range
 * and the clsSistema getters and setters it edits. The eight single editors are built once, on
 * their first call, and returned by reference, so the pointers from tutti stay valid while the
 * program runs. sequele and vortice return a fresh list at each call. A panel's top is a function
 * of Giocata, so one description serves whatever Giocata is in force.
 */
#include "conditions/logica/TabellaEditoriPunti.h"

#include "model/clsSistema.h"

namespace editori_punti {

namespace {

using S = clsSistema;
using Disposizione = EditorePunti::Disposizione;

const auto finoAGiocata = [](int g) { return g; };
// Makes a top that ignores Giocata: fisso(9) returns a function giving 9 for every argument.
// massimo is captured by value because that function is called after fisso has returned.
const auto fisso = [](int massimo) { return [massimo](int) { return massimo; }; };

// Builds one panel from literals. Only the caption is read as UTF-8, so the object names and the
// label should stay plain ASCII. The range starts at 0 unless minimo is given as the last
// argument.
SelettoreEditore pannello(const char *cornice, const char *didascalia, const char *selettore,
                          const char *etichetta, std::function<int(int)> massimo, AccessoPunti accesso,
                          int minimo = 0)
{
    return {QString::fromLatin1(cornice),
            QString::fromUtf8(didascalia),
            QString::fromLatin1(selettore),
            QString::fromLatin1(etichetta),
            minimo,
            std::move(massimo),
            std::move(accesso)};
}

} // namespace

// Even and odd numbers each get a plain panel and a consecutive one, the latter on the Cons
// accessors. The accessors go in a fixed order: the Punti, Recuperi and Livello getters, then the
// setters in the same order. Two swapped members of the same signature would still compile and
// edit the wrong setting.
const EditorePunti &pariDispari()
{
    static const EditorePunti e{
        1,
        QStringLiteral("Pari & Dispari"),
        true,
        Disposizione::Pila,
        0,
        {pannello("fraPari", "Numeri PARI:", "MkzPuntiPari", "P:", finoAGiocata,
                  {&S::CondAndPariPunti, &S::CondAndPariRecuperi, &S::CondAndPariLivello,
                   &S::setCondAndPariPunti, &S::setCondAndPariRecuperi, &S::setCondAndPariLivello}),
         pannello("fraPariCons", "Numeri PARI consecutivi:", "MkzPuntiPariCons", "C:", finoAGiocata,
                  {&S::CondAndPariPuntiCons, &S::CondAndPariRecuperiCons, &S::CondAndPariLivelloCons,
                   &S::setCondAndPariPuntiCons, &S::setCondAndPariRecuperiCons,
                   &S::setCondAndPariLivelloCons}),
         pannello("fraDispari", "Numeri DISPARI:", "MkzPuntiDispari", "P:", finoAGiocata,
                  {&S::CondAndDispariPunti, &S::CondAndDispariRecuperi, &S::CondAndDispariLivello,
                   &S::setCondAndDispariPunti, &S::setCondAndDispariRecuperi, &S::setCondAndDispariLivello}),
         pannello("fraDispariCons", "Numeri DISPARI consecutivi:", "MkzPuntiDispariCons", "C:", finoAGiocata,
                  {&S::CondAndDispariPuntiCons, &S::CondAndDispariRecuperiCons, &S::CondAndDispariLivelloCons,
                   &S::setCondAndDispariPuntiCons, &S::setCondAndDispariRecuperiCons,
                   &S::setCondAndDispariLivelloCons})}};
    return e;
}

// The selector name MkzPuntiI is also used by interruzioni: object names repeat across editors, so
// a lookup by name must stay within one editor.
const EditorePunti &ieIIMeta()
{
    static const EditorePunti e{
        2,
        QStringLiteral("I & II Metà"),
        true,
        Disposizione::Pila,
        0,
        {pannello("fraI", "Numeri I Meta' :", "MkzPuntiI", "P:", finoAGiocata,
                  {&S::CondAndIMetaPunti, &S::CondAndIMetaRecuperi, &S::CondAndIMetaLivello,
                   &S::setCondAndIMetaPunti, &S::setCondAndIMetaRecuperi, &S::setCondAndIMetaLivello}),
         pannello("fraII", "Numeri II Meta' :", "MkzPuntiII", "P:", finoAGiocata,
                  {&S::CondAndIIMetaPunti, &S::CondAndIIMetaRecuperi, &S::CondAndIIMetaLivello,
                   &S::setCondAndIIMetaPunti, &S::setCondAndIIMetaRecuperi, &S::setCondAndIIMetaLivello})}};
    return e;
}

// With a single panel, pannelloMisura can only be 0: it is an index into pannelli and must be kept
// in step with their order.
const EditorePunti &consecutivita()
{
    static const EditorePunti e{
        3,
        QStringLiteral("Consecutività"),
        true,
        Disposizione::Pila,
        0,
        {pannello("fraC", "Numeri consecutivi:", "MkzPuntiC", "P:", finoAGiocata,
                  {&S::CondAndConsecutivitaPunti, &S::CondAndConsecutivitaRecuperi,
                   &S::CondAndConsecutivitaLivello, &S::setCondAndConsecutivitaPunti,
                   &S::setCondAndConsecutivitaRecuperi, &S::setCondAndConsecutivitaLivello})}};
    return e;
}

// The top is one below Giocata: 10 gives values 0 to 9.
const EditorePunti &interruzioni()
{
    static const EditorePunti e{
        4,
        QStringLiteral("Interruzioni"),
        true,
        Disposizione::Pila,
        0,
        {pannello("fraI", "Interruzioni:", "MkzPuntiI", "P:", [](int g) { return g - 1; },
                  {&S::CondAndInterruzioniPunti, &S::CondAndInterruzioniRecuperi,
                   &S::CondAndInterruzioniLivello, &S::setCondAndInterruzioniPunti,
                   &S::setCondAndInterruzioniRecuperi, &S::setCondAndInterruzioniLivello})}};
    return e;
}

const EditorePunti &parSim()
{
    // Integer division drops the odd number: Giocata 13 gives 6, and the combined panel then
    // reaches 2 * 6 = 12, not 13.
    const auto coppie = [](int g) { return g / 2; };
    // The measuring panel is index 2, the combined one, because its top is twice that of the other
    // two: 10 against 5 for Giocata 10.
    static const EditorePunti e{
        5,
        QStringLiteral("Paralleli & Simmetrie"),
        true,
        Disposizione::Pila,
        2,
        {pannello("fraPar", "Numeri PARALLELI:", "MkzPuntiPar", "P:", coppie,
                  {&S::CondAndParalleliPunti, &S::CondAndParalleliRecuperi, &S::CondAndParalleliLivello,
                   &S::setCondAndParalleliPunti, &S::setCondAndParalleliRecuperi,
                   &S::setCondAndParalleliLivello}),
         pannello("fraSim", "Numeri SIMMETRICI:", "MkzPuntiSim", "P:", coppie,
                  {&S::CondAndSimmetriePunti, &S::CondAndSimmetrieRecuperi, &S::CondAndSimmetrieLivello,
                   &S::setCondAndSimmetriePunti, &S::setCondAndSimmetrieRecuperi,
                   &S::setCondAndSimmetrieLivello}),
         pannello("fraParSim", "PARALLELI + SIMMETRIE", "MkzPuntiParSim",
                  "P:", [coppie](int g) { return 2 * coppie(g); },
                  {&S::CondAndParSimPunti, &S::CondAndParSimRecuperi, &S::CondAndParSimLivello,
                   &S::setCondAndParSimPunti, &S::setCondAndParSimRecuperi, &S::setCondAndParSimLivello})}};
    return e;
}

const EditorePunti &resti()
{
    // The panels come from a loop, so a lambda run once builds the whole description before the
    // static is set.
    static const EditorePunti e = [] {
        // adatta is false because the tops depend on the divisor alone, never on Giocata.
        EditorePunti r{6, QStringLiteral("Resti"), false, Disposizione::DueColonne, 0, {}};
        for (int divisore = 2; divisore <= 10; ++divisore) {
            // Names count from 0 and divisors from 2: divisor 7 gives fraResti5 and
            // MkzPuntiResti5, with values 0 to 6 since a remainder is below its divisor.
            // AccessoPunti takes the divisor itself, not i.
            const int i = divisore - 2;
            r.pannelli.push_back(
                {QStringLiteral("fraResti%1").arg(i), QStringLiteral("Resto %1").arg(divisore),
                 QStringLiteral("MkzPuntiResti%1").arg(i), QStringLiteral("P:"), 0, fisso(divisore - 1),
                 AccessoPunti(&S::CondAndRestiPunti, &S::CondAndRestiRecuperi, &S::CondAndRestiLivello,
                              &S::setCondAndRestiPunti, &S::setCondAndRestiRecuperi,
                              &S::setCondAndRestiLivello, divisore)});
        }
        return r;
    }();
    return e;
}

// The only one of the eight whose range does not start at 0: the trailing 1 is pannello's minimo,
// so the values run from 1 to 9.
const EditorePunti &sommaCifra()
{
    static const EditorePunti e{17,
                                QStringLiteral("Somma numeri in cifra 1"),
                                false,
                                Disposizione::Pila,
                                0,
                                {pannello("fraC", "Cifre della somma numeri:", "MkzPuntiC", "P:", fisso(9),
                                          {&S::CondAndSommaCifraPunti, &S::CondAndSommaCifraRecuperi,
                                           &S::CondAndSommaCifraLivello, &S::setCondAndSommaCifraPunti,
                                           &S::setCondAndSommaCifraRecuperi, &S::setCondAndSommaCifraLivello},
                                          1)}};
    return e;
}

// The top is 10 whatever Giocata is.
const EditorePunti &filtroArchivio()
{
    static const EditorePunti e{
        18,
        QStringLiteral("Filtro Archivio"),
        true,
        Disposizione::Pila,
        0,
        {pannello("fraPunteggi", "Punti ammessi su colonne in archivio:", "MkzPunti", "P:", fisso(10),
                  {&S::CondAndFiltroArchivioPunti, &S::CondAndFiltroArchivioRecuperi,
                   &S::CondAndFiltroArchivioLivello, &S::setCondAndFiltroArchivioPunti,
                   &S::setCondAndFiltroArchivioRecuperi, &S::setCondAndFiltroArchivioLivello})}};
    return e;
}

// The order is not that of tipo: 18 comes first and 17 last, so a place in this list must not be
// taken for a tipo. The call also builds the descriptions not yet asked for.
std::vector<const EditorePunti *> tutti()
{
    return {&filtroArchivio(), &pariDispari(), &ieIIMeta(), &consecutivita(),
            &interruzioni(),   &parSim(),      &resti(),    &sommaCifra()};
}

std::vector<SelettoreEditore> sequele()
{
    std::vector<SelettoreEditore> s;
    // The top is how many whole runs fit: Giocata 10 and length 3 give 3, while a length above
    // Giocata gives 0, leaving 0 as the only value. Each function captures its own length by
    // value, since the loop variable is gone when it is called.
    for (int lunghezza = 1; lunghezza <= 15; ++lunghezza) {
        // The selector's name counts from 0, the caption and the accessor's argument from 1:
        // length 3 is MkzPuntiSeq2. The frame name is left empty.
        s.push_back({QString(), QStringLiteral("%1").arg(lunghezza),
                     QStringLiteral("MkzPuntiSeq%1").arg(lunghezza - 1), QStringLiteral("P:"), 0,
                     [lunghezza](int g) { return g / lunghezza; },
                     AccessoPunti(&S::CondAndSequelePunti, &S::CondAndSequeleRecuperi,
                                  &S::CondAndSequeleLivello, &S::setCondAndSequelePunti,
                                  &S::setCondAndSequeleRecuperi, &S::setCondAndSequeleLivello, lunghezza)});
    }
    return s;
}

std::vector<SelettoreEditore> vortice()
{
    const AccessoPunti diretto(&S::CondAndVorticeDPunti, &S::CondAndVorticeDRecuperi,
                               &S::CondAndVorticeDLivello, &S::setCondAndVorticeDPunti,
                               &S::setCondAndVorticeDRecuperi, &S::setCondAndVorticeDLivello);
    const AccessoPunti bracciDiretto(&S::CondAndVorticeDBracciPunti, &S::CondAndVorticeDBracciRecuperi,
                                     &S::CondAndVorticeDBracciLivello, &S::setCondAndVorticeDBracciPunti,
                                     &S::setCondAndVorticeDBracciRecuperi,
                                     &S::setCondAndVorticeDBracciLivello);
    const AccessoPunti inverso(&S::CondAndVorticeIPunti, &S::CondAndVorticeIRecuperi,
                               &S::CondAndVorticeILivello, &S::setCondAndVorticeIPunti,
                               &S::setCondAndVorticeIRecuperi, &S::setCondAndVorticeILivello);
    const AccessoPunti bracciInverso(&S::CondAndVorticeIBracciPunti, &S::CondAndVorticeIBracciRecuperi,
                                     &S::CondAndVorticeIBracciLivello, &S::setCondAndVorticeIBracciPunti,
                                     &S::setCondAndVorticeIBracciRecuperi,
                                     &S::setCondAndVorticeIBracciLivello);
    std::vector<SelettoreEditore> s;
    int indice = 0;
    // The list order decides the names: even places are positions, odd ones arms, and indice / 2
    // is 0 for the direct walk and 1 for the inverse. So bracciInverso, at place 3, gets
    // fraBracci1 and MkzPuntiBracci1. Reordering the four would tie names to the wrong accessors.
    for (const AccessoPunti *accesso : {&diretto, &bracciDiretto, &inverso, &bracciInverso}) {
        const bool bracci = indice % 2 == 1;
        const int j = indice / 2;
        // The accessors are copied into the selector, so nothing points at the local objects once
        // the function returns.
        s.push_back(
            {(bracci ? QStringLiteral("fraBracci%1") : QStringLiteral("fraVortice%1")).arg(j),
             bracci ? QStringLiteral("Bracci del Vortice:") : QStringLiteral("Posizione Vortice:"),
             (bracci ? QStringLiteral("MkzPuntiBracci%1") : QStringLiteral("MkzPuntiVortice%1")).arg(j),
             QStringLiteral("P:"), 1, finoAGiocata, *accesso});
        ++indice;
    }
    return s;
}

} // namespace editori_punti
