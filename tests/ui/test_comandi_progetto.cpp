/*
 * Checks the Progetto commands against a Finestra of lambdas that log each call and answer as the
 * test decides. An item listed in disabilitati is off, and a dialog listed in rifiutati answers as
 * cancelled. The commands work on a real clsSistema, so the tests can also see which edits were
 * kept. The disk filter is the exception among the dialogs: it goes through the scripted prompter
 * and needs a real column file.
 */
#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/ScrittoreFileColonne.h"
#include "model/clsSistema.h"
#include "ui/main/logica/ComandiProgetto.h"

#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The main window as the Progetto commands see it: every dialog answers from the script and
// every call is written down in order.
class ComandiProgettoTest : public testing::Test
{
protected:
    ComandiProgetto::Finestra finestraCompleta()
    {
        ComandiProgetto::Finestra f{
            .abilitato = [this](const QString &id) { return !disabilitati.contains(id); },
            .aggiornaStato = [this] { eventi << "stato"; },
            .aggiornaDati = [this] { eventi << "dati"; },
            .datiSettimanali = [this] { return risposta("Dati settimanali"); },
            .pronostico = [this](clsSistema &) { eventi << "Pronostico"; },
            .generatore = [this](clsSistema &) { eventi << "Generatore"; },
            .quadroLink =
                [this](clsSistema &s, int quadro) {
                    eventi << "Link " + QString::number(quadro);
                    // Writes to the system at once, as a board does, so that a test can see
                    // whether the edit outlives a later cancel.
                    s.setCondLinkMin(quadro, 3);
                },
            .commento =
                [this](QString &testo) {
                    eventi << "Commento " + testo;
                    // The text is changed even when the answer is a refusal, so the command has to
                    // edit a copy and store it only after a confirmation.
                    testo = "Nuovo commento";
                    return risposta("Commento");
                },
            .dialoghi = {},
        };
        for (const QString &id : ComandiProgetto::vociDialogo())
            f.dialoghi.insert(id, [this, id](clsSistema &) { return risposta(id); });
        return f;
    }
    ComandiProgetto &comandi()
    {
        if (!m_comandi)
            m_comandi = std::make_unique<ComandiProgetto>(sistema, finestraCompleta());
        return *m_comandi;
    }
    // Logs the dialog before answering, so a cancelled one still appears in the list; what tells
    // the two apart is the event that follows.
    bool risposta(const QString &dialogo)
    {
        eventi << dialogo;
        return !rifiutati.contains(dialogo);
    }

    clsSistema sistema;
    QSet<QString> disabilitati;
    QSet<QString> rifiutati;
    QStringList eventi;
    PrompterScriptatoInstallato p;
    // Declared last, so it is destroyed before the system and the lists that its lambdas use.
    std::unique_ptr<ComandiProgetto> m_comandi;
};

} // namespace

TEST_F(ComandiProgettoTest, ADisabledItemDoesNothingButTheItemsThatNeverStop)
{
    const struct
    {
        // The boards count from 1 in the command and from 0 in the id: QuadroLink(5) is stopped by
        // mnuProgettoLinkQuadro4.
        const char *id;
        std::function<void(ComandiProgetto &)> esegui;
        QStringList atteso; // with the item disabled
    } casi[] = {
        {"mnuProgettoPronostico", [](ComandiProgetto &c) { c.Pronostico(); }, {}},
        {"mnuProgettoCommento", [](ComandiProgetto &c) { c.Commento(); }, {}},
        {"mnuProgettoLinkQuadro4", [](ComandiProgetto &c) { c.QuadroLink(5); }, {}},
        {"mnuProgettoLinkCrosslink", [](ComandiProgetto &c) { c.Dialogo("mnuProgettoLinkCrosslink"); }, {}},
        {"mnuProgettoUmore", [](ComandiProgetto &c) { c.Dialogo("mnuProgettoUmore"); }, {}},
        {"mnuProgettoAndBaricentro", [](ComandiProgetto &c) { c.Dialogo("mnuProgettoAndBaricentro"); }, {}},
        {"mnuProgettoGeneratore", [](ComandiProgetto &c) { c.Generatore(); }, {"Generatore", "stato"}},
        {"mnuProgettoDati", [](ComandiProgetto &c) { c.DatiSettimanali(); }, {"Dati settimanali", "dati"}},
    };
    for (const auto &c : casi) {
        // Replaces the whole set, so just the item under test is disabled.
        disabilitati = {c.id};
        eventi.clear();
        c.esegui(comandi());
        EXPECT_EQ(eventi, c.atteso) << c.id;
    }
    // The fake board would have written 3 here; 0 shows that it was not opened.
    EXPECT_EQ(sistema.CondLinkMin(5), 0);
}

TEST_F(ComandiProgettoTest, AConfirmedDialogRefreshesTheStateAndACancelledOneDoesNot)
{
    for (const QString &id : ComandiProgetto::vociDialogo()) {
        eventi.clear();
        rifiutati.clear();
        comandi().Dialogo(id);
        EXPECT_EQ(eventi, QStringList({id, "stato"})) << id.toStdString();
        eventi.clear();
        rifiutati = {id};
        comandi().Dialogo(id);
        EXPECT_EQ(eventi, QStringList({id})) << id.toStdString();
    }

    sistema.setCommento("Vecchio");
    rifiutati = {"Commento"};
    eventi.clear();
    comandi().Commento();
    EXPECT_EQ(eventi, QStringList({"Commento Vecchio", "Commento"}));
    // The dialog had already changed its text to "Nuovo commento" when it was refused, and the
    // system still holds the old one.
    EXPECT_EQ(sistema.Commento(), "Vecchio");
    rifiutati.clear();
    comandi().Commento();
    EXPECT_EQ(sistema.Commento(), "Nuovo commento");
    // The list was not cleared after the refusal, so the last event is the one to look at.
    EXPECT_EQ(eventi.last(), "stato");

    // The weekly data go into the system (and the bars) only when the editor saved them.
    rifiutati = {"Dati settimanali"};
    eventi.clear();
    comandi().DatiSettimanali();
    EXPECT_EQ(eventi, QStringList({"Dati settimanali"}));

    // The forecast and the generator answer nothing: the refresh always follows.
    eventi.clear();
    comandi().Pronostico();
    comandi().Generatore();
    EXPECT_EQ(eventi, QStringList({"Pronostico", "stato", "Generatore", "stato"}));
}

TEST_F(ComandiProgettoTest, ALinkBoardIsFollowedByTheCrosslinkWhoseCancelKeepsTheBoardsEdits)
{
    rifiutati = {"mnuProgettoLinkCrosslink"};
    comandi().QuadroLink(5);
    // The state is refreshed between the board and the Crosslink, and the cancelled Crosslink adds
    // no second "stato".
    EXPECT_EQ(eventi, QStringList({"Link 5", "stato", "mnuProgettoLinkCrosslink"}));
    EXPECT_EQ(sistema.CondLinkMin(5), 3) << "the board writes as it goes";

    eventi.clear();
    disabilitati = {"mnuProgettoLinkCrosslink"};
    // 15 is the highest board, so this also covers the upper end of the range.
    comandi().QuadroLink(15);
    EXPECT_EQ(eventi, QStringList({"Link 15", "stato"})) << "no Crosslink while its item is disabled";

    eventi.clear();
    // The values just outside 1 to 15: no window opens and the state is not refreshed.
    for (int quadro : {0, 16})
        comandi().QuadroLink(quadro);
    EXPECT_TRUE(eventi.isEmpty());
}

TEST_F(ComandiProgettoTest, OnlyTheCommandsWhoseWindowIsThereReachTheRegistry)
{
    auto registrate = [](ComandiProgetto &c) {
        QStringList ids;
        c.collega([&ids](const QString &id, std::function<void()>) { ids << id; });
        ids.sort();
        return ids;
    };
    // Only the callbacks without a window of their own are filled in; the empty ones stand for
    // editors that do not exist.
    ComandiProgetto::Finestra vuota{.abilitato = [](const QString &) { return true; },
                                    .aggiornaStato = [] {},
                                    .aggiornaDati = [] {},
                                    .datiSettimanali = {},
                                    .pronostico = {},
                                    .generatore = {},
                                    .quadroLink = {},
                                    .commento = {},
                                    .dialoghi = {}};
    ComandiProgetto::Finestra parziale = vuota;
    parziale.dialoghi.insert("mnuProgettoAndPD", [](clsSistema &) { return true; });
    // Having a handler is not enough: an id that is not in the menu's own list must not be
    // registered.
    parziale.dialoghi.insert("mnuSconosciuto", [](clsSistema &) { return true; });
    ComandiProgetto soloDisco(sistema, vuota), unEditor(sistema, parziale);
    // These two remain with no window at all, because neither depends on a member of Finestra
    // being set.
    EXPECT_EQ(registrate(soloDisco), QStringList({"mnuProgettoFiltro", "mnuProgettoQuote"}));
    EXPECT_EQ(registrate(unEditor),
              QStringList({"mnuProgettoAndPD", "mnuProgettoFiltro", "mnuProgettoQuote"}));

    // With every window: the whole menu, the fifteen boards included.
    EXPECT_EQ(registrate(comandi()).size(), 4 + 15 + 24 + 2);

    // A registered handler runs its own command.
    comandi().collega([](const QString &id, std::function<void()> gestore) {
        if (id == "mnuProgettoLinkQuadro2")
            gestore();
    });
    // Item Quadro2 opens board 3, by the same offset of one. The refresh and the Crosslink follow
    // it in the list, so the first event is checked.
    EXPECT_EQ(eventi.first(), "Link 3");
}

TEST_F(ComandiProgettoTest, TheDiskFilterIsTheChosenFileAndACancelRemovesIt)
{
    QTemporaryDir cartella;
    // The dialog must start from this folder, as checked below, so it is set before the command
    // runs.
    gPathDefault = cartella.path() + '/';
    const QString filtro = cartella.filePath("filtro.Cvc");
    // A real file with one column, because the command reads the chosen file and reports one it
    // cannot use.
    ScrittoreFileColonne scrittore(filtro);
    ASSERT_TRUE(scrittore.apri());
    scrittore.aggiungi(0x001F001Fu);
    ASSERT_TRUE(scrittore.chiudi(1, 0, 0));

    p.prompter.rispondiFile(filtro);
    comandi().FiltroDaDisco();
    EXPECT_EQ(sistema.FiltroDaDisco(), filtro);
    // No answer is left in the queue, which the prompter treats as a cancelled dialog, and a
    // cancel clears the filter set just before.
    comandi().FiltroDaDisco();
    EXPECT_EQ(sistema.FiltroDaDisco(), "");
    // Both setting and removing the filter refresh the state.
    EXPECT_EQ(eventi, QStringList({"stato", "stato"}));
    const auto &d = p.prompter.domande();
    // Two entries, one for each file dialog. The assertion also protects the indexing that
    // follows.
    ASSERT_EQ(d.size(), 2) << "no message: the file was taken";
    EXPECT_EQ(d[0].testo, gPathDefault);
    EXPECT_EQ(d[0].titolo, "Filtro da disco");
    EXPECT_EQ(d[0].filtro, filtroQt(gFiltroColonne));
}
