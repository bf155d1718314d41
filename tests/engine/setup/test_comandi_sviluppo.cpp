/*
 * Drives the development commands against a fake main window and checks what they ask of it, in
 * which order, and when the system's history grows. Each command reaches the window through a set
 * of callbacks, and the fake logs most of those calls as text, so a test compares a whole sequence
 * at once. The last test covers a separate function that derives the outcome of a run from the
 * system's state.
 */
#include "engine/setup/ComandiSviluppo.h"
#include "engine/setup/EsitoElaborazione.h"

#include "model/clsSistema.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A main window that records what the commands asked of it.
struct FinestraFinta
{
    QStringList registro;
    bool abilitati = true;
    int esitoConfigura = 0;
    bool esitoCondizioni = true;
    // Must be set before a run is started, because the run callback reads the history through it.
    clsSistema *sistema = nullptr;

    ComandiSviluppo::Finestra finestra()
    {
        // The callbacks capture this, so the fake has to outlive the commands built from it and
        // must not be copied or moved in between. The permission callback leaves no trace in the
        // log.
        return {
            .abilitato = [this](ComandiSviluppo::Comando) { return abilitati; },
            .avviaElaborazione =
                [this](int modo) {
                    // Each history entry ends in one CR LF, so the count tells how many entries
                    // existed at the moment the run was requested.
                    registro << QStringLiteral("elabora %1 (storia %2)")
                                    .arg(modo)
                                    .arg(sistema->Cronologia().count(QStringLiteral("\r\n")));
                },
            .aggiornaStato = [this] { registro << QStringLiteral("aggiorna"); },
            .configuraSviluppo =
                [this](clsSistema &) {
                    registro << QStringLiteral("configura");
                    return esitoConfigura;
                },
            .condizioniInGioco =
                [this](int modo, clsSistema &) {
                    registro << QStringLiteral("condizioni %1").arg(modo);
                    return esitoCondizioni;
                },
            .mostraCronologia =
                [this](const QString &testo) { registro << QStringLiteral("cronologia ") + testo; },
        };
    }
};

int vociStoria(const clsSistema &s)
{
    return int(s.Cronologia().count(QStringLiteral("\r\n")));
}

} // namespace

TEST(ComandiSviluppo, RunsFromTheMenuRefreshAndThenEnterTheHistory)
{
    const struct
    {
        void (ComandiSviluppo::*comando)();
        const char *elabora;
    } casi[] = {{&ComandiSviluppo::ElaborazioneInProva, "elabora 1 (storia 0)"},
                {&ComandiSviluppo::SviluppoSistema, "elabora 2 (storia 0)"}};
    for (const auto &c : casi) {
        clsSistema s;
        FinestraFinta f;
        f.sistema = &s;
        ComandiSviluppo comandi(s, f.finestra());
        (comandi.*c.comando)();
        // The logged "storia 0" together with the final count of 1 shows that the entry is added
        // only after the run has been started.
        EXPECT_EQ(f.registro, QStringList({c.elabora, "aggiorna"}));
        EXPECT_EQ(vociStoria(s), 1);
        EXPECT_TRUE(s.Cronologia().startsWith(QStringLiteral("SenzaNome: 0 colonne - ")));
    }
}

TEST(ComandiSviluppo, ConfigurationStartsWhatItsDialogAskedAndAddsNoHistory)
{
    const struct
    {
        int esito;
        QStringList registro;
    } casi[] = {
        {0, {"configura", "aggiorna"}},
        {1, {"configura", "elabora 1 (storia 0)", "aggiorna"}},
        {2, {"configura", "elabora 2 (storia 0)", "aggiorna"}},
    };
    for (const auto &c : casi) {
        clsSistema s;
        FinestraFinta f;
        f.sistema = &s;
        f.esitoConfigura = c.esito;
        ComandiSviluppo(s, f.finestra()).ConfiguraSviluppo();
        EXPECT_EQ(f.registro, c.registro) << c.esito;
        EXPECT_EQ(vociStoria(s), 0);
    }
}

TEST(ComandiSviluppo, SwitchesRefreshOnlyWhenConfirmed)
{
    clsSistema s;
    FinestraFinta f;
    f.sistema = &s;
    ComandiSviluppo comandi(s, f.finestra());
    comandi.CondizioniAND();
    comandi.CondizioniLINK();
    // AND conditions are opened as mode 0 and LINK as mode -1. From here the dialog reports a
    // cancel, so the third call is logged without a refresh after it.
    f.esitoCondizioni = false;
    comandi.CondizioniAND();
    EXPECT_EQ(f.registro,
              QStringList({"condizioni 0", "aggiorna", "condizioni -1", "aggiorna", "condizioni 0"}));
}

TEST(ComandiSviluppo, DisabledCommandsStopButTheHistoryAlwaysOpens)
{
    clsSistema s;
    // One entry is made beforehand, so the check below would notice a disabled command that added
    // or removed history.
    s.CronologiaAdd();
    FinestraFinta f;
    f.sistema = &s;
    f.abilitati = false;
    ComandiSviluppo comandi(s, f.finestra());
    comandi.ElaborazioneInProva();
    comandi.SviluppoSistema();
    comandi.ConfiguraSviluppo();
    comandi.CondizioniAND();
    comandi.CondizioniLINK();
    EXPECT_TRUE(f.registro.isEmpty());
    EXPECT_EQ(vociStoria(s), 1);
    comandi.Cronologia();
    ASSERT_EQ(f.registro.size(), 1);
    EXPECT_EQ(f.registro[0], QStringLiteral("cronologia ") + s.Cronologia());
}

TEST(EsitoElaborazione, TellsATrialRunFromARunWhereNothingPassed)
{
    // The steps build on one another in the same system. A pending change wins at first; once it
    // is cleared, zero conditioned columns mean nothing passed, and 120 mean a finished trial.
    // Columns in memory then take precedence, although the 120 is still set.
    clsSistema s;
    EXPECT_EQ(esitoElaborazione(s), EsitoElaborazione::DaSviluppare);

    s.setModificatoSviluppo(false);
    EXPECT_EQ(esitoElaborazione(s), EsitoElaborazione::NessunaColonna);

    s.setProspettoColonneCondizionate(120);
    EXPECT_EQ(esitoElaborazione(s), EsitoElaborazione::ProvaCompletata);

    s.setColonneInMemoria(true);
    EXPECT_EQ(esitoElaborazione(s), EsitoElaborazione::ColonneInMemoria);
}
