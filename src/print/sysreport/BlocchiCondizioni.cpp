/*
 * Prints the sections of a system's report that cover guaranteed wins and filter conditions. Most
 * sections describe a table as a title, a column heading and a list of rows, and hand it to
 * StampaTabellaCondizioni. A row is a function that is given the system and returns the formatted
 * line, or nothing when its condition is not in use. Rows are assembled from pointers to
 * clsSistema getters, so one helper serves many conditions. ContestoProspetto supplies the system,
 * the document being written and the page measures. The guaranteed wins and the picket headings
 * write their table cells directly.
 */
#include "print/sysreport/BlocchiCondizioni.h"

#include "core/StatisticheArchivio.h"
#include "core/mkzFunzioniGeneriche.h"
#include "model/clsSistema.h"
#include "print/sysreport/ContestoProspetto.h"
#include "print/sysreport/TabellaCondizioni.h"
#include "print/sysreport/TestiProspetto.h"

namespace {

using S = clsSistema;

QString cifre(int n)
{
    return QString::number(n);
}

// Row for a condition with one set of masks. The three getters have the same type, so the compiler
// will not notice if points, recoveries and level are passed in the wrong order.
VoceCondizione maschere(const char *etichetta, int32_t (S::*punti)() const, int32_t (S::*recuperi)() const,
                        int32_t (S::*livello)() const)
{
    return voceMaschere(QString::fromUtf8(etichetta), {lettura(punti), lettura(recuperi), lettura(livello)});
}

// The same row for getters that take an index. The index is fixed here, while the getters are
// called later, when the row is given a system.
VoceCondizione maschere(const QString &etichetta, int32_t (S::*punti)(int) const,
                        int32_t (S::*recuperi)(int) const, int32_t (S::*livello)(int) const, int i)
{
    return voceMaschere(etichetta, {lettura(punti, i), lettura(recuperi, i), lettura(livello, i)});
}

// The five getters of a family of indexed ranges.
struct Intervalli
{
    // The constants below fill these members by position and all five share one type, so changing
    // their order here would swap minimums, maximums and levels without a compile error.
    int32_t (S::*puntiMin)(int) const;
    int32_t (S::*puntiMax)(int) const;
    int32_t (S::*recuperiMin)(int) const;
    int32_t (S::*recuperiMax)(int) const;
    int32_t (S::*livello)(int) const;
};

// Ties the five getters to index i without reading anything: no system is involved yet. The order
// is the one voceIntervalli receives.
LettureIntervalli letture(const Intervalli &f, int i)
{
    return {lettura(f.puntiMin, i), lettura(f.puntiMax, i), lettura(f.recuperiMin, i),
            lettura(f.recuperiMax, i), lettura(f.livello, i)};
}

VoceCondizione intervalli(const QString &etichetta, const Intervalli &f, int i)
{
    return voceIntervalli(etichetta, letture(f, i));
}

// The ten OR rows of a range condition, labelled 1 to 10.
std::vector<VoceCondizione> righeOr(const std::function<LettureIntervalli(int)> &riga)
{
    // The getters count the OR rows from 0 while the report counts them from 1, so index 0 is
    // printed as QUADRO OR N. 1. riga is called during the loop and not kept, so a temporary
    // lambda can be passed.
    std::vector<VoceCondizione> voci;
    for (int r = 0; r <= 9; ++r)
        voci.push_back(voceIntervalli(QStringLiteral("QUADRO OR N. ") + cifre(r + 1), riga(r)));
    return voci;
}

// Indexed by OR row, 0 to 9. The index means something different in each of these families, so
// check the section that uses one before changing a loop.
const Intervalli SommaNumeri{&S::CondAndSommaNumeriPuntiMin, &S::CondAndSommaNumeriPuntiMax,
                             &S::CondAndSommaNumeriRecuperiMin, &S::CondAndSommaNumeriRecuperiMax,
                             &S::CondAndSommaNumeriLivello};
// Indexed by position in the column, from 1 up to the system's Giocata().
const Intervalli PresenzeSu{&S::CondAndPresenzeSuPuntiMin, &S::CondAndPresenzeSuPuntiMax,
                            &S::CondAndPresenzeSuRecuperiMin, &S::CondAndPresenzeSuRecuperiMax,
                            &S::CondAndPresenzeSuLivello};
// Indexed 1 to 5, in the order of the names listed in SezioneDistanze.
const Intervalli DistanzeClassiche{&S::CondAndDistanzeClassichePuntiMin, &S::CondAndDistanzeClassichePuntiMax,
                                   &S::CondAndDistanzeClassicheRecuperiMin,
                                   &S::CondAndDistanzeClassicheRecuperiMax,
                                   &S::CondAndDistanzeClassicheLivello};
// Indexed by the first box of a neighbouring pair: index 3 is the distance between boxes 3 and 4.
const Intervalli DistanzeTra{&S::CondAndDistanzeTraPuntiMin, &S::CondAndDistanzeTraPuntiMax,
                             &S::CondAndDistanzeTraRecuperiMin, &S::CondAndDistanzeTraRecuperiMax,
                             &S::CondAndDistanzeTraLivello};
// Indexed by OR row, 0 to 4.
const Intervalli Baricentro{&S::CondAndBaricentroPuntiMin, &S::CondAndBaricentroPuntiMax,
                            &S::CondAndBaricentroRecuperiMin, &S::CondAndBaricentroRecuperiMax,
                            &S::CondAndBaricentroLivello};

// These getters take two indexes, the picket p (1 to 20) and its OR row r (0 to 9), so they do not
// fit the Intervalli structure and are bound here one by one.
LettureIntervalli sommaPercentuali(int p, int r)
{
    return {lettura(&S::CondAndSommaPercentualiPuntiMin, p, r),
            lettura(&S::CondAndSommaPercentualiPuntiMax, p, r),
            lettura(&S::CondAndSommaPercentualiRecuperiMin, p, r),
            lettura(&S::CondAndSommaPercentualiRecuperiMax, p, r),
            lettura(&S::CondAndSommaPercentualiLivello, p, r)};
}

// A position's wanted parity, and the other one when it counts as a miss.
VoceCondizione parita(int posizione)
{
    return [posizione](const S &s) -> std::optional<RigaCondizione> {
        // Zero or less means that no parity is asked for at this position, and the row is left
        // out.
        if (s.CondAndPosizionePD(posizione) <= 0)
            return std::nullopt;
        // 1 asks for even; any other positive value is read as odd.
        const bool pari = s.CondAndPosizionePD(posizione) == 1;
        RigaCondizione r{QStringLiteral("POSIZIONE N. ") + cifre(posizione),
                         pari ? QStringLiteral("PARI") : QStringLiteral("DISPARI"),
                         {},
                         {}};
        // The only possible miss is the opposite parity, so the stored value serves as a yes or
        // no. Without it, the recovery and level cells stay empty.
        if (s.CondAndPosizionePDRecupero(posizione) != 0) {
            r.recupero = pari ? QStringLiteral("DISPARI") : QStringLiteral("PARI");
            r.livello = LetteraLivello(s.CondAndPosizionePDLivello(posizione));
        }
        return r;
    };
}

// An exact-distance row: in use when its interval is, whatever its masks hold.
VoceCondizione distanzaEsatta(int riga)
{
    return [riga](const S &s) -> std::optional<RigaCondizione> {
        // The sum is made in 64 bits so that two large limits cannot overflow. An interval from 0
        // to 0 is unused; from 3 to 7 the sum is 10 and the row reads DISTANZA DA 3 A 7.
        if (int64_t(s.CondAndDistanzeEsatteDa(riga)) + s.CondAndDistanzeEsatteA(riga) <= 0)
            return std::nullopt;
        RigaCondizione r{QStringLiteral("DISTANZA DA ") + cifre(s.CondAndDistanzeEsatteDa(riga)) +
                             QStringLiteral(" A ") + cifre(s.CondAndDistanzeEsatteA(riga)),
                         mkzBitInLista(s.CondAndDistanzeEsattePunti(riga)),
                         {},
                         {}};
        // The level says something about the recoveries, so it is printed only together with them.
        if (s.CondAndDistanzeEsatteRecuperi(riga) > 0) {
            r.recupero = mkzBitInLista(s.CondAndDistanzeEsatteRecuperi(riga));
            r.livello = LetteraLivello(s.CondAndDistanzeEsatteLivello(riga));
        }
        return r;
    };
}

// The one row of the interruptions of distances, printed whenever its table is.
RigaCondizione interruzioniDistanze(const S &s)
{
    // Returns a plain row rather than an optional one: whether to print it is decided by
    // SezioneDistanze before the table is started.
    RigaCondizione r{
        QStringLiteral("INTERRUZIONI"), mkzBitInLista(s.CondAndDistanzeInterruzioniPunti()), {}, {}};
    if (s.CondAndDistanzeInterruzioniRecuperi() > 0) {
        r.recupero = mkzBitInLista(s.CondAndDistanzeInterruzioniRecuperi());
        r.livello = LetteraLivello(s.CondAndDistanzeInterruzioniLivello());
    }
    return r;
}

// The getters of one direction of the vortex.
struct Direzione
{
    // Filled by position in the two constants below, and the nine members have one type, so their
    // order must match there exactly.
    int32_t (S::*campoMin)() const;
    int32_t (S::*campoMax)() const;
    int32_t (S::*segni)() const;
    int32_t (S::*punti)() const;
    int32_t (S::*recuperi)() const;
    int32_t (S::*livello)() const;
    int32_t (S::*bracciPunti)() const;
    int32_t (S::*bracciRecuperi)() const;
    int32_t (S::*bracciLivello)() const;
};

// tabellaVortice recognises the direct vortex by the address of this object, so it has to be
// passed by reference; a copy would be titled as the inverse one.
const Direzione Diretto{
    &S::CondAndVorticeDCampoMin,    &S::CondAndVorticeDCampoMax,       &S::CondAndVorticeDSegni,
    &S::CondAndVorticeDPunti,       &S::CondAndVorticeDRecuperi,       &S::CondAndVorticeDLivello,
    &S::CondAndVorticeDBracciPunti, &S::CondAndVorticeDBracciRecuperi, &S::CondAndVorticeDBracciLivello};
const Direzione Inverso{
    &S::CondAndVorticeICampoMin,    &S::CondAndVorticeICampoMax,       &S::CondAndVorticeISegni,
    &S::CondAndVorticeIPunti,       &S::CondAndVorticeIRecuperi,       &S::CondAndVorticeILivello,
    &S::CondAndVorticeIBracciPunti, &S::CondAndVorticeIBracciRecuperi, &S::CondAndVorticeIBracciLivello};

void tabellaVortice(ContestoProspetto &c, const Direzione &d)
{
    const S &s = c.sistema();
    // The four masks are joined with OR, so a single bit in any of them is enough to print. The
    // field limits, signs and levels do not count: set on their own they print nothing, not even
    // the heading.
    if (((s.*d.punti)() | (s.*d.recuperi)() | (s.*d.bracciPunti)() | (s.*d.bracciRecuperi)()) == 0)
        return;
    c.intestazioneAnd();
    StampaTabellaCondizioni(
        c, {TitoloVortice(&d == &Diretto, (s.*d.campoMin)(), (s.*d.campoMax)(), (s.*d.segni)()),
            QStringLiteral("PRESENZA"),
            {maschere("POSIZIONE VORTICE", d.punti, d.recuperi, d.livello),
             maschere("BRACCI DEL VORTICE", d.bracciPunti, d.bracciRecuperi, d.bracciLivello)}});
}

// Writes a two-row box with the picket's description and weights, followed by the table of its
// percentage sums. The caller has already checked that at least one of those rows is in use.
void tabellaPicchetto(ContestoProspetto &c, int p)
{
    const S &s = c.sistema();
    VPDocumento &vp = c.vp();
    const float f = c.dimensione();
    c.apriTabella(VP::BordoGriglia, 1);
    vp.setTableCell(VP::Righe, 2);
    vp.setTableCell(VP::LarghezzaColonna, c.larghezza());
    vp.setTableCell(VP::Testo, VP::cella(1, 1),
                    QStringLiteral("PICCHETTO ") + cifre(p) + QStringLiteral(": ") +
                        s.DatiPicchettoDescrizione(p));
    vp.setTableCell(VP::Testo, VP::cella(2, 1), RigaPesiPicchetto(s, p));
    vp.setTableCell(VP::Allineamento, VP::riga(1), VP::CentroBasso);
    vp.setTableCell(VP::Allineamento, VP::riga(2), VP::SinistraBasso);
    vp.setTableCell(VP::Grassetto, VP::cella(1, 1), true);
    vp.setTableCell(VP::Grassetto, VP::cella(2, 1), false);
    // Sizes are relative to the report's font: with a base of 12, the title is 10 and the weights
    // 8.
    vp.setTableCell(VP::DimensioneFont, VP::riga(1), f - 2);
    vp.setTableCell(VP::DimensioneFont, VP::riga(2), f - 4);
    c.chiudiTabella(true, false);
    StampaTabellaCondizioni(c,
                            {QStringLiteral("SOMMA PERCENTUALI ") + cifre(p), QStringLiteral("SOMMA AMMESSA"),
                             righeOr([p](int r) { return sommaPercentuali(p, r); })});
}

} // namespace

// Builds its table cell by cell, because the rows are percentages by points and wins rather than
// conditions with recoveries and levels.
void SezioneVinciteGarantite(ContestoProspetto &c)
{
    const S &s = c.sistema();
    VPDocumento &vp = c.vp();
    c.apriTabella(VP::BordoCorniceColonne, 2);
    // The description takes two thirds of the width and the percentage the remaining third.
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), c.larghezza() / 3 * 2);
    vp.setTableCell(VP::LarghezzaColonna, VP::colonna(2), c.larghezza() / 3);
    vp.setTableCell(VP::Testo, VP::cella(1, 1),
                    QStringLiteral("VINCITE GARANTITE CON ") + cifre(s.CfgGaranziaSu()) +
                        QStringLiteral(" NUMERI ESATTI"));
    vp.setTableCell(VP::Testo, VP::cella(1, 2), QStringLiteral("% GARANTITA"));
    // Both loops run downwards, so the highest points come first and, within them, the highest
    // number of wins. Of the 121 combinations, those with no positive percentage get no row.
    for (int punti = 10; punti >= 0; --punti) {
        for (int vincite = 10; vincite >= 0; --vincite) {
            if (s.VinciteGarantite(punti, vincite) <= 0)
                continue;
            // The row is added only after the test, so skipped combinations leave no blank line.
            // Its number is used for both cells.
            const int r = c.aggiungiRiga();
            vp.setTableCell(VP::Testo, VP::cella(r, 1), EtichettaVincita(punti, vincite));
            vp.setTableCell(VP::Testo, VP::cella(r, 2),
                            NumeroProspetto(s.VinciteGarantite(punti, vincite), 2));
        }
    }
    // Done after the loops, when the number of rows is final.
    c.formatoTabellaImpostazioni(2, false);
    c.chiudiTabella(true);
}

// The title depends on the size of the archive at the moment of printing, not on a value stored in
// the system.
void SezioneFiltroArchivio(ContestoProspetto &c)
{
    StampaTabellaCondizioni(
        c, {TitoloFiltroArchivio(NumeroEstrazioniStorico()),
            QStringLiteral("PRESENZA"),
            {maschere("PUNTI AMMESSI SU COLONNE IN ARCHIVIO", &S::CondAndFiltroArchivioPunti,
                      &S::CondAndFiltroArchivioRecuperi, &S::CondAndFiltroArchivioLivello)}});
}

// Evens and odds have two rows apiece, one for how many there are and one for the consecutive
// ones, read from the getters ending in Cons.
void SezionePariDispari(ContestoProspetto &c)
{
    StampaTabellaCondizioni(
        c,
        {QStringLiteral("PARI & DISPARI"),
         QStringLiteral("PRESENZA"),
         {maschere("PARI", &S::CondAndPariPunti, &S::CondAndPariRecuperi, &S::CondAndPariLivello),
          maschere("PARI CONSECUTIVI", &S::CondAndPariPuntiCons, &S::CondAndPariRecuperiCons,
                   &S::CondAndPariLivelloCons),
          maschere("DISPARI", &S::CondAndDispariPunti, &S::CondAndDispariRecuperi, &S::CondAndDispariLivello),
          maschere("DISPARI CONSECUTIVI", &S::CondAndDispariPuntiCons, &S::CondAndDispariRecuperiCons,
                   &S::CondAndDispariLivelloCons)}});
}

// The two halves have separate getters rather than an index, so they are listed by hand.
void SezioneMeta(ContestoProspetto &c)
{
    StampaTabellaCondizioni(
        c, {QStringLiteral("I & II META'"),
            QStringLiteral("PRESENZA"),
            {maschere("I META'", &S::CondAndIMetaPunti, &S::CondAndIMetaRecuperi, &S::CondAndIMetaLivello),
             maschere("II META'", &S::CondAndIIMetaPunti, &S::CondAndIIMetaRecuperi,
                      &S::CondAndIIMetaLivello)}});
}

void SezioneConsecutivita(ContestoProspetto &c)
{
    StampaTabellaCondizioni(c,
                            {QStringLiteral("CONSECUTIVITA'"),
                             QStringLiteral("PRESENZA"),
                             {maschere("NUMERI CONSECUTIVI", &S::CondAndConsecutivitaPunti,
                                       &S::CondAndConsecutivitaRecuperi, &S::CondAndConsecutivitaLivello)}});
}

void SezioneInterruzioni(ContestoProspetto &c)
{
    StampaTabellaCondizioni(c, {QStringLiteral("INTERRUZIONI"),
                                QStringLiteral("PRESENZA"),
                                {maschere("INTERRUZIONI", &S::CondAndInterruzioniPunti,
                                          &S::CondAndInterruzioniRecuperi, &S::CondAndInterruzioniLivello)}});
}

// The direct vortex comes before the inverse one. Either may print nothing, independently of the
// other.
void SezioneVortice(ContestoProspetto &c)
{
    tabellaVortice(c, Diretto);
    tabellaVortice(c, Inverso);
}

void SezioneParalleliSimmetrie(ContestoProspetto &c)
{
    StampaTabellaCondizioni(c, {QStringLiteral("PARALLELI & SIMMETRIE"),
                                QStringLiteral("PRESENZA"),
                                {maschere("PARALLELI", &S::CondAndParalleliPunti,
                                          &S::CondAndParalleliRecuperi, &S::CondAndParalleliLivello),
                                 maschere("SIMMETRIE", &S::CondAndSimmetriePunti,
                                          &S::CondAndSimmetrieRecuperi, &S::CondAndSimmetrieLivello),
                                 maschere("PARALLELI + SIMMETRIE", &S::CondAndParSimPunti,
                                          &S::CondAndParSimRecuperi, &S::CondAndParSimLivello)}});
}

// The getters are indexed by the divisor itself, 2 to 10, so the loop variable serves as both
// index and label.
void SezioneResti(ContestoProspetto &c)
{
    TabellaCondizioni t{QStringLiteral("RESTI"), QStringLiteral("PRESENZA"), {}};
    for (int d = 2; d <= 10; ++d)
        t.voci.push_back(maschere(QStringLiteral("RESTO ") + cifre(d), &S::CondAndRestiPunti,
                                  &S::CondAndRestiRecuperi, &S::CondAndRestiLivello, d));
    StampaTabellaCondizioni(c, t);
}

// Index and label are again the same number, the length from 1 to 15.
void SezioneSequele(ContestoProspetto &c)
{
    TabellaCondizioni t{QStringLiteral("SEQUELE/GRUPPI CINDIZIONATI"), QStringLiteral("PRESENZA"), {}};
    for (int n = 1; n <= 15; ++n)
        t.voci.push_back(maschere(QStringLiteral("LUNGHEZZA ") + cifre(n), &S::CondAndSequelePunti,
                                  &S::CondAndSequeleRecuperi, &S::CondAndSequeleLivello, n));
    StampaTabellaCondizioni(c, t);
}

// The lambda needs no capture because SommaNumeri is a constant of this file; it turns the OR row
// number into the five readings.
void SezioneSommaNumeri(ContestoProspetto &c)
{
    StampaTabellaCondizioni(c, {QStringLiteral("SOMMA NUMERI"), QStringLiteral("SOMMA AMMESSA"),
                                righeOr([](int r) { return letture(SommaNumeri, r); })});
}

void SezioneSommaCifra(ContestoProspetto &c)
{
    StampaTabellaCondizioni(c, {QStringLiteral("SOMMA IN CIFRA"),
                                QStringLiteral("PRESENZA"),
                                {maschere("CIFRE DELLA SOMMA NUMERI", &S::CondAndSommaCifraPunti,
                                          &S::CondAndSommaCifraRecuperi, &S::CondAndSommaCifraLivello)}});
}

// Tests the pickets one at a time, because the heading box of tabellaPicchetto would otherwise be
// printed for those without any condition.
void SezionePicchetti(ContestoProspetto &c)
{
    for (int p = 1; p <= 20; ++p) {
        bool impostato = false;
        for (int r = 0; r <= 9 && !impostato; ++r)
            impostato = voceIntervalli({}, sommaPercentuali(p, r))(c.sistema()).has_value();
        if (impostato)
            tabellaPicchetto(c, p);
    }
}

// There is one candidate row for each position of the column being played, so the table length
// follows Giocata().
void SezionePresenzeSuPosizione(ContestoProspetto &c)
{
    TabellaCondizioni t{QStringLiteral("PRESENZE SU POSIZIONE"), QStringLiteral("INTERVALLO"), {}};
    for (int i = 1; i <= c.sistema().Giocata(); ++i)
        t.voci.push_back(intervalli(QStringLiteral("POSIZIONE N. ") + cifre(i), PresenzeSu, i));
    StampaTabellaCondizioni(c, t);
}

// Positions count from 1 here too. Those without a requested parity drop out when parita is
// evaluated.
void SezionePosizioniPariDispari(ContestoProspetto &c)
{
    TabellaCondizioni t{QStringLiteral("POSIZIONI PARI & DISPARI"), QStringLiteral("NUMERO"), {}};
    for (int i = 1; i <= c.sistema().Giocata(); ++i)
        t.voci.push_back(parita(i));
    StampaTabellaCondizioni(c, t);
}

// Prepares three tables and prints those that have rows, then adds the interruptions of distances
// under a test of their own.
void SezioneDistanze(ContestoProspetto &c)
{
    static const char *const classiche[] = {"DISTANZA MINIMA", "DISTANZA MEDIA", "DISTANZA MASSIMA",
                                            "DISTANZA ESTREMA", "SOMMA DISTANZE"};
    const S &s = c.sistema();
    TabellaCondizioni classica{QStringLiteral("DISTANZE CLASSICHE"), QStringLiteral("INTERVALLO"), {}};
    // The getters count from 1 and the array of names from 0, hence the i - 1.
    for (int i = 1; i <= 5; ++i)
        classica.voci.push_back(intervalli(QString::fromLatin1(classiche[i - 1]), DistanzeClassiche, i));
    TabellaCondizioni caselle{QStringLiteral("DISTANZE TRA CASELLE"), QStringLiteral("INTERVALLO"), {}};
    // Neighbouring pairs are one fewer than the positions: with 10 positions the rows go from
    // CASELLE 1-2 to CASELLE 9-10.
    for (int i = 1; i <= s.Giocata() - 1; ++i)
        caselle.voci.push_back(intervalli(
            QStringLiteral("CASELLE ") + cifre(i) + QLatin1Char('-') + cifre(i + 1), DistanzeTra, i));
    TabellaCondizioni esatte{QStringLiteral("DISTANZE ESATTE"), QStringLiteral("PRESENZA"), {}};
    for (int i = 1; i <= 20; ++i)
        esatte.voci.push_back(distanzaEsatta(i));
    // The order of this list is the order on paper. A table with no row in use is skipped here,
    // before anything of it is printed.
    for (const TabellaCondizioni *t : {&classica, &caselle, &esatte}) {
        if (TabellaHaRighe(s, *t))
            StampaTabellaCondizioni(c, *t);
    }
    // interruzioniDistanze always gives a row, so this test is what keeps an unused table out of
    // the report. Adding in 64 bits avoids an overflow of the two masks.
    if (int64_t(s.CondAndDistanzeInterruzioniPunti()) + s.CondAndDistanzeInterruzioniRecuperi() > 0)
        StampaTabellaCondizioni(c, {QStringLiteral("INTERRUZIONI DI DISTANZE"),
                                    QStringLiteral("PRESENZA"),
                                    {[](const S &x) { return std::optional(interruzioniDistanze(x)); }}});
}

void SezioneBaricentro(ContestoProspetto &c)
{
    TabellaCondizioni t{QStringLiteral("BARICENTRO"), QStringLiteral("INTERVALLO"), {}};
    // Indexes 0 to 4 are labelled 1 to 5. The field of action is part of the label, so it is read
    // from the system now, while the interval values are read when the row is evaluated.
    for (int i = 0; i <= 4; ++i)
        t.voci.push_back(intervalli(QStringLiteral("OR N. ") + cifre(i + 1) +
                                        QStringLiteral(" - Campo di azione: ") +
                                        mkzBitInLista(c.sistema().CondAndBaricentroCampo(i)),
                                    Baricentro, i));
    StampaTabellaCondizioni(c, t);
}
