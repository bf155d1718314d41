/*
 * Checks how calcolaStato turns the flags and counts of a system into what the main window shows:
 * state and panel codes, enabled and checked menu entries, condition buttons, label texts and
 * label visibility. Nearly every test starts from the same developable system, changes a few
 * inputs and reads the returned StatoFinestra. That result is a snapshot, so a test that changes
 * an input afterwards has to call calcolaStato again. The optional second argument stands for a
 * refresh in which the estimate has already run.
 */
#include "ui/main/logica/CalcoloStato.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A developable system with its forecast estimated, no conditions, nothing developed.
IngressiStato sviluppabile()
{
    // Fields not set here keep their defaults, and some tests lean on them: the disk filter test
    // expects an estimate to be needed without touching modificatoSviluppo or
    // modificatoPrevisioni, which the table of codes grants only when both are true.
    IngressiStato in;
    in.sviluppoValido = true;
    // 1 checks the forecast entry; 2, used in the disk filter test, checks mnuProgettoFiltro
    // instead and disables the forecast.
    in.flagPronostico = 1;
    in.nome = QStringLiteral("Prova");
    in.archivioPresente = true;
    return in;
}

// Entries that need only a valid system: disabled for an empty one, enabled for the baseline even
// though no columns are in memory.
const QStringList kVociSviluppo = {"mnuSviluppoElaborazione", "mnuSviluppoSviluppo", "mnuSviluppoConfigura",
                                   "mnuSviluppoCondizioni",   "mnuGestioneDebug",    "mnuStampaProspetto"};
// Leaves out the entries with rules of their own: the forecast and the disk filter are open on a
// new system, mnuProgettoLinkCrosslink needs condizioniLink, and mnuProgettoAndFiltroArchivio
// follows the archive.
const QStringList kVociProgetto = {
    "mnuProgettoGeneratore", "mnuProgettoAnd",     "mnuProgettoAndRecuperi", "mnuProgettoAndRecuperiLink",
    "mnuProgettoCommento",   "mnuProgettoZodiaco", "mnuProgettoUmore",       "mnuProgettoImmagine",
    "mnuProgettoQuote",      "mnuProgettoLink",    "mnuProgettoAndPD",       "mnuProgettoAndSuperlink"};
// Entries that need columns in memory. mnuGestioneAccorpamento is not among them because it also
// depends on the two column counts.
const QStringList kVociColonne = {"mnuStampaSchedine",          "mnuStampaVideo",     "mnuStampaDisco",
                                  "mnuFileSalvaTutto",          "mnuStampaCalvesa",   "mnuStampaTabulato",
                                  "mnuStampaProspettoColonne",  "mnuGestioneAnalisi", "mnuGestioneSpoglio",
                                  "mnuGestioneControlloStorico"};

// Expects one enabled state for a whole list; EXPECT rather than ASSERT lets a run report each
// wrong id, not just the first.
void tutte(const StatoFinestra &s, const QStringList &ids, bool abilitate)
{
    for (const QString &id : ids)
        EXPECT_EQ(s.abilitato(id), abilitate) << id.toStdString();
}

} // namespace

TEST(CalcoloStato, StateAndPanelCodesFollowTheSystemFlags)
{
    // The rows fix which flag wins. An invalid system gives 0 and 0 even with columns in memory. A
    // valid, unmodified one gives state 1, with panel 3 if it has columns and 2 if not, whatever
    // modPrevisioni says. A modified one shows panel 1 and has state 2 while its estimate is out
    // of date, 3 once it is current.
    const struct
    {
        bool valido, modSviluppo, modPrevisioni, colonne;
        int stato, pannello;
        // True in just one row, the valid system with both modified flags set; an invalid system
        // asks for no estimate even with the same two flags.
        bool stima;
    } casi[] = {
        {false, true, true, false, 0, 0, false},  {false, false, false, true, 0, 0, false},
        {true, false, false, false, 1, 2, false}, {true, false, true, true, 1, 3, false},
        {true, true, true, false, 2, 1, true},    {true, true, false, false, 3, 1, false},
    };
    for (const auto &c : casi) {
        IngressiStato in = sviluppabile();
        in.sviluppoValido = c.valido;
        in.modificatoSviluppo = c.modSviluppo;
        in.modificatoPrevisioni = c.modPrevisioni;
        in.colonneInMemoria = c.colonne;
        const StatoFinestra s = calcolaStato(in);
        EXPECT_EQ(s.codiceStato, c.stato);
        EXPECT_EQ(s.codicePannello, c.pannello);
        EXPECT_EQ(s.stimaNecessaria, c.stima);
    }
}

TEST(CalcoloStato, ANewSystemOffersOnlyTheForecastAndTheDiskFilter)
{
    // Default inputs throughout: no valid system, no forecast and no archive.
    const StatoFinestra s = calcolaStato(IngressiStato{});
    tutte(s, kVociSviluppo, false);
    tutte(s, kVociProgetto, false);
    tutte(s, kVociColonne, false);
    EXPECT_FALSE(s.abilitato("mnuProgettoLinkCrosslink"));
    EXPECT_TRUE(s.abilitato("mnuProgettoPronostico"));
    EXPECT_TRUE(s.abilitato("mnuProgettoFiltro"));
    EXPECT_FALSE(s.spuntato("mnuProgettoPronostico"));
    EXPECT_FALSE(s.spuntato("mnuProgettoFiltro"));
    EXPECT_FALSE(s.abilitato("mnuFileSalva"));
    // value(l) without a fallback yields false for an absent label too, so this passes whether the
    // label is hidden or simply not listed.
    for (const char *l :
         {"lblNome", "lblIntegrali", "lblCondizionate", "lblRidotte", "lblCosto", "lblDescNome", "lblDescI",
          "lblDescC", "lblDescR", "lblDescCo", "lblDescAcc", "lblDatiSistema"})
        EXPECT_FALSE(s.visibili.value(l)) << l;
    // Button 0 goes with the forecast entry, which is why it is the one button a new system leaves
    // enabled.
    EXPECT_TRUE(s.pulsanti[0].abilitato);
    EXPECT_FALSE(s.pulsanti[0].spuntato);
    for (size_t i = 1; i < s.pulsanti.size(); ++i)
        EXPECT_FALSE(s.pulsanti[i].abilitato) << i;
    // Commands the refresh does not rule on stay enabled.
    EXPECT_TRUE(s.abilitato("mnuFileNuovo"));
    EXPECT_TRUE(s.abilitato("mnuSviluppoCronologia"));
}

TEST(CalcoloStato, ADevelopableSystemEnablesItsCommandsAndTheForecastChecks)
{
    const StatoFinestra s = calcolaStato(sviluppabile());
    tutte(s, kVociSviluppo, true);
    tutte(s, kVociProgetto, true);
    EXPECT_TRUE(s.spuntato("mnuProgettoPronostico"));
    EXPECT_FALSE(s.spuntato("mnuProgettoFiltro"));
    EXPECT_FALSE(s.abilitato("mnuProgettoLinkCrosslink")) << "no LINK board holds columns";
    EXPECT_TRUE(s.pulsanti[0].abilitato && s.pulsanti[0].spuntato);
    // Button 20 belongs to mnuProgettoAndRecuperiLink, as the check mark table below shows; on a
    // new system it is disabled.
    EXPECT_TRUE(s.pulsanti[20].abilitato);
}

TEST(CalcoloStato, EachCheckMarkFollowsItsFlag)
{
    using Modifica = std::function<void(IngressiStato &)>;
    // Each row sets one input and names the entry, and the button if there is one, that must
    // become checked. The numbers do not line up and must not be derived from each other:
    // veroAnd[16] checks button 7, veroAnd[17] button 11, and veroLink[5] the entry
    // mnuProgettoLinkQuadro4.
    const struct
    {
        const char *voce;
        Modifica imposta;
        int pulsante; // -1: no condition button
    } casi[] = {
        {"mnuProgettoGeneratore", [](IngressiStato &in) { in.generatoreColonne = 5; }, -1},
        {"mnuProgettoAndPD", [](IngressiStato &in) { in.veroAnd[1] = true; }, 3},
        {"mnuProgettoAndVortice", [](IngressiStato &in) { in.veroAnd[16] = true; }, 7},
        {"mnuProgettoAndSommaCifra", [](IngressiStato &in) { in.veroAnd[17] = true; }, 11},
        {"mnuProgettoAndFiltro", [](IngressiStato &in) { in.veroAnd[14] = true; }, 1},
        {"mnuProgettoAndFiltroArchivio", [](IngressiStato &in) { in.veroAnd[18] = true; }, 2},
        {"mnuProgettoAndSuperlink", [](IngressiStato &in) { in.veroAnd[15] = true; }, 18},
        {"mnuProgettoAndBaricentro", [](IngressiStato &in) { in.veroAnd[13] = true; }, 17},
        {"mnuProgettoAndRecuperi", [](IngressiStato &in) { in.recuperiFlag = true; }, 19},
        {"mnuProgettoAndRecuperiLink", [](IngressiStato &in) { in.recuperiLinkFlag = true; }, 20},
        {"mnuProgettoCommento", [](IngressiStato &in) { in.commento = true; }, -1},
        {"mnuProgettoZodiaco", [](IngressiStato &in) { in.zodiaco = 3; }, -1},
        {"mnuProgettoUmore", [](IngressiStato &in) { in.umore = 1; }, -1},
        {"mnuProgettoImmagine", [](IngressiStato &in) { in.mercante = 40; }, -1},
        {"mnuProgettoQuote", [](IngressiStato &in) { in.quote = 2; }, -1},
        {"mnuProgettoLinkQuadro4", [](IngressiStato &in) { in.veroLink[5] = true; }, -1},
        {"mnuProgettoLinkCrosslink", [](IngressiStato &in) { in.crosslink = 4; }, -1},
    };
    for (const auto &c : casi) {
        // A fresh baseline for each row, so that a flag set by an earlier row cannot be what
        // checks the mark.
        IngressiStato in = sviluppabile();
        const StatoFinestra prima = calcolaStato(in);
        c.imposta(in);
        const StatoFinestra dopo = calcolaStato(in);
        // The state before the change must be unchecked, otherwise the check after it would prove
        // nothing about the flag.
        EXPECT_FALSE(prima.spuntato(c.voce)) << c.voce;
        EXPECT_TRUE(dopo.spuntato(c.voce)) << c.voce;
        // Rows with -1 have to be skipped here, since the value is used directly as an index.
        if (c.pulsante >= 0) {
            EXPECT_FALSE(prima.pulsanti[c.pulsante].spuntato) << c.voce;
            EXPECT_TRUE(dopo.pulsanti[c.pulsante].spuntato) << c.voce;
        }
    }
    IngressiStato unaQuota = sviluppabile();
    // The boundary of the quote row above: 2 checks the mark, 1 does not, so a plain test for
    // non-zero would fail here.
    unaQuota.quote = 1;
    EXPECT_FALSE(calcolaStato(unaQuota).spuntato("mnuProgettoQuote"));
}

TEST(CalcoloStato, ADiskFilterReplacesTheForecast)
{
    IngressiStato in = sviluppabile();
    in.flagPronostico = 2;
    const StatoFinestra s = calcolaStato(in);
    EXPECT_FALSE(s.abilitato("mnuProgettoPronostico"));
    EXPECT_FALSE(s.spuntato("mnuProgettoPronostico"));
    EXPECT_TRUE(s.spuntato("mnuProgettoFiltro"));
    EXPECT_FALSE(s.pulsanti[0].abilitato);
    // Replacing the forecast with a filter does not do away with the estimate.
    EXPECT_TRUE(s.stimaNecessaria);
}

TEST(CalcoloStato, ColumnCommandsNeedColumnsInMemoryAndMergingNeedsSingleColumns)
{
    const struct
    {
        bool colonne;
        // Merging needs both columns in memory and equal counts. In the first row 0 equals 0 but
        // there are no columns, so it stays disabled; 66 and 66 allow it; 66 and 6 mean the
        // columns are already merged.
        double nonAccorpate, accorpate;
        bool comandiColonne, accorpa;
    } casi[] = {
        {false, 0, 0, false, false},
        {true, 66, 66, true, true},
        {true, 66, 6, true, false}, // 6 columns of 12 numbers stand for 66 single columns
    };
    for (const auto &c : casi) {
        IngressiStato in = sviluppabile();
        // Needed for the panel code below: a system still marked as modified would get 1 instead
        // of 3 or 2.
        in.modificatoSviluppo = false;
        in.colonneInMemoria = c.colonne;
        in.colonneNonAccorpate = c.nonAccorpate;
        in.colonneAccorpate = c.accorpate;
        const StatoFinestra s = calcolaStato(in);
        tutte(s, kVociColonne, c.comandiColonne);
        EXPECT_EQ(s.abilitato("mnuGestioneAccorpamento"), c.accorpa);
        EXPECT_EQ(s.codicePannello, c.colonne ? 3 : 2);
    }
    for (SenzaColonne perche : {SenzaColonne::ProvaCompletata, SenzaColonne::SistemaRiaperto}) {
        IngressiStato senza = sviluppabile();
        senza.modificatoSviluppo = false;
        senza.senzaColonne = perche;
        // With no columns in memory the reason must come through unchanged, since the assistant's
        // wording depends on it.
        EXPECT_EQ(calcolaStato(senza).senzaColonne, perche);
        senza.modificatoSviluppo = true; // changed since: the last run no longer counts
        EXPECT_EQ(calcolaStato(senza).senzaColonne, SenzaColonne::NessunaPassa);
    }
}

TEST(CalcoloStato, DataLabelsShowCountsForecastsOrNothing)
{
    IngressiStato sviluppato = sviluppabile();
    // A system unchanged since its development shows real counts and its cost, in Italian format:
    // 184756 becomes "184.756" and 1234.5 becomes "1.234,50".
    sviluppato.modificatoSviluppo = false;
    sviluppato.integrali = 184756;
    sviluppato.condizionate = 1234;
    sviluppato.ridotte = 56;
    sviluppato.colonneAccorpate = 56;
    sviluppato.costo = 1234.5;
    const StatoFinestra s1 = calcolaStato(sviluppato);
    EXPECT_EQ(s1.testi.value("lblIntegrali"), "184.756");
    EXPECT_EQ(s1.testi.value("lblCondizionate"), "1.234");
    EXPECT_EQ(s1.testi.value("lblRidotte"), "56");
    EXPECT_EQ(s1.testi.value("lblAcc"), "56");
    EXPECT_EQ(s1.testi.value("lblCosto"), "1.234,50");
    EXPECT_EQ(s1.testi.value("lblDescC"), "Colonne condizionate:");
    for (const char *l : {"lblNome", "lblIntegrali", "lblRidotte", "lblCosto", "lblDescAcc"})
        EXPECT_TRUE(s1.visibili.value(l)) << l;

    IngressiStato stimato = sviluppabile();
    stimato.previsioneIntegrali = 3003;
    stimato.previsioneCondizionate = 2500;
    stimato.modificatoPrevisioni = false;
    // The 2 keeps the state code at 2 although the estimate is now current; in the table of codes
    // a modified system with a current estimate gets 3.
    const StatoFinestra s2 = calcolaStato(stimato, 2);
    EXPECT_FALSE(s2.stimaNecessaria) << "the estimate has already run in this refresh";
    EXPECT_EQ(s2.codiceStato, 2);
    EXPECT_EQ(s2.testi.value("lblIntegrali"), "3.003");
    EXPECT_EQ(s2.testi.value("lblCondizionate"), "2.500");
    EXPECT_EQ(s2.testi.value("lblDescC"), "Previsione colonne condizionate:");
    EXPECT_FALSE(s2.testi.contains("lblCosto")) << "the cost keeps its text";
    // The fallback is true, so an absent label would fail: these must be hidden explicitly.
    for (const char *l : {"lblRidotte", "lblCosto", "lblDescR", "lblDescCo", "lblDescAcc"})
        EXPECT_FALSE(s2.visibili.value(l, true)) << l;
    EXPECT_TRUE(s2.visibili.value("lblCondizionate"));

    IngressiStato senzaStima = sviluppabile();
    const StatoFinestra s3 = calcolaStato(senzaStima, 2);
    // Also holds if the text is absent, because a null QString compares equal to "". The next
    // check is stricter: lblNome must be hidden explicitly, even though the baseline has a name.
    EXPECT_EQ(s3.testi.value("lblIntegrali"), "");
    EXPECT_FALSE(s3.visibili.value("lblNome", true));
}

TEST(CalcoloStato, TheArchiveGatesItsMenuTheArchiveFilterAndItsButton)
{
    // Both values are tried on a valid system, so the difference can come only from the archive.
    for (bool presente : {false, true}) {
        IngressiStato in = sviluppabile();
        in.archivioPresente = presente;
        const StatoFinestra s = calcolaStato(in);
        tutte(s,
              {"mnuArchiviGestione", "mnuArchiviNumerone", "mnuArchiviRitFre", "mnuArchiviTabelloni",
               "mnuArchiviFiltro", "mnuProgettoAndFiltroArchivio"},
              presente);
        EXPECT_EQ(s.gestioneArchiviAbilitato, presente);
        // Button 2 is the one paired with mnuProgettoAndFiltroArchivio, so the two must change
        // together.
        EXPECT_EQ(s.pulsanti[2].abilitato, presente);
    }
}

TEST(CalcoloStato, SaveAndLinkCommandsFollowTheirFlags)
{
    IngressiStato in = sviluppabile();
    in.salvato = false;
    // This one flag opens both mnuProgettoLinkCrosslink and mnuSviluppoCondizioniLINK.
    in.condizioniLink = true;
    in.condizioniAnd = true;
    const StatoFinestra s = calcolaStato(in);
    EXPECT_TRUE(s.abilitato("mnuFileSalva"));
    EXPECT_TRUE(s.abilitato("mnuProgettoLinkCrosslink"));
    EXPECT_TRUE(s.abilitato("mnuSviluppoCondizioniAND"));
    EXPECT_TRUE(s.abilitato("mnuSviluppoCondizioniLINK"));
    // Both flags are turned round together, and each of the two checks below recomputes the state,
    // as s still holds the earlier result.
    in.salvato = true;
    in.condizioniAnd = false;
    EXPECT_FALSE(calcolaStato(in).abilitato("mnuFileSalva"));
    EXPECT_FALSE(calcolaStato(in).abilitato("mnuSviluppoCondizioniAND"));
}
