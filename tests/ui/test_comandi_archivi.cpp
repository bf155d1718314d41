/*
 * Checks the archive and ricevitoria commands without opening a window. Each command object is
 * given a Finestra of lambdas that append a word to a string list, and the tests compare that
 * list, so both the calls and their order are verified. The fixture's flags decide how the fake
 * windows answer: which items are disabled, whether the rebuild succeeds, whether a year changed.
 * Whether an archive exists and whether its statistics are built are kept in globals that the
 * commands share with the tests, so the fixture sets them again before each test.
 */
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/clsSistema.h"
#include "ui/main/logica/ComandiArchivi.h"
#include "ui/main/logica/ComandiRicevitoria.h"

#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Passes collega a callback that keeps the id and drops the handler, so nothing is run. Sorting
// makes the result independent of the order of registration.
QStringList registrate(const std::function<void(const RegistraComando &)> &collega)
{
    QStringList ids;
    collega([&ids](const QString &id, std::function<void()>) { ids << id; });
    ids.sort();
    return ids;
}

// The archive windows record their calls; the rebuild completes or not as the test says.
class ComandiArchiviTest : public testing::Test
{
protected:
    // The globals outlive a test, so each one is given its starting value here. The archive counts
    // as present but not built, which makes the first view that needs the statistics ask for a
    // rebuild.
    ComandiArchiviTest()
    {
        gArchivioPath = cartella.path() + '/';
        gArchivioPresente = true;
        gArchivioCreato = false;
    }

    // The lambdas capture the fixture and read its flags when they are called, so a test can
    // change disabilitati, creazioneRiesce or annoCambiato after the commands have been created.
    ComandiArchivi::Finestra finestra()
    {
        ComandiArchivi::Finestra f{
            .abilitato = [this](const QString &id) { return !disabilitati.contains(id); },
            .aggiornaStato = [this] { eventi << "stato"; },
            .ridisegna = [this] { eventi << "ridisegna"; },
            .creaArchivio =
                [this] {
                    eventi << "crea";
                    // Assigning the flag, not just raising it, lets a failed rebuild leave the
                    // statistics marked as not built.
                    gArchivioCreato = creazioneRiesce;
                },
            .filtroArchivio =
                [this] {
                    eventi << "filtro";
                    return annoCambiato;
                },
            .gestione = [this](clsSistema &s) { eventi << "gestione " + s.NomeSistema(); },
            .statistiche = [this](int stile) { eventi << "statistiche " + QString::number(stile); },
            .analisi = [this] { eventi << "analisi"; },
            .numeriSpia = [this] { eventi << "spia"; },
            .report = {},
        };
        // The id is captured by value because the loop reference is gone by the time a report
        // runs.
        for (const QString &id : ComandiArchivi::vociReport())
            f.report.insert(id, [this, id] { eventi << id; });
        return f;
    }
    ComandiArchivi &comandi()
    {
        // Created on first use and then kept, so successive calls in one test act on the same
        // command object.
        if (!m_comandi)
            m_comandi = std::make_unique<ComandiArchivi>(sistema, finestra());
        return *m_comandi;
    }

    QTemporaryDir cartella;
    clsSistema sistema;
    QSet<QString> disabilitati;
    QStringList eventi;
    bool creazioneRiesce = true;
    bool annoCambiato = true;
    PrompterScriptatoInstallato p;
    // Declared last, hence destroyed first, while the system and the lists its lambdas reach still
    // exist.
    std::unique_ptr<ComandiArchivi> m_comandi;
};

} // namespace

TEST_F(ComandiArchiviTest, TheStatisticsViewsAndReportsOpenOnlyOnceTheStatisticsAreBuilt)
{
    // The rebuild fails: nothing opens, and the next view tries again.
    creazioneRiesce = false;
    // The flag is still false after the first failure, so the report asks for the rebuild again:
    // two "crea" and no window.
    comandi().Statistiche("mnuArchiviAmbi", 1);
    comandi().Report("mnuArchiviPicchetti");
    EXPECT_EQ(eventi, QStringList({"crea", "crea"}));

    // It completes: the view opens on its table, with no refresh.
    eventi.clear();
    creazioneRiesce = true;
    comandi().Statistiche("mnuArchiviNumerone", 11);
    EXPECT_EQ(eventi, QStringList({"crea", "statistiche 11"}));

    // The editor and the analyses read the archive itself: no rebuild first. The editor refreshes the
    // state after it, the archive's flags being its to change.
    eventi.clear();
    // The previous step left the statistics built. Clearing the flag makes an unwanted rebuild
    // show up as "crea" in the list.
    gArchivioCreato = false;
    creazioneRiesce = false;
    comandi().Gestione();
    comandi().Analisi();
    comandi().NumeriSpia();
    EXPECT_EQ(eventi, QStringList({"gestione SenzaNome", "stato", "analisi", "spia"}));

    // Every item stops while it is disabled.
    eventi.clear();
    // The statistics are still not built here, so a view that skipped its enabled check would at
    // least record "crea".
    disabilitati = {"mnuArchiviGestione", "mnuArchiviAmbate",      "mnuArchiviAnalisi",
                    "mnuArchiviSpia",     "mnuArchiviRitardatari", "mnuArchiviFiltro"};
    comandi().Gestione();
    comandi().Statistiche("mnuArchiviAmbate", 0);
    comandi().Analisi();
    comandi().NumeriSpia();
    comandi().Report("mnuArchiviRitardatari");
    comandi().FiltroArchivio();
    EXPECT_TRUE(eventi.isEmpty());
}

TEST_F(ComandiArchiviTest, TheSeasonFilterRebuildsAndRefreshesOnlyWhenAYearChanged)
{
    annoCambiato = false;
    comandi().FiltroArchivio();
    EXPECT_EQ(eventi, QStringList({"filtro"}));

    eventi.clear();
    annoCambiato = true;
    comandi().FiltroArchivio();
    // The redraw comes before the rebuild, and the state is refreshed last, once the rebuild has
    // had its chance to change the archive flags.
    EXPECT_EQ(eventi, QStringList({"filtro", "ridisegna", "crea", "stato"}));

    eventi.clear();
    // The item is still enabled and annoCambiato is still true, so the missing archive is what
    // stops the command before its window opens.
    gArchivioPresente = false;
    comandi().FiltroArchivio();
    EXPECT_TRUE(eventi.isEmpty()) << "no archive, no season";
}

TEST_F(ComandiArchiviTest, EachItemReachesTheRegistryWithItsWindowAndItsTable)
{
    // An empty std::function stands for a window that does not exist; collega must leave out the
    // items that would call it.
    ComandiArchivi::Finestra vuota{.abilitato = {},
                                   .aggiornaStato = {},
                                   .ridisegna = {},
                                   .creaArchivio = {},
                                   .filtroArchivio = {},
                                   .gestione = {},
                                   .statistiche = {},
                                   .analisi = {},
                                   .numeriSpia = {},
                                   .report = {}};
    ComandiArchivi::Finestra soloFiltro = vuota;
    soloFiltro.filtroArchivio = [] { return true; };
    ComandiArchivi a(sistema, vuota), b(sistema, soloFiltro);
    EXPECT_TRUE(registrate([&](const RegistraComando &r) { a.collega(r); }).isEmpty());
    EXPECT_TRUE(registrate([&](const RegistraComando &r) { b.collega(r); }).isEmpty())
        << "the season filter needs the rebuild too";

    QHash<QString, std::function<void()>> tutti;
    comandi().collega([&tutti](const QString &id, std::function<void()> g) { tutti.insert(id, g); });
    // Eighteen ids, nine of them the tables listed below. The hash is keyed by id, so an id
    // registered twice would lower the count.
    EXPECT_EQ(tutti.size(), 1 + 9 + 2 + 5 + 1);
    // Pairs each id with the number its window must receive. The numbers are not contiguous: Somma
    // is 7 and Numerone is 11, so the position in this list cannot replace them.
    const std::pair<const char *, int> tabelle[] = {
        {"mnuArchiviAmbate", 0},  {"mnuArchiviAmbi", 1},     {"mnuArchiviPari", 2},
        {"mnuArchiviDispari", 3}, {"mnuArchiviPariCons", 4}, {"mnuArchiviDispariCons", 5},
        {"mnuArchiviCons", 6},    {"mnuArchiviSomma", 7},    {"mnuArchiviNumerone", 11},
    };
    for (const auto &[id, stile] : tabelle) {
        eventi.clear();
        tutti.value(id)();
        // The first view also records "crea", so the last event is the one compared.
        EXPECT_EQ(eventi.last(), "statistiche " + QString::number(stile)) << id;
    }
}

TEST(ComandiRicevitoria, AToolOpensWhileItsItemIsEnabledAndTheRecentFilesFollow)
{
    QStringList eventi;
    QSet<QString> disabilitati;
    // Three tools are left empty and four are given, which is why exactly four ids are expected
    // from collega.
    ComandiRicevitoria::Finestra f{
        .abilitato = [&](const QString &id) { return !disabilitati.contains(id); },
        .aggiornaMenuRecenti = [&] { eventi << "recenti"; },
        .ridotti = [&](const QString &p) { eventi << "ridotti " + p; },
        .cruciverba = [&](const QString &p) { eventi << "cruciverba " + p; },
        .banco = [&](int tipo, const QString &p) { eventi << "banco " + QString::number(tipo) + " " + p; },
        .rauto = {},
        .matriciVisualizza = [&] { eventi << "visualizza"; },
        .matriciAggiungi = {},
        .matriciElimina = {},
    };
    ComandiRicevitoria comandi(f);
    QHash<QString, std::function<void()>> voci;
    comandi.collega([&voci](const QString &id, std::function<void()> g) { voci.insert(id, g); });
    QStringList ids = voci.keys();
    ids.sort();
    EXPECT_EQ(ids, QStringList({"mnuRicevotoriaBanco", "mnuRicevotoriaCruciverba",
                                "mnuRicevotoriaMatriciVisualizza", "mnuRicevotoriaRidottiImmediati"}));

    // Run from the menu, the handler passes type 1 and an empty path, hence "banco 1 " with its
    // trailing space in the expected list.
    voci.value("mnuRicevotoriaBanco")();
    voci.value("mnuRicevotoriaMatriciVisualizza")();
    comandi.ApriRidotti("/s/r.Cvr");
    // Calling an empty std::function would throw, so the command has to test for the tool first;
    // no event is recorded.
    comandi.ApriRAuto("/s/a.Cva"); // no tool yet
    disabilitati = {"mnuRicevotoriaCruciverba"};
    comandi.ApriCruciverba("/s/c.Cvu");
    // The recent files are refreshed after banco and ridotti but not after the matrix viewer. The
    // disabled cruciverba adds neither its own event nor a refresh.
    EXPECT_EQ(eventi, QStringList({"banco 1 ", "recenti", "visualizza", "ridotti /s/r.Cvr", "recenti"}));
}
