/*
 * Opens the condition editors on systems filled at random or by hand, acts on their widgets as a
 * user would, and compares the system before and after. The flow goes through esegui, which runs
 * an editor on a clsSistema, hands the open dialog to a callback and returns true for OK and false
 * for Annulla. Each callback ends by pressing one of those two buttons. Where whole systems are
 * compared, byteDi turns them into bytes, so a change to an unrelated setting fails as well; the
 * saved flag is checked on its own.
 */
#include "EditoriAnd.h"
#include "SistemaCasuale.h"

#include "conditions/logica/ImpostazionePunti.h"
#include "core/PrompterScriptato.h"
#include "model/LettoreSistema.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"
#include "punti/MkzPunti.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <random>

namespace {

class EditoriAndTest : public testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so queued answers and recorded questions do
    // not pass from one test to the next.
    PrompterScriptatoInstallato p;
};

// A random system after one confirmation in the editor: values no control can show are gone.
std::unique_ptr<clsSistema> sistemaNormalizzato(const EditoreAnd &editore, uint32_t seme)
{
    auto s = std::make_unique<clsSistema>();
    riempiACaso(*s, seme);
    esegui(editore, *s, premiOk);
    // The confirmation may have cleared the flag, so it is set again; from here on a false Salvato
    // comes from what the test does next.
    s->setSalvato(true);
    return s;
}

// A score that becomes accepted leaves the recovery mask, so the two never share the clicked
// score. For score 1, bit 0x2, accepted 0 and recovery 0x6 become 0x2 and 0x4; a second click
// gives 0 and 0x4, without restoring the recovery.
ImpostazionePunti cliccato(ImpostazionePunti v, int punteggio)
{
    const int32_t bit = int32_t(1) << punteggio;
    v.punti ^= bit;
    if (v.punti & bit)
        v.recuperi &= ~bit;
    return v;
}

// Toggles the accepted bit of a score as a click on its presence button does.
template <auto Punti, auto Recuperi, auto SetPunti, auto SetRecuperi, typename... Indice>
std::function<void(clsSistema &)> attesoClic(int punteggio, Indice... i)
{
    // Captures the score and indices by value, so the function can outlive this call. The indices
    // are what the accessors take before the value, none for a single setting. The masks are read
    // when the function runs, from the system it is given.
    return [=](clsSistema &s) {
        const ImpostazionePunti v = cliccato({(s.*Punti)(i...), (s.*Recuperi)(i...), 0}, punteggio);
        (s.*SetPunti)(i..., v.punti);
        (s.*SetRecuperi)(i..., v.recuperi);
    };
}

// azione works on the open dialog, while atteso makes the same change directly on a copy of the
// system. Neither presses OK; the test does that.
struct Modifica
{
    const char *editore;
    std::function<void(QDialog &)> azione;
    std::function<void(clsSistema &)> atteso;
};

// A control's suffix is not always the setter's index: MkzPuntiResti8 goes with index 10,
// MkzPuntiSeq0 with 1 and txtMin2 of Distanze with 3, yet txtMin3 of SommaNumero with 3. In
// attesoClic the first argument is the score, 1 as in clic, and the second, where present, is that
// index.
std::vector<Modifica> modifiche()
{
    using S = clsSistema;
    const auto clic = [](const char *selettore) {
        return [selettore](QDialog &d) { cliccaPunteggio(d, QString::fromLatin1(selettore), 1); };
    };
    const auto scrivi = [](const char *casella, const char *testo) {
        return
            [=](QDialog &d) { scriviCasella(d, QString::fromLatin1(casella), QString::fromLatin1(testo)); };
    };
    return {
        {"FiltroArchivio", clic("MkzPunti"),
         attesoClic<&S::CondAndFiltroArchivioPunti, &S::CondAndFiltroArchivioRecuperi,
                    &S::setCondAndFiltroArchivioPunti, &S::setCondAndFiltroArchivioRecuperi>(1)},
        {"PariDispari", clic("MkzPuntiDispariCons"),
         attesoClic<&S::CondAndDispariPuntiCons, &S::CondAndDispariRecuperiCons,
                    &S::setCondAndDispariPuntiCons, &S::setCondAndDispariRecuperiCons>(1)},
        {"IeIIMeta", clic("MkzPuntiII"),
         attesoClic<&S::CondAndIIMetaPunti, &S::CondAndIIMetaRecuperi, &S::setCondAndIIMetaPunti,
                    &S::setCondAndIIMetaRecuperi>(1)},
        {"Consecutivita", clic("MkzPuntiC"),
         attesoClic<&S::CondAndConsecutivitaPunti, &S::CondAndConsecutivitaRecuperi,
                    &S::setCondAndConsecutivitaPunti, &S::setCondAndConsecutivitaRecuperi>(1)},
        {"Interruzioni", clic("MkzPuntiI"),
         attesoClic<&S::CondAndInterruzioniPunti, &S::CondAndInterruzioniRecuperi,
                    &S::setCondAndInterruzioniPunti, &S::setCondAndInterruzioniRecuperi>(1)},
        {"Vortice", clic("MkzPuntiBracci0"),
         attesoClic<&S::CondAndVorticeDBracciPunti, &S::CondAndVorticeDBracciRecuperi,
                    &S::setCondAndVorticeDBracciPunti, &S::setCondAndVorticeDBracciRecuperi>(1)},
        {"ParSim", clic("MkzPuntiSim"),
         attesoClic<&S::CondAndSimmetriePunti, &S::CondAndSimmetrieRecuperi, &S::setCondAndSimmetriePunti,
                    &S::setCondAndSimmetrieRecuperi>(1)},
        {"Resti", clic("MkzPuntiResti8"),
         attesoClic<&S::CondAndRestiPunti, &S::CondAndRestiRecuperi, &S::setCondAndRestiPunti,
                    &S::setCondAndRestiRecuperi>(1, 10)},
        {"SommaNumero", scrivi("txtMin3", "123"), [](S &s) { s.setCondAndSommaNumeriPuntiMin(3, 123); }},
        {"SommaCifra", clic("MkzPuntiC"),
         attesoClic<&S::CondAndSommaCifraPunti, &S::CondAndSommaCifraRecuperi, &S::setCondAndSommaCifraPunti,
                    &S::setCondAndSommaCifraRecuperi>(1)},
        {"SommaPercentuali", scrivi("txtMaxR0", "-45"),
         [](S &s) { s.setCondAndSommaPercentualiRecuperiMax(1, 0, -45); }},
        {"PresenzeSu", scrivi("txtMax1", "17"), [](S &s) { s.setCondAndPresenzeSuPuntiMax(2, 17); }},
        {"PosizioniPD",
         [](QDialog &d) {
             auto *lista = figlio<QComboBox>(d, "cboPosizione0");
             lista->setFocus();
             // A list on entry 2, its last, goes to the first entry and any other goes to the
             // last, so the key press always changes the value. The expected function makes the
             // same choice from the stored setting.
             QTest::keyClick(lista, lista->currentIndex() == 2 ? Qt::Key_Home : Qt::Key_End);
         },
         [](S &s) { s.setCondAndPosizionePD(1, s.CondAndPosizionePD(1) == 2 ? 0 : 2); }},
        {"Sequele", clic("MkzPuntiSeq0"),
         attesoClic<&S::CondAndSequelePunti, &S::CondAndSequeleRecuperi, &S::setCondAndSequelePunti,
                    &S::setCondAndSequeleRecuperi>(1, 1)},
        {"Distanze", scrivi("txtMin2", "4"), [](S &s) { s.setCondAndDistanzeClassichePuntiMin(3, 4); }},
        {"Baricentro", clic("MkzPuntiCampo2"),
         [](S &s) { s.setCondAndBaricentroCampo(2, s.CondAndBaricentroCampo(2) ^ 2); }},
    };
}

} // namespace

TEST_F(EditoriAndTest, ConfirmingARandomSystemTwiceChangesNothingTheSecondTime)
{
    for (const EditoreAnd &e : editoriAnd()) {
        for (const uint32_t seme : {1u, 2u, 3u}) {
            auto s = sistemaNormalizzato(e, seme);
            const QByteArray prima = byteDi(*s);
            // OK returns true even when nothing changes; the saved flag checked below shows that
            // such an OK does not mark the system as modified.
            EXPECT_TRUE(esegui(e, *s, premiOk)) << e.nome.toStdString();
            EXPECT_EQ(byteDi(*s), prima) << e.nome.toStdString() << " seed " << seme;
            EXPECT_TRUE(s->Salvato()) << e.nome.toStdString() << " seed " << seme;
        }
    }
}

TEST_F(EditoriAndTest, OneClickOrTypedBoxChangesExactlyItsSetting)
{
    const StoricoProva storico(StoricoProva::estrazioni(12));
    for (const Modifica &m : modifiche()) {
        const EditoreAnd &e = editoreAnd(QString::fromLatin1(m.editore));
        for (const uint32_t seme : {4u, 5u}) {
            auto s = sistemaNormalizzato(e, seme);
            // Copied before the editor runs, so it differs from the normalised system by one
            // change. Without the earlier normalising OK, the comparison would also pick up
            // unshowable values dropped by this confirmation.
            auto atteso = copiaDi(*s);
            m.atteso(*atteso);
            EXPECT_TRUE(esegui(e, *s, [&](QDialog &d) {
                m.azione(d);
                premiOk(d);
            }));
            EXPECT_EQ(byteDi(*s), byteDi(*atteso)) << m.editore << " seed " << seme;
            EXPECT_FALSE(s->Salvato()) << m.editore;
        }
    }
}

TEST_F(EditoriAndTest, CancellaThenAnnullaChangesNothing)
{
    for (const EditoreAnd &e : editoriAnd()) {
        clsSistema s;
        // This system has not been through a normalising OK, so it can hold values no control
        // shows, and Annulla has to leave those alone too.
        riempiACaso(s, 6);
        s.setSalvato(true);
        const QByteArray prima = byteDi(s);
        p.prompter.rispondiMessaggio(Prompter::Si); // the clear question of Distanze
        EXPECT_FALSE(esegui(e, s, [](QDialog &d) {
            premiCancella(d);
            premiAnnulla(d);
        })) << e.nome.toStdString();
        EXPECT_EQ(byteDi(s), prima) << e.nome.toStdString();
        EXPECT_TRUE(s.Salvato()) << e.nome.toStdString();
        // An editor that asks nothing leaves the queued answer unused; it is removed so the next
        // editor starts with an empty queue.
        p.prompter.azzera();
    }
}

TEST_F(EditoriAndTest, RangesRowsAndTabsFollowGiocata)
{
    const auto massimo = [](const char *nome) {
        return [nome](QDialog &d) { return figlio<MkzPunti>(d, nome)->PunteggioMassimo(); };
    };
    // Tries indices 0 to 14 and counts widgets that exist and are not hidden; a missing one adds
    // 0. isHidden looks at the widget's own state, whereas isVisible would also be false when a
    // parent, such as the page of another tab, is not shown.
    const auto righeMostrate = [](const char *modello) {
        return [modello](QDialog &d) {
            int n = 0;
            for (int i = 0; i < 15; ++i) {
                auto *w = d.findChild<QWidget *>(QString::fromLatin1(modello).arg(i));
                n += w && !w->isHidden();
            }
            return n;
        };
    };
    const auto voci = [](const char *lista) {
        return [lista](QDialog &d) { return figlio<QComboBox>(d, lista)->count(); };
    };
    // Some limits follow from Giocata by arithmetic: runs of three give 10 / 3 = 3, 11 / 3 = 3 and
    // 14 / 3 = 4; gaps are one fewer than the positions, and interruptions one fewer again. The
    // starting list of a field is one shorter than the ending list, since a field spans at least
    // two positions.
    const struct
    {
        const char *editore;
        std::function<int(QDialog &)> misura;
        std::array<int, 3> attesi; // at Giocata 10, 11, 14
        const char *cosa;
    } casi[] = {
        {"PariDispari", massimo("MkzPuntiPariCons"), {10, 11, 14}, "even runs"},
        {"IeIIMeta", massimo("MkzPuntiI"), {10, 11, 14}, "first half"},
        {"Consecutivita", massimo("MkzPuntiC"), {10, 11, 14}, "runs"},
        {"Interruzioni", massimo("MkzPuntiI"), {9, 10, 13}, "breaks"},
        {"ParSim", massimo("MkzPuntiPar"), {5, 5, 7}, "parallel pairs"},
        {"ParSim", massimo("MkzPuntiParSim"), {10, 10, 14}, "pairs together"},
        {"Resti", massimo("MkzPuntiResti0"), {1, 1, 1}, "remainder of 2"},
        {"Resti", massimo("MkzPuntiResti8"), {9, 9, 9}, "remainder of 10"},
        {"SommaCifra", massimo("MkzPuntiC"), {9, 9, 9}, "digit"},
        {"FiltroArchivio", massimo("MkzPunti"), {10, 10, 10}, "archive points"},
        {"Sequele",
         [](QDialog &d) {
             auto *schede = figlio<QTabWidget>(d, "SSTabSeq");
             int n = 0;
             for (int i = 0; i < schede->count(); ++i)
                 n += schede->isTabVisible(i);
             return n;
         },
         {10, 11, 14},
         "run-length tabs"},
        {"Sequele", massimo("MkzPuntiSeq2"), {3, 3, 4}, "runs of three"},
        {"Vortice", massimo("MkzPuntiVortice1"), {10, 11, 14}, "inverse position"},
        {"Vortice", voci("cboDalla0"), {9, 10, 13}, "field from"},
        {"Vortice", voci("cboAlla1"), {10, 11, 14}, "field to"},
        {"PresenzeSu", righeMostrate("txtMin%1"), {10, 11, 14}, "positions"},
        {"PosizioniPD", righeMostrate("cboPosizione%1"), {10, 11, 14}, "positions"},
        {"Distanze", righeMostrate("txtTraMin%1"), {9, 10, 13}, "gaps"},
        {"Distanze", massimo("MkzPuntiEsatte"), {9, 10, 13}, "exact counts"},
        {"Distanze", massimo("MkzPuntiInterruzioni"), {8, 9, 12}, "interruptions"},
        {"Baricentro", massimo("MkzPuntiCampo4"), {10, 11, 14}, "field"},
    };
    for (const auto &c : casi) {
        for (std::size_t g = 0; g < 3; ++g) {
            const int giocata = std::array{10, 11, 14}[g];
            clsSistema s;
            s.setGiocata(giocata);
            // Stays -1, a value no row expects, if the callback never runs.
            int misurato = -1;
            esegui(editoreAnd(QString::fromLatin1(c.editore)), s, [&](QDialog &d) {
                misurato = c.misura(d);
                premiAnnulla(d);
            });
            EXPECT_EQ(misurato, c.attesi[g]) << c.editore << " " << c.cosa << " at " << giocata;
        }
    }
}

// The buttons stand in one order in every editor, Sequele included: Cancella, OK, then Annulla
// at the window's right edge, where a user's hand finds OK whatever the editor.
TEST_F(EditoriAndTest, OkStandsInTheSamePlaceInEveryEditor)
{
    struct Posti
    {
        int cancella = 0, ok = 0, annulla = 0; // left edges
        int okDaDestra = 0;                    // from the window's right edge to OK's right edge
    };
    std::map<QString, Posti> posti;
    for (const EditoreAnd &editore : editoriAnd()) {
        clsSistema s;
        s.setGiocata(10);
        esegui(editore, s, [&](QDialog &d) {
            // A button can sit inside a nested container, so its position is mapped to the dialog
            // before it is compared.
            const auto sinistra = [&d](const char *nome) {
                QWidget *w = figlio<QPushButton>(d, nome);
                return w->mapTo(&d, QPoint(0, 0)).x();
            };
            QWidget *ok = figlio<QPushButton>(d, "cmdOK");
            // The last value measures from the right: in a window 500 wide, OK at x 300 with width
            // 80 gives 500 - 380 = 120. Window widths can differ between editors, so left edges
            // are compared only within one window.
            posti[editore.nome] = {sinistra("cmdCancella"), sinistra("cmdOK"), sinistra("cmdAnnulla"),
                                   d.width() - (ok->mapTo(&d, QPoint(0, 0)).x() + ok->width())};
            premiAnnulla(d);
        });
    }
    // at throws if PariDispari is not among the editors, so renaming it stops the test here.
    const Posti &riferimento = posti.at(QStringLiteral("PariDispari"));
    for (const auto &[nome, posto] : posti) {
        EXPECT_LT(posto.cancella, posto.ok) << nome.toStdString();
        EXPECT_LT(posto.ok, posto.annulla) << nome.toStdString();
        EXPECT_EQ(posto.okDaDestra, riferimento.okDaDestra) << nome.toStdString();
    }
}

TEST_F(EditoriAndTest, ValuesOutsideTheShownRangeAreDroppedByOkAndKeptByAnnulla)
{
    using S = clsSistema;
    const struct
    {
        const char *editore;
        int giocata;
        void (S::*setPunti)(int32_t);
        void (S::*setRecuperi)(int32_t);
        int32_t (S::*punti)() const;
        int32_t (S::*recuperi)() const;
        // Bit n of a mask is score n. For PariDispari at Giocata 10, 0x7808 holds 3 and 11 to 14,
        // and OK leaves 3, or 0x8; the recovery mask loses 14 and keeps 4. For SommaCifra, whose
        // range is 1 to 9, 0x3 keeps score 1, and 0x401, scores 0 and 10, becomes 0.
        ImpostazionePunti memorizzato;
        ImpostazionePunti dopoOk;
    } casi[] = {
        // Counts 11 to 14 kept from a time when Giocata was 14.
        {"PariDispari",
         10,
         &S::setCondAndPariPunti,
         &S::setCondAndPariRecuperi,
         &S::CondAndPariPunti,
         &S::CondAndPariRecuperi,
         {0x7808, 0x4000 | 0x10, 0},
         {0x8, 0x10, 0}},
        // A value in both masks comes back as a recovery only.
        {"Interruzioni",
         12,
         &S::setCondAndInterruzioniPunti,
         &S::setCondAndInterruzioniRecuperi,
         &S::CondAndInterruzioniPunti,
         &S::CondAndInterruzioniRecuperi,
         {0x30, 0x10, 0},
         {0x20, 0x10, 0}},
        // The digit sum starts at 1.
        {"SommaCifra",
         14,
         &S::setCondAndSommaCifraPunti,
         &S::setCondAndSommaCifraRecuperi,
         &S::CondAndSommaCifraPunti,
         &S::CondAndSommaCifraRecuperi,
         {0x3, 0x401, 0},
         {0x2, 0, 0}},
        {"Vortice",
         10,
         &S::setCondAndVorticeIPunti,
         &S::setCondAndVorticeIRecuperi,
         &S::CondAndVorticeIPunti,
         &S::CondAndVorticeIRecuperi,
         {0x801, 0x6, 0},
         {0, 0x6, 0}},
        // A mask with its sign bit keeps what the selector can show.
        {"FiltroArchivio",
         10,
         &S::setCondAndFiltroArchivioPunti,
         &S::setCondAndFiltroArchivioRecuperi,
         &S::CondAndFiltroArchivioPunti,
         &S::CondAndFiltroArchivioRecuperi,
         {int32_t(0x80000005), 0, 0},
         {0x5, 0, 0}},
    };
    for (const auto &c : casi) {
        // Each pass gets a new system, since OK changes what is stored. After Annulla the masks
        // must read back bit for bit, out-of-range scores included.
        for (const bool conferma : {false, true}) {
            clsSistema s;
            s.setGiocata(c.giocata);
            (s.*c.setPunti)(c.memorizzato.punti);
            (s.*c.setRecuperi)(c.memorizzato.recuperi);
            esegui(editoreAnd(QString::fromLatin1(c.editore)), s, conferma ? premiOk : premiAnnulla);
            const ImpostazionePunti atteso = conferma ? c.dopoOk : c.memorizzato;
            EXPECT_EQ((s.*c.punti)(), atteso.punti) << c.editore << (conferma ? " OK" : " Annulla");
            EXPECT_EQ((s.*c.recuperi)(), atteso.recuperi) << c.editore << (conferma ? " OK" : " Annulla");
        }
    }
    // Sequele: two runs of 6 stored at Giocata 12 fall outside 0 to 1 at Giocata 10.
    clsSistema s;
    s.setGiocata(10);
    s.setCondAndSequelePunti(6, 0x6);
    esegui(editoreAnd("Sequele"), s, premiOk);
    // 0x6 holds the counts 1 and 2. Ten positions have room for one run of 6, so count 2 goes and
    // count 1 stays.
    EXPECT_EQ(s.CondAndSequelePunti(6), 0x2);
}

TEST_F(EditoriAndTest, PositionsBeyondGiocataAreClearedByPosizioniAndPresenzeAndKeptBySequeleAndDistanze)
{
    // The settings are written with Giocata at 14, then Giocata drops to 10, which leaves
    // positions 11 to 14 stored but beyond the current range. All the values are nonzero, so a
    // clearing shows up.
    const auto riempi = [](clsSistema &s) {
        s.setGiocata(14);
        for (int k = 11; k <= 14; ++k) {
            s.setCondAndPosizionePD(k, 2);
            s.setCondAndPosizionePDRecupero(k, 1);
            s.setCondAndPosizionePDLivello(k, 3);
            s.setCondAndPresenzeSuPuntiMin(k, 9);
            s.setCondAndPresenzeSuLivello(k, 4);
            s.setCondAndSequelePunti(k, 0x2);
            s.setCondAndDistanzeTraPuntiMax(k, 7);
        }
        s.setGiocata(10);
    };
    // Two buttons and four editors, with and without Cancella, make 16 runs, each on a newly
    // filled system.
    for (const auto azione : {premiAnnulla, premiOk}) {
        for (const char *editore : {"PosizioniPD", "PresenzeSu", "Sequele", "Distanze"}) {
            for (const bool cancella : {false, true}) {
                clsSistema s;
                riempi(s);
                p.prompter.rispondiMessaggio(Prompter::Si);
                esegui(editoreAnd(QString::fromLatin1(editore)), s, [&](QDialog &d) {
                    if (cancella)
                        premiCancella(d);
                    azione(d);
                });
                p.prompter.azzera();
                const bool ok = azione == premiOk;
                const std::string caso =
                    std::string(editore) + (ok ? " OK" : " Annulla") + (cancella ? " after Cancella" : "");
                for (int k = 11; k <= 14; ++k) {
                    // PosizioniPD and PresenzeSu clear positions 11 to 14 on OK, each for its own
                    // settings and with or without Cancella; the other's group must survive.
                    // Sequele and Distanze keep theirs even after Cancella and OK, so the last two
                    // checks have no condition.
                    const bool azzeraPosizioni = ok && std::string(editore) == "PosizioniPD";
                    const bool azzeraPresenze = ok && std::string(editore) == "PresenzeSu";
                    EXPECT_EQ(s.CondAndPosizionePD(k), azzeraPosizioni ? 0 : 2) << caso;
                    EXPECT_EQ(s.CondAndPosizionePDRecupero(k), azzeraPosizioni ? 0 : 1) << caso;
                    EXPECT_EQ(s.CondAndPosizionePDLivello(k), azzeraPosizioni ? 0 : 3) << caso;
                    EXPECT_EQ(s.CondAndPresenzeSuPuntiMin(k), azzeraPresenze ? 0 : 9) << caso;
                    EXPECT_EQ(s.CondAndPresenzeSuLivello(k), azzeraPresenze ? 0 : 4) << caso;
                    EXPECT_EQ(s.CondAndSequelePunti(k), 0x2) << caso;
                    EXPECT_EQ(s.CondAndDistanzeTraPuntiMax(k), 7) << caso;
                }
            }
        }
    }
}

TEST_F(EditoriAndTest, MutatedSystemFilesOpenAndConfirmInEveryEditor)
{
    clsSistema origine;
    riempiACaso(origine, 8);
    const QByteArray intero = byteDi(origine);
    // A fixed seed makes the run repeatable. The standard does not fix the distributions' exact
    // results, so another library may draw other bytes from it.
    std::mt19937 caso(17);
    int letti = 0;
    for (int prova = 0; letti < 6 && prova < 500; ++prova) {
        QByteArray b = intero;
        // One to four bytes are overwritten; a draw may hit the same position twice or write the
        // value already there.
        const int modifiche = std::uniform_int_distribution<int>(1, 4)(caso);
        for (int m = 0; m < modifiche; ++m) {
            const auto pos = std::uniform_int_distribution<qsizetype>(0, b.size() - 1)(caso);
            b[pos] = char(std::uniform_int_distribution<int>(0, 255)(caso));
        }
        clsSistema s;
        if (LettoreSistema::leggi(s, b, clsDati()).esito != LettoreSistema::Esito::Riuscito)
            continue;
        ++letti;
        // The same system passes through the editors in turn, so each one starts from what the
        // earlier ones confirmed. The first OK may drop values that came from the altered bytes;
        // the second must not change a byte.
        for (const EditoreAnd &e : editoriAnd()) {
            EXPECT_TRUE(esegui(e, s, premiOk)) << e.nome.toStdString();
            // Confirmed once, the editor shows what it stored.
            const QByteArray dopo = byteDi(s);
            esegui(e, s, premiOk);
            EXPECT_EQ(byteDi(s), dopo) << e.nome.toStdString() << " try " << prova;
        }
    }
    // Without this the test would pass even if the reader refused all 500 tries and no editor was
    // opened.
    EXPECT_EQ(letti, 6);
}
