/*
 * Turns a snapshot of the system into what the main window should show, without touching a widget.
 * ingressiDa copies the system's flags and counts, plus two globals, into a plain record;
 * calcolaStato then works from that record alone. Its helpers fill tables keyed by command or
 * label name, where a later write replaces an earlier one, so a general rule comes first and its
 * exceptions after. The state code must be set before the labels, and the commands settled before
 * the buttons copy them.
 */
#include "ui/main/logica/CalcoloStato.h"

#include "core/Combinatoria.h"
#include "core/Globali.h"
#include "engine/setup/EsitoElaborazione.h"
#include "model/clsSistema.h"

#include <QLocale>

namespace {

// The AND items in the order of the check-mark table, each with its kind.
struct VoceAnd
{
    const char *id;
    // Index into IngressiStato::veroAnd, so it must stay within 1..18; the array has 19 slots and
    // slot 0 is unused.
    int tipo;
};
// Row order and kind are independent: kind 16 sits between 4 and 5, and 17 between 7 and 8. Pair
// each id with its own number rather than its position.
constexpr VoceAnd kVociAnd[] = {
    {"mnuProgettoAndPD", 1},
    {"mnuProgettoAndMeta", 2},
    {"mnuProgettoAndConsecutivita", 3},
    {"mnuProgettoAndInterruzioni", 4},
    {"mnuProgettoAndVortice", 16},
    {"mnuProgettoAndParSim", 5},
    {"mnuProgettoAndResti", 6},
    {"mnuProgettoAndSommaNumeri", 7},
    {"mnuProgettoAndSommaCifra", 17},
    {"mnuProgettoAndSommaPercentuali", 8},
    {"mnuProgettoAndPresenzeSu", 9},
    {"mnuProgettoAndPosizioniPD", 10},
    {"mnuProgettoAndSequele", 11},
    {"mnuProgettoAndDistanze", 12},
    {"mnuProgettoAndBaricentro", 13},
    {"mnuProgettoAndFiltro", 14},
    {"mnuProgettoAndFiltroArchivio", 18},
    {"mnuProgettoAndSuperlink", 15},
};

// Commands that need columns in memory. The last one also gets a stricter rule in impostaColonne.
constexpr const char *kVociColonne[] = {
    "mnuStampaSchedine",           "mnuStampaVideo",          "mnuStampaDisco",
    "mnuFileSalvaTutto",           "mnuStampaCalvesa",        "mnuStampaTabulato",
    "mnuStampaProspettoColonne",   "mnuGestioneAnalisi",      "mnuGestioneSpoglio",
    "mnuGestioneControlloStorico", "mnuGestioneAccorpamento",
};

constexpr const char *kVociArchivio[] = {
    "mnuArchiviGestione",     "mnuArchiviNumerone",    "mnuArchiviAmbate",     "mnuArchiviAmbi",
    "mnuArchiviPari",         "mnuArchiviPariCons",    "mnuArchiviDispari",    "mnuArchiviDispariCons",
    "mnuArchiviCons",         "mnuArchiviSomma",       "mnuArchiviFiltro",     "mnuArchiviRitFre",
    "mnuArchiviAnalisi",      "mnuArchiviSpia",        "mnuArchiviPrevisioni", "mnuArchiviPicchetti",
    "mnuArchiviINumeriCaldi", "mnuArchiviRitardatari", "mnuArchiviTabelloni",
};

// Uses the default locale's separators: 1234.5 with two decimals reads "1,234.50" in US English
// and "1.234,50" in Italian. The result is for display, not for parsing back.
QString numero(double v, int decimali = 0)
{
    return QLocale().toString(v, 'f', decimali);
}

// The menu ids count from 0 while the boards count from 1, so board 1 is "mnuProgettoLinkQuadro0"
// and board 15 is "mnuProgettoLinkQuadro14".
QString voceLink(int i)
{
    return QStringLiteral("mnuProgettoLinkQuadro%1").arg(i);
}

void impostaChecks(const IngressiStato &in, StatoFinestra &s)
{
    s.spuntati[QStringLiteral("mnuProgettoGeneratore")] = in.generatoreColonne > 0;
    for (const VoceAnd &v : kVociAnd)
        s.spuntati[QLatin1String(v.id)] = in.veroAnd[v.tipo];
    s.spuntati[QStringLiteral("mnuProgettoAndRecuperi")] = in.recuperiFlag;
    s.spuntati[QStringLiteral("mnuProgettoAndRecuperiLink")] = in.recuperiLinkFlag;
    s.spuntati[QStringLiteral("mnuProgettoCommento")] = in.commento;
    s.spuntati[QStringLiteral("mnuProgettoZodiaco")] = in.zodiaco > 0;
    s.spuntati[QStringLiteral("mnuProgettoUmore")] = in.umore > 0;
    s.spuntati[QStringLiteral("mnuProgettoImmagine")] = in.mercante > 0;
    // Unlike the counters around it, this one rests at 1, so only 2 or more earns a check mark.
    s.spuntati[QStringLiteral("mnuProgettoQuote")] = in.quote > 1;
    for (int i = 1; i <= 15; ++i)
        s.spuntati[voceLink(i - 1)] = in.veroLink[i];
    s.spuntati[QStringLiteral("mnuProgettoLinkCrosslink")] = in.crosslink > 0;
}

// Pronostico and Filtro exclude each other as the source of a valid system. With flagPronostico 2,
// Filtro is checked and Pronostico disabled; with any other value, Pronostico is checked. While
// the system is not valid neither is checked and both stay enabled, so there is a way to begin.
void impostaSviluppabilita(const IngressiStato &in, StatoFinestra &s)
{
    const bool valido = in.sviluppoValido;
    const bool disco = in.flagPronostico == 2;
    s.abilitati[QStringLiteral("mnuProgettoPronostico")] = !valido || !disco;
    s.spuntati[QStringLiteral("mnuProgettoPronostico")] = valido && !disco;
    s.abilitati[QStringLiteral("mnuProgettoFiltro")] = true;
    s.spuntati[QStringLiteral("mnuProgettoFiltro")] = valido && disco;

    for (const char *id :
         {"mnuProgettoGeneratore", "mnuProgettoAnd", "mnuProgettoAndRecuperi", "mnuProgettoAndRecuperiLink",
          "mnuProgettoCommento", "mnuProgettoZodiaco", "mnuProgettoUmore", "mnuProgettoImmagine",
          "mnuProgettoQuote", "mnuProgettoLink", "mnuSviluppoElaborazione", "mnuSviluppoSviluppo",
          "mnuSviluppoConfigura", "mnuSviluppoCondizioni", "mnuGestioneDebug", "mnuStampaProspetto"})
        s.abilitati[QLatin1String(id)] = valido;
    for (const VoceAnd &v : kVociAnd)
        s.abilitati[QLatin1String(v.id)] = valido;
    // Must follow the loop above, which has just enabled this id on validity alone; here it also
    // needs the archive.
    s.abilitati[QStringLiteral("mnuProgettoAndFiltroArchivio")] = valido && in.archivioPresente;
    s.abilitati[QStringLiteral("mnuProgettoLinkCrosslink")] = valido && in.condizioniLink;
}

void impostaColonne(const IngressiStato &in, StatoFinestra &s)
{
    for (const char *id : kVociColonne)
        s.abilitati[QLatin1String(id)] = in.colonneInMemoria;
    // Replaces the value the loop gave this id. With columns in memory, counts of 100 and 100
    // leave it enabled, while 40 accorpate against 100 non accorpate disable it.
    s.abilitati[QStringLiteral("mnuGestioneAccorpamento")] =
        in.colonneInMemoria && in.colonneAccorpate >= in.colonneNonAccorpate;
}

// The order of the tests sets the priority: 0 for a system that is not valid, whatever the other
// flags say; 1 for one unchanged since its development; then 2 when the forecast is out of date
// too, 3 when it still holds.
int codiceDi(const IngressiStato &in)
{
    if (!in.sviluppoValido)
        return 0;
    if (!in.modificatoSviluppo)
        return 1;
    return in.modificatoPrevisioni ? 2 : 3;
}

// Shows or hides the data labels as a group. A forecast has no reduced count or cost, so with both
// arguments true those labels are hidden while the integral and conditioned ones show. The
// visibility of lblAcc is not ruled on here: the callers blank its text instead.
void mostraDatiSistema(StatoFinestra &s, bool visibile, bool previsione)
{
    for (const char *id : {"lblNome", "lblIntegrali", "lblCondizionate", "lblDescNome", "lblDescI",
                           "lblDescC", "lblDatiSistema"})
        s.visibili[QLatin1String(id)] = visibile;
    const bool altri = previsione ? !visibile : visibile;
    for (const char *id : {"lblRidotte", "lblCosto", "lblDescR", "lblDescCo", "lblDescAcc"})
        s.visibili[QLatin1String(id)] = altri;
    s.testi[QStringLiteral("lblDescC")] = previsione ? QStringLiteral("Previsione colonne condizionate:")
                                                     : QStringLiteral("Colonne condizionate:");
}

// Reads s.codiceStato, which must already be set. A label left out of testi keeps its old text, so
// each branch blanks the counts it does not fill.
void impostaEtichette(const IngressiStato &in, StatoFinestra &s)
{
    s.testi[QStringLiteral("lblNome")] = in.nome;
    switch (s.codiceStato) {
    case 0:
        for (const char *id : {"lblIntegrali", "lblCondizionate", "lblRidotte", "lblCosto", "lblAcc"})
            s.testi[QLatin1String(id)] = QString();
        mostraDatiSistema(s, false, false);
        break;
    case 1:
        s.testi[QStringLiteral("lblIntegrali")] = numero(in.integrali);
        s.testi[QStringLiteral("lblCondizionate")] = numero(in.condizionate);
        s.testi[QStringLiteral("lblRidotte")] = numero(in.ridotte);
        s.testi[QStringLiteral("lblAcc")] = numero(in.colonneAccorpate);
        s.testi[QStringLiteral("lblCosto")] = numero(in.costo, in.valutaDecimali);
        mostraDatiSistema(s, true, false);
        break;
    default:
        // Codes 2 and 3 have no developed counts to show. Blanking first keeps figures of an
        // earlier development from staying beside a forecast; lblCosto keeps its text but is
        // hidden by both calls below.
        for (const char *id : {"lblIntegrali", "lblCondizionate", "lblRidotte", "lblAcc"})
            s.testi[QLatin1String(id)] = QString();
        // One figure other than zero is enough: 500 integral and 0 conditioned columns still show,
        // the second as 0. Two zeros mean there is no forecast to display.
        if (in.previsioneIntegrali != 0 || in.previsioneCondizionate != 0) {
            s.testi[QStringLiteral("lblIntegrali")] = numero(in.previsioneIntegrali);
            s.testi[QStringLiteral("lblCondizionate")] = numero(in.previsioneCondizionate);
            mostraDatiSistema(s, true, true);
        } else {
            mostraDatiSistema(s, false, false);
        }
        break;
    }
}

} // namespace

// Choosing 10 of 20 gives 184,756 columns; at a price of 1.00 the doubled cost is 369,512.00,
// formatted like the real cost so that the widths compare.
QString cifraPiuLarga(double costoColonna, int valutaDecimali)
{
    return numero(Combinazioni(20, 10, 0) * costoColonna * 2, valutaDecimali);
}

QString conteggioPiuLargo()
{
    return numero(Combinazioni(20, 10, 0));
}

// The position is the button's index: calcolaStato fills pulsanti[i] from entry i, so reordering
// rows moves states to other buttons. The size must match StatoFinestra::pulsanti.
const std::array<const char *, 21> &comandiPulsantiCondizione()
{
    static const std::array<const char *, 21> comandi = {
        "mnuProgettoPronostico",
        "mnuProgettoAndFiltro",
        "mnuProgettoAndFiltroArchivio",
        "mnuProgettoAndPD",
        "mnuProgettoAndMeta",
        "mnuProgettoAndConsecutivita",
        "mnuProgettoAndInterruzioni",
        "mnuProgettoAndVortice",
        "mnuProgettoAndParSim",
        "mnuProgettoAndResti",
        "mnuProgettoAndSommaNumeri",
        "mnuProgettoAndSommaCifra",
        "mnuProgettoAndSommaPercentuali",
        "mnuProgettoAndPresenzeSu",
        "mnuProgettoAndPosizioniPD",
        "mnuProgettoAndSequele",
        "mnuProgettoAndDistanze",
        "mnuProgettoAndBaricentro",
        "mnuProgettoAndSuperlink",
        "mnuProgettoAndRecuperi",
        "mnuProgettoAndRecuperiLink",
    };
    return comandi;
}

StatoFinestra calcolaStato(const IngressiStato &in, std::optional<int> codiceForzato)
{
    StatoFinestra s;
    s.abilitati[QStringLiteral("mnuSviluppoCondizioniAND")] = in.condizioniAnd;
    s.abilitati[QStringLiteral("mnuSviluppoCondizioniLINK")] = in.condizioniLink;
    impostaChecks(in, s);
    s.abilitati[QStringLiteral("mnuFileSalva")] = !in.salvato;
    impostaSviluppabilita(in, s);
    impostaColonne(in, s);

    // A forced code replaces the one derived from the flags, so a system that entered as 2 stays 2
    // even if the estimate has since cleared modificatoPrevisioni, which would otherwise give 3.
    s.codiceStato = codiceForzato.value_or(codiceDi(in));
    // Only an unforced pass can ask for the estimate; the pass made with the forced code therefore
    // cannot ask for it again.
    s.stimaNecessaria = !codiceForzato && s.codiceStato == 2;
    // State 0 gives panel 0; state 1 gives 3 with columns in memory and 2 without; states 2 and 3
    // both give 1.
    s.codicePannello = s.codiceStato == 0 ? 0 : s.codiceStato == 1 ? (in.colonneInMemoria ? 3 : 2) : 1;
    // The reason only has meaning on panel 2; elsewhere it goes back to the default.
    s.senzaColonne = s.codicePannello == 2 ? in.senzaColonne : SenzaColonne::NessunaPassa;
    impostaEtichette(in, s);

    // Copies final values, so it has to run after every rule on these commands. An id with no
    // entry would read as enabled and unchecked.
    const auto &comandi = comandiPulsantiCondizione();
    for (size_t i = 0; i < comandi.size(); ++i) {
        const QString id = QLatin1String(comandi[i]);
        s.pulsanti[i] = {s.abilitato(id), s.spuntato(id)};
    }

    // None of these ids belongs to a condition button, which is why they can be set after the copy
    // above.
    for (const char *id : kVociArchivio)
        s.abilitati[QLatin1String(id)] = in.archivioPresente;
    s.gestioneArchiviAbilitato = in.archivioPresente;
    return s;
}

IngressiStato ingressiDa(const clsSistema &sistema, bool dopoProva)
{
    IngressiStato in;
    // Kind 0 asks about the AND kinds as a whole, and the next call does the same for the LINK
    // boards; the loops below ask one by one.
    in.condizioniAnd = sistema.CondizioniFlagAND(0);
    in.condizioniLink = sistema.CondizioniFlagLINK(0);
    in.generatoreColonne = sistema.GeneratoreColonne();
    // Starts at 1 to match the kinds in kVociAnd; slot 0 stays false.
    for (int k = 1; k <= 18; ++k)
        in.veroAnd[k] = sistema.CondizioniFlagVeroAND(k);
    in.recuperiFlag = sistema.CondAndRecuperiFlag();
    in.recuperiLinkFlag = sistema.CondAndRecuperiLinkFlag();
    in.commento = !sistema.Commento().isEmpty();
    in.zodiaco = sistema.Zodiaco();
    in.umore = sistema.Umore();
    in.mercante = sistema.Mercante();
    in.quote = sistema.Quote();
    for (int i = 1; i <= 15; ++i)
        in.veroLink[i] = sistema.CondizioniFlagVeroLINK(i);
    in.crosslink = sistema.CondLinkCrosslink();
    in.salvato = sistema.Salvato();
    in.sviluppoValido = sistema.SviluppoValido();
    in.flagPronostico = sistema.FlagPronostico();
    in.colonneInMemoria = sistema.ColonneInMemoria();
    in.colonneNonAccorpate = sistema.ProspettoColonneNonAccorpate();
    in.colonneAccorpate = sistema.ProspettoColonneAccorpate();
    in.modificatoSviluppo = sistema.ModificatoSviluppo();
    in.modificatoPrevisioni = sistema.ModificatoPrevisioni();
    in.nome = sistema.NomeSistema();
    in.integrali = sistema.ProspettoColonneIntegrali();
    in.condizionate = sistema.ProspettoColonneCondizionate();
    in.ridotte = sistema.ProspettoColonneRidotte();
    in.costo = sistema.CostoSistema();
    in.previsioneIntegrali = sistema.PrevisioneColonneIntegrali();
    in.previsioneCondizionate = sistema.PrevisioneColonneCondizionate();
    in.archivioPresente = gArchivioPresente;
    in.valutaDecimali = gValutaDecimali;
    // dopoProva counts only when the outcome is a completed trial: it tells a trial just run from
    // a system opened again. Any other outcome leaves the default, NessunaPassa.
    if (esitoElaborazione(sistema) == EsitoElaborazione::ProvaCompletata)
        in.senzaColonne = dopoProva ? SenzaColonne::ProvaCompletata : SenzaColonne::SistemaRiaperto;
    return in;
}
