/*
 * Picks the layout of a preview from its print profile and report kind, then runs the matching
 * builder over the preview's document. rigaDocumento makes the plan (passes, headers, footer,
 * builder) without touching the document, and GeneraDocumento carries it out. Builders and
 * preparations sit in two registries, which start with a set of entries and can be added to or
 * overwritten. For the kinds with a preparation, PreparaDatiReport has to succeed before
 * GeneraDocumento, since their builders read the tables it fills. A two-pass report runs its
 * builder twice, the first time just to count the pages.
 */
#include "print/preview/GeneraDocumento.h"

#include "core/ErroreNumerato.h"
#include "core/Globali.h"
#include "core/forms/PuntatoreOccupato.h"
#include "model/clsSistema.h"
#include "print/preview/BlocchiReport.h"
#include "print/preview/DataReport.h"
#include "print/preview/ReportArchivio.h"
#include "print/preview/ReportDebug.h"
#include "print/preview/ReportGriglie.h"
#include "print/preview/ReportSpoglio.h"

#include <QCursor>
#include <map>

namespace {

// The %d goes into the header as it is; nothing here replaces it. The page count is text added
// after it, as in "Pagina %d di 7".
const QString Pagina = QStringLiteral("Pagina %d");

// The map is built at the first call, so a registration made during another file's static
// initialisation already finds it filled and is not lost.
std::map<CostruttoreReport, FunzioneReport> &costruttori()
{
    // These builders take no "with columns" choice, so the wrappers drop the flag. A builder
    // without an entry has to be registered before its report is asked for, or GeneraDocumento
    // throws.
    static std::map<CostruttoreReport, FunzioneReport> registro = {
        {CostruttoreReport::ColonneSistema, [](DatiAnteprima &a, bool) { StampaColonneSistema(a); }},
        {CostruttoreReport::ColonneCruciverba, [](DatiAnteprima &a, bool) { StampaColonneCruciverba(a); }},
        {CostruttoreReport::DebugSistema, [](DatiAnteprima &a, bool) { StampaDebugSistema(a); }},
        {CostruttoreReport::Estrazioni, [](DatiAnteprima &a, bool) { StampaEstrazioni(a); }},
        {CostruttoreReport::Spoglio, [](DatiAnteprima &a, bool) { StampaSpoglio(a); }},
        {CostruttoreReport::SpoglioGlobale, [](DatiAnteprima &a, bool) { StampaSpoglioGlobale(a); }},
        {CostruttoreReport::Griglia, [](DatiAnteprima &a, bool) { StampaGriglia(a); }},
        {CostruttoreReport::Ritardatari, [](DatiAnteprima &a, bool) { StampaRitardatari(a); }},
        {CostruttoreReport::Tabellone, [](DatiAnteprima &a, bool) { StampaTabellone(a); }},
        {CostruttoreReport::NumeriCaldi, [](DatiAnteprima &a, bool) { StampaNumeriCaldi(a); }},
        {CostruttoreReport::Previsioni, [](DatiAnteprima &a, bool) { StampaPrevisioni(a); }},
        {CostruttoreReport::Picchetti, [](DatiAnteprima &a, bool) { StampaPicchetti(a); }},
        {CostruttoreReport::ElencoMatrici, [](DatiAnteprima &a, bool) { StampaElencoMatrici(a); }},
    };
    return registro;
}

// Keyed by TipoStampa, so the numbers must stay in step with the cases of profiloReport: 3 is I
// RITARDATARI in both.
std::map<int32_t, PreparazioneReport> &preparazioni()
{
    static std::map<int32_t, PreparazioneReport> registro = {
        {3, &PreparaRitardatari}, {4, &PreparaTabellone}, {5, &PreparaNumeriCaldi},
        {6, &PreparaPrevisioni},  {7, &PreparaPicchetti},
    };
    return registro;
}

// With no system the name is empty and the header ends after the colon.
QString nomeSistema(const DatiAnteprima &a)
{
    return a.Sistema ? a.Sistema->NomeSistema() : QString();
}

// A two-pass plan with the page count in its header: "Spoglio" gives "Spoglio||Pagina %d" in the
// first pass and "Spoglio||Pagina %d di 3" in the second.
RigaDocumento numerata(const QString &titolo, CostruttoreReport costruttore, bool conColonne = false)
{
    RigaDocumento r;
    r.passi = 2;
    r.intestazione = titolo + QStringLiteral("||") + Pagina;
    r.intestazioneSeconda = r.intestazione;
    r.conTotalePagine = true;
    r.costruttore = costruttore;
    r.conColonne = conColonne;
    r.titolo = titolo;
    return r;
}

// A report about one system, its header "<titolo>: <sistema>".
RigaDocumento delSistema(const QString &titolo, const QString &sistema, CostruttoreReport costruttore,
                         bool conColonne = false)
{
    RigaDocumento r = numerata(titolo + QStringLiteral(": ") + sistema, costruttore, conColonne);
    // numerata took the joined text as the title. Title and system are set apart again here
    // because the file name joins them itself and would otherwise carry the system twice.
    r.titolo = titolo;
    r.sistema = sistema;
    return r;
}

// A report made for one page, which a small paper can make go on over more.
RigaDocumento perUnaPagina(const QString &titolo, CostruttoreReport costruttore)
{
    // intestazione stays empty; a filled intestazioneSeContinua is what tells GeneraDocumento to
    // treat the report as one that may go on.
    RigaDocumento r;
    r.passi = 2;
    r.intestazioneSeContinua = titolo + QStringLiteral("||") + Pagina;
    r.costruttore = costruttore;
    r.titolo = titolo;
    return r;
}

// The crossword reports, in one pass.
RigaDocumento cruciverba(const QString &titolo, const DatiAnteprima &a, CostruttoreReport costruttore)
{
    RigaDocumento r;
    // One pass means no page count is known, so a caller that wants the total in the header has to
    // raise this to 2, as profiloColonne does.
    r.passi = 1;
    r.costruttore = costruttore;
    r.titolo = titolo;
    r.sistema = a.NomeDocumento;
    return r;
}

// An archive grid, its pages headed with the name its first page shows above it ("Ambi", "Numeri
// PARI"), as every other report's pages are headed with its own title; the job and its file keep
// the archive's name.
RigaDocumento grigliaArchivio(const DatiAnteprima &a)
{
    const QString archivio = QStringLiteral("Archivio");
    const QString nome = a.Griglia.Tag.trimmed();
    // A blank Tag falls back to the archive's name, so the header is not left without a title.
    RigaDocumento r = numerata(nome.isEmpty() ? archivio : nome, CostruttoreReport::Griglia);
    r.titolo = archivio;
    return r;
}

// Kinds without a case of their own, 10 among them, get the system prospectus. The system's name
// comes from Sistema, NomeSistema or NomeDocumento depending on the kind.
RigaDocumento profiloReport(const DatiAnteprima &a)
{
    using C = CostruttoreReport;
    const QString prospetto = QStringLiteral("Prospetto sistema");
    switch (a.TipoStampa) {
    case 1: return delSistema(QStringLiteral("Debug sistema"), nomeSistema(a), C::DebugSistema);
    case 2: return grigliaArchivio(a);
    case 3: return perUnaPagina(QStringLiteral("I RITARDATARI"), C::Ritardatari);
    case 4: return perUnaPagina(QStringLiteral("TABELLONE ANALITICO"), C::Tabellone);
    case 5: return perUnaPagina(QStringLiteral("I NUMERI CALDI"), C::NumeriCaldi);
    case 6: return perUnaPagina(QStringLiteral("PREVISIONI"), C::Previsioni);
    case 7: return perUnaPagina(QStringLiteral("PICCHETTO"), C::Picchetti);
    case 8: return perUnaPagina(QStringLiteral("ESTRAZIONI"), C::Estrazioni);
    case 9: return delSistema(QStringLiteral("Spoglio sistema"), a.NomeSistema, C::Spoglio);
    case 11: return numerata(QStringLiteral("Spoglio"), C::SpoglioGlobale);
    case 12: return numerata(QStringLiteral("Elenco Matrici"), C::ElencoMatrici);
    case 13: return delSistema(prospetto, a.NomeDocumento, C::ProspettoRid, false);
    case 14: return delSistema(prospetto, a.NomeDocumento, C::ProspettoBanco);
    case 15: return delSistema(prospetto, a.NomeDocumento, C::CedoleBanco);
    case 16: return delSistema(prospetto, a.NomeDocumento, C::CedoleRAuto);
    // The header carries the competition line and no page number, in keeping with the single pass.
    // CruciverbaFigura 1 picks the crossword builder and other values the figure one.
    case 17: {
        RigaDocumento r =
            cruciverba(prospetto, a, a.CruciverbaFigura == 1 ? C::ProspettoCruciverba : C::ProspettoFigura);
        r.intestazione =
            prospetto + QStringLiteral(": ") + a.NomeDocumento + QStringLiteral("||") + LineaConcorso();
        return r;
    }
    // No header is set here, and rigaDocumento gives this kind no footer either.
    case 18:
        return cruciverba(QStringLiteral("Cedole"), a,
                          a.CruciverbaFigura == 1 ? C::CedoleCruciverba : C::CedoleFigura);
    default: return delSistema(prospetto, nomeSistema(a), C::ProspettoSistema, false);
    }
}

RigaDocumento profiloColonne(const DatiAnteprima &a)
{
    if (a.TipoStampa != 17)
        return delSistema(QStringLiteral("Colonne del sistema"), a.NomeSistema,
                          CostruttoreReport::ColonneSistema);
    RigaDocumento r = cruciverba(QStringLiteral("Colonne sistema"), a, CostruttoreReport::ColonneCruciverba);
    // Overrides the single pass of cruciverba, since this header shows the total.
    r.passi = 2;
    r.conTotalePagine = true;
    const QString titolo = r.titolo + QStringLiteral(": ") + a.NomeDocumento + QStringLiteral("||");
    const QString c = LineaConcorso();
    r.intestazione = titolo + c;
    // The page number follows the competition line after a blank; with no such line it stands
    // alone, without the leading blank.
    r.intestazioneSeconda = c.isEmpty() ? titolo + Pagina : r.intestazione + QLatin1Char(' ') + Pagina;
    return r;
}

} // namespace

// A second registration for the same builder replaces the first. An empty function counts as no
// builder at all.
void registraCostruttoreReport(CostruttoreReport costruttore, FunzioneReport funzione)
{
    costruttori()[costruttore] = std::move(funzione);
}

void registraPreparazioneReport(int32_t tipo, PreparazioneReport preparazione)
{
    preparazioni()[tipo] = std::move(preparazione);
}

bool PreparaDatiReport(DatiAnteprima &a)
{
    const auto trovata = preparazioni().find(a.TipoStampa);
    // The order of the tests matters: the entry may be read only once it is known to exist, and
    // called only if it is not empty.
    return trovata == preparazioni().end() || !trovata->second || trovata->second(a);
}

// An unknown profile returns the plan as constructed, with zero passes and no footer, and
// GeneraDocumento then leaves the document as it was.
RigaDocumento rigaDocumento(const DatiAnteprima &a)
{
    RigaDocumento r;
    switch (a.ProfiloStampa) {
    case 1: r = profiloReport(a); break;
    case 2:
        // Kind 13 has its own builder and takes its name from the document; the other kinds share
        // the system one. Both get the flag that adds the columns.
        r = a.TipoStampa == 13 ? delSistema(QStringLiteral("Prospetto e colonne del sistema"),
                                            a.NomeDocumento, CostruttoreReport::ProspettoRid, true)
                               : delSistema(QStringLiteral("Prospetto e colonne del sistema"), nomeSistema(a),
                                            CostruttoreReport::ProspettoSistema, true);
        break;
    case 3: r = profiloColonne(a); break;
    default: return r;
    }
    if (a.TipoStampa != 18)
        r.piede = QStringLiteral("|") + gAvvisoPiePagina + QLatin1Char('\n') + gSitoWeb;
    return r;
}

void GeneraDocumento(DatiAnteprima &a)
{
    // Declared first so that its destructor runs on every way out, exceptions included.
    PuntatoreOccupato puntatore;
    const RigaDocumento riga = rigaDocumento(a);
    if (riga.passi == 0)
        return;
    const auto trovato = costruttori().find(riga.costruttore);
    if (trovato == costruttori().end() || !trovato->second)
        throw ErroreNumerato(
            0, QStringLiteral("GeneraDocumento"),
            QStringLiteral("Questo report non è disponibile in questa versione del programma."));
    // A copy, so the function stays alive for both passes even if its registry entry is replaced
    // meanwhile.
    const FunzioneReport costruttore = trovato->second;
    VPDocumento &vp = a.vp;
    const bool seContinua = !riga.intestazioneSeContinua.isEmpty();
    // The first pass lays the pages out under the header a report that goes on has: one that fits a
    // page without it fits it all the more.
    vp.setHeader(seContinua ? riga.intestazioneSeContinua : riga.intestazione);
    vp.setFooter(riga.piede);
    if (riga.passi == 1) {
        vp.StartDoc();
        costruttore(a, riga.conColonne);
        vp.EndDoc();
        return;
    }
    // The first pass only counts the pages; what it lays out is built again below.
    vp.setSoloPaginazione(true);
    // The counting mode belongs to the document, which outlives this call: left on after a
    // failure, it would still be in force for the next build.
    try {
        vp.StartDoc();
        costruttore(a, riga.conColonne);
        vp.EndDoc();
    } catch (...) {
        vp.setSoloPaginazione(false);
        throw;
    }
    vp.setSoloPaginazione(false);
    // Read after the first EndDoc and before the next StartDoc, while the document still holds the
    // counted pages.
    const int n = vp.PageCount(); // a count past 32767 pages is shown whole, not wrapped
    const QString di = QStringLiteral(" di ") + QString::number(n);
    // For PREVISIONI, one page gives an empty header and three give "PREVISIONI||Pagina %d di 3".
    if (seContinua)
        vp.setHeader(n > 1 ? riga.intestazioneSeContinua + di : QString());
    else
        vp.setHeader(riga.conTotalePagine ? riga.intestazioneSeconda + di : riga.intestazioneSeconda);
    vp.setFooter(riga.piede);
    // The builder starts over on the same data, so it must not use up or change what it reads: a
    // different layout would make the printed total wrong.
    vp.StartDoc();
    costruttore(a, riga.conColonne);
    vp.EndDoc();
}
