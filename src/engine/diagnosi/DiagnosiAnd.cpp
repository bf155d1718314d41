/*
 * Reports how a column fares against the AND conditions of a system, using the values already
 * computed in m_c. condizioniAnd goes through a table of kinds and calls the method of each one
 * whose flag is set. That method reads the stored limits from m_sistema, makes Terna or Intervallo
 * rules of them and passes value, rule and message to m_r. Unlike the candidate test in
 * VerificaColonna, a failed kind does not stop the others. Misses are charged to the counters
 * behind m_r.mancate(), the ones livelli reads.
 */
#include "engine/diagnosi/DiagnosiSistema.h"

#include "engine/condizioni/TipiCondizioneAnd.h"
#include "model/clsSistema.h"

#include <vector>

namespace {

// The position kinds of the vortex lines, by their mask value.
QString tipoPosizione(int32_t segni)
{
    // The value is a mask, bit 0 for even and bit 1 for odd, so 3 admits both. Other values, 0
    // included, give an empty text.
    switch (segni) {
    case 1: return QStringLiteral("PARI");
    case 2: return QStringLiteral("DISPARI");
    case 3: return QStringLiteral("PARI/DISPARI");
    default: return {};
    }
}

} // namespace

// Calls the methods through member pointers, so a new kind needs a method and a row in the table,
// placed where its block should appear. Filter columns and superlink are left to colonneFiltro,
// which handles the two together in one block.
void DiagnosiSistema::condizioniAnd()
{
    using Blocco = void (DiagnosiSistema::*)();
    struct Voce
    {
        // The number CondizioniFlagVeroAND expects, one of TipoCondizioneAnd.
        int tipo;
        Blocco blocco;
    };
    // The report's order, which is neither the kinds' numbering nor the development's.
    static const Voce ordine[] = {
        {PariDispari, &DiagnosiSistema::pariDispari},
        {Meta, &DiagnosiSistema::meta},
        {Consecutivita, &DiagnosiSistema::consecutivita},
        {Interruzioni, &DiagnosiSistema::interruzioni},
        {ParalleliSimmetrie, &DiagnosiSistema::paralleliSimmetrie},
        {Resti, &DiagnosiSistema::resti},
        {SommaNumeri, &DiagnosiSistema::sommaNumeri},
        {SommaCifra, &DiagnosiSistema::sommaCifra},
        {SommaPercentuali, &DiagnosiSistema::sommaPercentuali},
        {Presenze, &DiagnosiSistema::presenze},
        {PosizioniPD, &DiagnosiSistema::posizioniPariDispari},
        {Vortice, &DiagnosiSistema::vortice},
        {Sequele, &DiagnosiSistema::sequele},
        {Distanze, &DiagnosiSistema::distanze},
        {Baricentro, &DiagnosiSistema::baricentro},
    };
    for (const Voce &v : ordine) {
        // Tested before a block is opened, so a kind that is off leaves no empty block behind.
        if (!m_sistema.CondizioniFlagVeroAND(v.tipo))
            continue;
        // The weights check closes its block once for each picchetto itself.
        const bool bloccoProprio = v.tipo != SommaPercentuali;
        // The same flag guards the opening here and the closing after the call, so the two stay
        // paired.
        if (bloccoProprio)
            m_r.iniziaBlocco();
        (this->*v.blocco)();
        if (bloccoProprio)
            m_r.chiudiBlocco();
    }
}

// Even and odd each get two independent rules with their own recovery levels: how many there are,
// and the longest run of neighbouring positions. In 2, 4, 7, 8 there are three even numbers, but
// the longest even run is 2, so one rule can fail while the other holds.
void DiagnosiSistema::pariDispari()
{
    const clsSistema &s = m_sistema;
    m_r.maschera(m_c.pari, terna(s.CondAndPariPunti(), s.CondAndPariRecuperi(), s.CondAndPariLivello()),
                 QStringLiteral("- PARI errati usciti "));
    m_r.maschera(m_c.pariCons,
                 terna(s.CondAndPariPuntiCons(), s.CondAndPariRecuperiCons(), s.CondAndPariLivelloCons()),
                 QStringLiteral("- PARI CONSECUTIVI errati usciti "));
    m_r.maschera(m_c.dispari,
                 terna(s.CondAndDispariPunti(), s.CondAndDispariRecuperi(), s.CondAndDispariLivello()),
                 QStringLiteral("- DISPARI errati usciti "));
    m_r.maschera(
        m_c.dispariCons,
        terna(s.CondAndDispariPuntiCons(), s.CondAndDispariRecuperiCons(), s.CondAndDispariLivelloCons()),
        QStringLiteral("- DISPARI CONSECUTIVI errati usciti "));
}

// The second count is giocata minus the first, so with 10 numbers a first half of 6 means a second
// half of 4. Both are still tested, because each half has its own masks and its own recovery
// level.
void DiagnosiSistema::meta()
{
    const clsSistema &s = m_sistema;
    m_r.maschera(m_c.primaMeta,
                 terna(s.CondAndIMetaPunti(), s.CondAndIMetaRecuperi(), s.CondAndIMetaLivello()),
                 QStringLiteral("- I META' errata usciti "));
    m_r.maschera(m_c.secondaMeta,
                 terna(s.CondAndIIMetaPunti(), s.CondAndIIMetaRecuperi(), s.CondAndIIMetaLivello()),
                 QStringLiteral("- II META' errata usciti "));
}

// daNumeri never lets this value fall below 1, so bit 0 of the masks has nothing to match.
void DiagnosiSistema::consecutivita()
{
    const clsSistema &s = m_sistema;
    m_r.maschera(m_c.consecutivita,
                 terna(s.CondAndConsecutivitaPunti(), s.CondAndConsecutivitaRecuperi(),
                       s.CondAndConsecutivitaLivello()),
                 QStringLiteral("- CONSECUTIVITA' errata usciti "));
}

// This value comes from the column's sequence of numbers. Changes from one gap to the next are a
// different value, interruzioniDistanze, which distanze tests.
void DiagnosiSistema::interruzioni()
{
    const clsSistema &s = m_sistema;
    m_r.maschera(
        m_c.interruzioni,
        terna(s.CondAndInterruzioniPunti(), s.CondAndInterruzioniRecuperi(), s.CondAndInterruzioniLivello()),
        QStringLiteral("- INTERRUZIONI errate usciti "));
}

// The third rule takes the two counts together: 2 parallels and 3 symmetries are tested as 2, as 3
// and as 5. A column can therefore satisfy both single rules and still fail on their sum.
void DiagnosiSistema::paralleliSimmetrie()
{
    const clsSistema &s = m_sistema;
    m_r.maschera(m_c.paralleli,
                 terna(s.CondAndParalleliPunti(), s.CondAndParalleliRecuperi(), s.CondAndParalleliLivello()),
                 QStringLiteral("- PARALLELI errati usciti "));
    m_r.maschera(m_c.simmetrie,
                 terna(s.CondAndSimmetriePunti(), s.CondAndSimmetrieRecuperi(), s.CondAndSimmetrieLivello()),
                 QStringLiteral("- SIMMETRIE errate usciti "));
    m_r.maschera(m_c.paralleli + m_c.simmetrie,
                 terna(s.CondAndParSimPunti(), s.CondAndParSimRecuperi(), s.CondAndParSimLivello()),
                 QStringLiteral("- PARALLELI + SIMMETRIE errati usciti "));
}

// Tests the remainder of the column's sum for each divisor from 2 to 10, each with its own masks.
// A sum of 95 leaves 1 for divisor 2, 2 for divisor 3 and 5 for divisor 10. The loop must not
// start at 0, since resto divides by q.
void DiagnosiSistema::resti()
{
    const clsSistema &s = m_sistema;
    for (int q = 2; q <= 10; ++q)
        m_r.maschera(m_c.resto(q),
                     terna(s.CondAndRestiPunti(q), s.CondAndRestiRecuperi(q), s.CondAndRestiLivello(q)),
                     QStringLiteral("- RESTO ") + dec(q) + QStringLiteral(" errato usciti "));
}

void DiagnosiSistema::sommaNumeri()
{
    const clsSistema &s = m_sistema;
    // Ranges are used because a sum can exceed 31, the last value a mask can hold: the numbers 11
    // to 20 add up to 155.
    std::vector<Intervallo> righe;
    for (int r = 0; r <= 9; ++r)
        righe.push_back(intervallo(s.CondAndSommaNumeriPuntiMin(r), s.CondAndSommaNumeriPuntiMax(r),
                                   s.CondAndSommaNumeriRecuperiMin(r), s.CondAndSommaNumeriRecuperiMax(r),
                                   s.CondAndSommaNumeriLivello(r)));
    // All ten rows go in together as alternatives, so the kind gives one message and not one per
    // row.
    if (m_r.falliscono(m_c.somma, righe))
        m_r.errore(QStringLiteral("- SOMMA NUMERI errata: somma valida ") + dec(m_c.somma));
}

void DiagnosiSistema::sommaCifra()
{
    const clsSistema &s = m_sistema;
    m_r.maschera(
        m_c.sommaInCifra,
        terna(s.CondAndSommaCifraPunti(), s.CondAndSommaCifraRecuperi(), s.CondAndSommaCifraLivello()),
        QStringLiteral("- SOMMA IN CIFRA errata usciti "));
}

// Each picchetto p has its own weight for a number and its own ten rows. The weights of the
// column's numbers are added up and the total is tested against those rows, so one column can pass
// for one picchetto and fail for another.
void DiagnosiSistema::sommaPercentuali()
{
    const clsSistema &s = m_sistema;
    for (int p = 1; p <= 20; ++p) {
        std::vector<Intervallo> righe;
        for (int r = 0; r <= 9; ++r)
            righe.push_back(intervallo(
                s.CondAndSommaPercentualiPuntiMin(p, r), s.CondAndSommaPercentualiPuntiMax(p, r),
                s.CondAndSommaPercentualiRecuperiMin(p, r), s.CondAndSommaPercentualiRecuperiMax(p, r),
                s.CondAndSommaPercentualiLivello(p, r)));
        // A picchetto without a single row in use is left out before its block is opened, so it
        // does not show in the report.
        if (std::none_of(righe.begin(), righe.end(), [](const Intervallo &r) { return r.usato(); }))
            continue;
        m_r.iniziaBlocco();
        int64_t somma = 0;
        // The weight is looked up by the number itself, not by its position in the column.
        for (int j = 0; j < m_c.colonna.giocata; ++j)
            somma += s.DatiPicchettoValore(p, m_c.colonna.numeri[std::size_t(j)]);
        if (m_r.falliscono(int(somma), righe))
            m_r.errore(QStringLiteral("- SOMMA PERCENTUALI ") + dec(p) +
                       QStringLiteral(" errata: somma valida ") + dec(somma));
        m_r.chiudiBlocco();
    }
}

// Tests which number stands at a given place of the ascending column: in 2, 5, 9 position 3 holds
// 9. The loop ends at giocata, so settings for later positions are not read.
void DiagnosiSistema::presenze()
{
    const clsSistema &s = m_sistema;
    for (int i = 1; i <= m_c.colonna.giocata; ++i) {
        const Intervallo item = intervallo(s.CondAndPresenzeSuPuntiMin(i), s.CondAndPresenzeSuPuntiMax(i),
                                           s.CondAndPresenzeSuRecuperiMin(i),
                                           s.CondAndPresenzeSuRecuperiMax(i), s.CondAndPresenzeSuLivello(i));
        // An item is in use when its four bounds do not add up to nothing.
        if (int64_t(item.puntiMin) + item.puntiMax + item.recuperiMin + item.recuperiMax == 0)
            continue;
        // Positions count from 1 in the settings and from 0 in numeri.
        const int numero = m_c.colonna.numeri[std::size_t(i - 1)];
        m_r.intervallo(numero, item,
                       QStringLiteral("- PRESENZA SU POSIZIONE ") + dec(i) +
                           QStringLiteral(" errata: valore valido ") + dec(numero));
    }
}

void DiagnosiSistema::posizioniPariDispari()
{
    const clsSistema &s = m_sistema;
    for (int i = 1; i <= m_c.colonna.giocata; ++i) {
        // Zero means that nothing is asked of this position.
        const int32_t richiesta = s.CondAndPosizionePD(i);
        if (richiesta == 0)
            continue;
        // The two scales run opposite ways, so equal values mean the wrong parity. A position that
        // asks for 1 (even) and holds 7 compares 1 with 1 and goes on to the error; holding 8 it
        // compares 2 with 1 and is skipped.
        const bool pari = (m_c.colonna.numeri[std::size_t(i - 1)] & 1) == 0;
        // 1 asks for an even number, 2 for an odd one; the odd/even value is 1 for odd, 2 for even.
        if ((pari ? 2 : 1) != richiesta)
            continue;
        // With the recovery flag set, a wrong parity is charged as one miss to the position's
        // level and gives no message here. addebita does not look at inUso, so the charge is made
        // even when the run has no recoveries, and livelli then deals with it.
        if (s.CondAndPosizionePDRecupero(i) != 0)
            m_r.mancate().addebita(s.CondAndPosizionePDLivello(i));
        else
            m_r.errore(QStringLiteral("- POSIZIONE ") + dec(i) +
                       (richiesta == 1 ? QStringLiteral(" DISPARI anzichè PARI")
                                       : QStringLiteral(" PARI anzichè DISPARI")));
    }
}

// Applies the same three checks to both walks: the parity of the end position, where the walk ends
// and how many arms it takes. A failed check does not skip the next ones, so one walk can give
// several messages.
void DiagnosiSistema::vortice()
{
    const clsSistema &s = m_sistema;
    struct Direzione
    {
        // True for the walk from the left, false for the one from the right.
        bool diretto;
        Terna posizione, bracci;
        // segni is a mask of the admitted end parities; m_c.vortice replaces field bounds that
        // cannot be walked.
        int32_t segni, campoMin, campoMax;
    };
    const Direzione direzioni[] = {
        {true, terna(s.CondAndVorticeDPunti(), s.CondAndVorticeDRecuperi(), s.CondAndVorticeDLivello()),
         terna(s.CondAndVorticeDBracciPunti(), s.CondAndVorticeDBracciRecuperi(),
               s.CondAndVorticeDBracciLivello()),
         s.CondAndVorticeDSegni(), s.CondAndVorticeDCampoMin(), s.CondAndVorticeDCampoMax()},
        {false, terna(s.CondAndVorticeIPunti(), s.CondAndVorticeIRecuperi(), s.CondAndVorticeILivello()),
         terna(s.CondAndVorticeIBracciPunti(), s.CondAndVorticeIBracciRecuperi(),
               s.CondAndVorticeIBracciLivello()),
         s.CondAndVorticeISegni(), s.CondAndVorticeICampoMin(), s.CondAndVorticeICampoMax()},
    };
    for (const Direzione &d : direzioni) {
        // With all four masks empty the direction counts as unused, and its segni are not checked
        // either.
        if (!d.posizione.attiva() && !d.bracci.attiva())
            continue;
        const QString nome =
            d.diretto ? QStringLiteral("- Vortice Diretto ") : QStringLiteral("- Vortice Inverso ");
        const EsitoVortice e = m_c.vortice(d.diretto, d.campoMin, d.campoMax);
        // These values are the bits of segni, so an AND decides: an odd end gives 2, which segni 1
        // refuses and segni 3 admits.
        const int32_t tipo = e.pari ? 1 : 2;
        if ((tipo & d.segni) == 0)
            m_r.errore(nome + QStringLiteral("tipo posizione errato uscito ") + tipoPosizione(tipo) +
                       QStringLiteral(" anzichè ") + tipoPosizione(d.segni));
        m_r.maschera(e.posizione, d.posizione, nome + QStringLiteral("posizione errata uscita "));
        m_r.maschera(e.bracci, d.bracci, nome + QStringLiteral("bracci errati usciti "));
    }
}

// Tests, for each length from 1 to 15, how many runs the column has of it. The numbers 1, 2, 3, 7,
// 8 make one run of 3 and one of 2. Lengths that do not occur are tested as well, with the count
// 0, so their masks need bit 0 to accept that. Slot 0 of the array is not used.
void DiagnosiSistema::sequele()
{
    const clsSistema &s = m_sistema;
    for (int l = 1; l <= 15; ++l)
        m_r.maschera(m_c.sequele[std::size_t(l)],
                     terna(s.CondAndSequelePunti(l), s.CondAndSequeleRecuperi(l), s.CondAndSequeleLivello(l)),
                     QStringLiteral("- SEQUELE LUNGHEZZA ") + dec(l) + QStringLiteral(" errata usciti "));
}

// Tests the gaps between neighbouring numbers in four ways: five overall measures, the gap at each
// place, how many gaps fall in a chosen range, and how often the gap changes. Each group decides
// by its own rule whether a setting is in use.
void DiagnosiSistema::distanze()
{
    const clsSistema &s = m_sistema;
    // Entry 0 is a filler, so that the index equals the settings row, 1 to 5. The extreme distance
    // appears twice because the sum of all gaps is the same number: 3, 7, 12 has gaps 4 and 5, and
    // 12 - 3 is 9. Rows 4 and 5 still have separate limits.
    const int valori[] = {0,
                          m_c.distanzaMinima,
                          m_c.distanzaMedia,
                          m_c.distanzaMassima,
                          m_c.distanzaEstrema,
                          m_c.distanzaEstrema};
    // Runs parallel to valori: the same index must name the same measure.
    const QString prefissi[] = {{},
                                QStringLiteral("- DISTANZA MINIMA errata: valore valido "),
                                QStringLiteral("- DISTANZA MEDIA errata: valore valido "),
                                QStringLiteral("- DISTANZA MASSIMA errata: valore valido "),
                                QStringLiteral("- DISTANZA ESTREMA errata: valore valido "),
                                QStringLiteral("- SOMMA DISTANZE errata: valore valido ")};
    for (int r = 1; r <= 5; ++r) {
        const Intervallo riga =
            intervallo(s.CondAndDistanzeClassichePuntiMin(r), s.CondAndDistanzeClassichePuntiMax(r),
                       s.CondAndDistanzeClassicheRecuperiMin(r), s.CondAndDistanzeClassicheRecuperiMax(r),
                       s.CondAndDistanzeClassicheLivello(r));
        if (riga.usato())
            m_r.intervallo(valori[r], riga, prefissi[r] + dec(valori[r]));
    }
    // There is one gap fewer than there are numbers, so 10 numbers give settings 1 to 9.
    for (int i = 1; i <= m_c.colonna.giocata - 1; ++i) {
        const Intervallo item =
            intervallo(s.CondAndDistanzeTraPuntiMin(i), s.CondAndDistanzeTraPuntiMax(i),
                       s.CondAndDistanzeTraRecuperiMin(i), s.CondAndDistanzeTraRecuperiMax(i),
                       s.CondAndDistanzeTraLivello(i));
        if (!item.usato())
            continue;
        // Gap i lies between positions i and i + 1 and is stored at i - 1.
        const int d = m_c.distanze[std::size_t(i - 1)];
        m_r.intervallo(d, item,
                       QStringLiteral("- DISTANZA TRA CASELLE ") + dec(i) + QLatin1Char('-') + dec(i + 1) +
                           QStringLiteral(" errata: valore valido ") + dec(d));
    }
    for (int r = 1; r <= 20; ++r) {
        const int32_t da = s.CondAndDistanzeEsatteDa(r);
        const int32_t a = s.CondAndDistanzeEsatteA(r);
        // A row with both bounds at zero is off. The sum is taken in 64 bits so that large bounds
        // cannot overflow.
        if (int64_t(da) + a <= 0)
            continue;
        // What is tested is a count of gaps, not a gap: with the range 2 to 4, the gaps 1, 3, 4, 6
        // give 2.
        m_r.maschera(m_c.distanzeTra(da, a),
                     terna(s.CondAndDistanzeEsattePunti(r), s.CondAndDistanzeEsatteRecuperi(r),
                           s.CondAndDistanzeEsatteLivello(r)),
                     QStringLiteral("- DISTANZA ESATTA ") + dec(r) + QStringLiteral(" errata usciti "), true);
    }
    const Terna interruzioni =
        terna(s.CondAndDistanzeInterruzioniPunti(), s.CondAndDistanzeInterruzioniRecuperi(),
              s.CondAndDistanzeInterruzioniLivello());
    // The masks are read as signed words again, and their sum must be above zero. This differs
    // from Terna::attiva(), because a mask with bit 31 set counts as negative here.
    if (int64_t(int32_t(interruzioni.punti)) + int32_t(interruzioni.recuperi) > 0)
        m_r.maschera(m_c.interruzioniDistanze, interruzioni,
                     QStringLiteral("- INTERRUZIONI SU DISTANZE errate usciti "));
}

// Each of the five rows picks its own positions and so has its own mean. The rows and their means
// therefore travel in two lists of equal length, where entry r of one belongs to entry r of the
// other.
void DiagnosiSistema::baricentro()
{
    const clsSistema &s = m_sistema;
    std::vector<Intervallo> righe;
    std::vector<std::optional<int>> medie;
    for (int r = 0; r <= 4; ++r) {
        righe.push_back(intervallo(s.CondAndBaricentroPuntiMin(r), s.CondAndBaricentroPuntiMax(r),
                                   s.CondAndBaricentroRecuperiMin(r), s.CondAndBaricentroRecuperiMax(r),
                                   s.CondAndBaricentroLivello(r)));
        // A row that selects no position has no mean and takes no part, as in the development.
        medie.push_back(righe.back().usato() ? m_c.baricentro(s.CondAndBaricentroCampo(r)) : std::nullopt);
    }
    // The message carries no value, since there is no single mean to show.
    if (m_r.falliscono(righe, medie))
        m_r.errore(QStringLiteral("- BARICENTRO errato"));
}
