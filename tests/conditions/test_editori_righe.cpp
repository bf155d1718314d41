/*
 * Drives the condition editors as a user would, with clicks and typed text, and checks both what
 * the boxes show and what the system holds afterwards. Each test fills a clsSistema, passes it to
 * esegui with an editor chosen by name, and works on the dialog inside a callback. Texts seen
 * there are mostly gathered in a list and compared in order once the dialog has closed, then the
 * stored values are read back from the same system. OK writes the edits, Annulla leaves the system
 * as it was, and Cancella acts on the dialog until OK confirms it. Questions go to the fixture's
 * scripted prompter, so answers must be queued before the dialog opens.
 */
#include "EditoriAnd.h"

#include "conditions/logica/ConversioniCaselle.h"
#include "core/PrompterScriptato.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"
#include "punti/MkzPunti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <random>

namespace {

// GoogleTest builds a new fixture for each test, so queued answers and recorded messages do not
// pass from one test to the next. Inside one test they pile up, which is why the loops that check
// messages end with azzera.
class EditoriRigheTest : public testing::Test
{
protected:
    // As a member it is in place before the test body starts, so an editor that raises a message
    // finds the scripted prompter even in tests that never mention p.
    PrompterScriptatoInstallato p;
};

// Reads edit boxes only; labels and group titles go through figlio directly.
QString testo(QDialog &d, const char *casella)
{
    return figlio<QLineEdit>(d, casella)->text();
}

// The button is searched inside the arrow widget, since "su" and "giu" give a direction but not
// which pair of arrows is meant. "su" goes to the next row and "giu" to the previous one: six "su"
// from picchetto 1 reach picchetto 7.
void freccia(QDialog &d, const char *frecce, const char *verso)
{
    auto *f = figlio<QWidget>(d, frecce);
    QTest::mouseClick(f->findChild<QToolButton *>(QString::fromLatin1(verso)), Qt::LeftButton);
}

} // namespace

// Opens the same editor over three histories. Title, enabled state and message depend on whether
// the history can be read, while the stored scores must appear in every case.
TEST_F(EditoriRigheTest, ArchiveFilterTellsTheDrawsOrWhyItCannotBeSet)
{
    const QString messaggio = QStringLiteral("Errore nella lettura degli archivi.\n"
                                             "La condizione 'Filtro Archivio' non può essere impostata.");
    const struct
    {
        const char *caso;
        // No value means that no StoricoProva is set up for the case, which differs from one whose
        // content is too short.
        std::optional<QByteArray> storico;
        const char *titolo;
    } casi[] = {
        {"no history", std::nullopt, "Filtro Archivio"},
        {"shorter than one draw", QByteArray(20, '\x7'), "Filtro Archivio"},
        {"1234 draws", StoricoProva::estrazioni(1234), "Filtro Archivio su 1.234 estrazioni"},
    };
    for (const auto &c : casi) {
        // Declared outside the callback so that the test history lives until the dialog has closed
        // and the checks are done.
        std::optional<StoricoProva> storico;
        if (c.storico)
            storico.emplace(*c.storico);
        clsSistema s;
        s.setCondAndFiltroArchivioPunti(0x30);
        s.setCondAndFiltroArchivioRecuperi(0x2);
        QString titolo;
        // These starting values are the opposite of, or outside, what the callback should find in
        // the unreadable cases, so a callback that did not run would show up.
        bool abilitato = true;
        int punti = -1;
        EXPECT_TRUE(esegui(editoreAnd("FiltroArchivio"), s, [&](QDialog &d) {
            titolo = d.windowTitle();
            abilitato = figlio<QGroupBox>(d, "fraPunteggi")->isEnabled();
            // Read before Cancella, which empties the selector; afterwards 0x30 could no longer be
            // seen.
            punti = figlio<MkzPunti>(d, "MkzPunti")->ValuePunti();
            premiCancella(d);
            premiOk(d);
        }));
        // 36 bytes is the least that counts as readable here: the 20-byte case falls below it and
        // must behave like no history at all.
        const bool leggibile = c.storico && c.storico->size() >= 36;
        EXPECT_EQ(titolo, QString::fromUtf8(c.titolo)) << c.caso;
        EXPECT_EQ(abilitato, leggibile) << c.caso;
        EXPECT_EQ(punti, 0x30) << c.caso << ": the stored setting is shown";
        EXPECT_EQ(p.prompter.testiMessaggi(), leggibile ? QStringList() : QStringList{messaggio}) << c.caso;
        // Only unreadable cases record a question; calling front() on the empty list of the
        // readable one would be undefined.
        if (!leggibile) {
            EXPECT_EQ(p.prompter.domande().front().titolo, "ATTENZIONE!");
            EXPECT_EQ(p.prompter.domande().front().icona, Prompter::Informazione);
        }
        // Cancella and OK still work, and clear the setting.
        EXPECT_EQ(s.CondAndFiltroArchivioPunti(), 0) << c.caso;
        EXPECT_EQ(s.CondAndFiltroArchivioRecuperi(), 0) << c.caso;
        // Drops the message recorded for this case, otherwise the next one would find it in
        // testiMessaggi and front() would return the old one.
        p.prompter.azzera();
    }
}

// Runs the same edits twice, ending once with OK and once with Annulla. The texts seen must be
// identical, and only the stored values may differ.
TEST_F(EditoriRigheTest, SommaPercentualiKeepsTheRowsOfEveryPicchettoUntilOk)
{
    clsDati dati;
    dati.setPicchettoDescrizione(2, QStringLiteral("Secondo"));
    // One large value makes the maximum of picchetto 2 easy to tell: 999 plus nine positions worth
    // 1 gives the "1.008" expected below, against "10" for picchetto 1.
    dati.setPicchettoValore(2, 20, 999);
    for (const bool conferma : {true, false}) {
        clsSistema s;
        s.setDati(dati);
        for (int n = 1; n <= 12; ++n)
            s.setPronostico(n, 1);
        s.setPronostico(20, 2);
        // A stored bound on picchetto 3, so that Cancella has something to remove there and
        // Annulla something to bring through unchanged.
        s.setCondAndSommaPercentualiPuntiMin(3, 0, 5);
        // Raised after the setup, so that if the flag is down inside the dialog the editor's own
        // writes are to blame.
        s.setSalvato(true);
        QStringList visti;
        esegui(editoreAnd("SommaPercentuali"), s, [&](QDialog &d) {
            visti << figlio<QGroupBox>(d, "fraPicchetti")->title() << figlio<QLabel>(d, "lblMin")->text()
                  << figlio<QLabel>(d, "lblMax")->text();
            // Only the leading number counts: the box reads "12" when picchetto 1 comes back into
            // view, and 12 is what OK stores.
            scriviCasella(d, "txtMin0", "12abc");
            freccia(d, "UpDownPicchetti", "su");
            visti << figlio<QGroupBox>(d, "fraPicchetti")->title() << testo(d, "txtPicchettoDesc")
                  << testo(d, "txtPicchetto19") << testo(d, "txtMin0") << figlio<QLabel>(d, "lblMax")->text();
            // Typed while picchetto 2 is in view, and stored by OK as 4, so the fraction is
            // rounded and not cut off.
            scriviCasella(d, "txtMax9", "3.5");
            // Up and Down in the description move between the picchetti too.
            QTest::keyClick(figlio<QLineEdit>(d, "txtPicchettoDesc"), Qt::Key_Up);
            visti << testo(d, "txtMin0");
            premiCancella(d); // "Cancella quadro": picchetto 3 only
            // Two steps down from picchetto 3 lead back to picchetto 1, whose typed minimum must
            // have outlived the moves and the clearing of another picchetto.
            QTest::keyClick(figlio<QLineEdit>(d, "txtPicchettoDesc"), Qt::Key_Down);
            QTest::keyClick(figlio<QLineEdit>(d, "txtPicchettoDesc"), Qt::Key_Down);
            visti << testo(d, "txtMin0");
            EXPECT_TRUE(s.Salvato()) << "nothing reaches the system before OK";
            conferma ? premiOk(d) : premiAnnulla(d);
        });
        // In order: title and both hints of picchetto 1, then title, description, value, minimum
        // and maximum hint of picchetto 2, then the minimum of picchetto 3 and that of picchetto 1
        // on return.
        EXPECT_EQ(visti, QStringList({"Picchetto N. 1", "10", "10", "Picchetto N. 2", "Secondo", "999", "",
                                      "1.008", "5", "12"}));
        EXPECT_EQ(s.CondAndSommaPercentualiPuntiMin(1, 0), conferma ? 12 : 0);
        EXPECT_EQ(s.CondAndSommaPercentualiPuntiMax(2, 9), conferma ? 4 : 0);
        // The clearing of picchetto 3 follows the same rule as typed text: 0 after OK, while
        // Annulla keeps the stored 5.
        EXPECT_EQ(s.CondAndSommaPercentualiPuntiMin(3, 0), conferma ? 0 : 5);
    }
}

// Each picchetto gets its own number as a bound, so the text in the box tells which picchetto is
// in view and whether its value survived.
TEST_F(EditoriRigheTest, SommaPercentualiClearsAllOnlyWhenConfirmed)
{
    for (const auto risposta : {Prompter::No, Prompter::Si}) {
        clsSistema s;
        s.setDati(clsDati());
        for (int q = 1; q <= 20; ++q)
            s.setCondAndSommaPercentualiRecuperiMin(q, 9, q);
        // Queued before the dialog opens, because the click on cmdCancellaTutti asks its question
        // at once.
        p.prompter.rispondiMessaggio(risposta);
        QStringList visti;
        esegui(editoreAnd("SommaPercentuali"), s, [&](QDialog &d) {
            for (int i = 0; i < 6; ++i)
                freccia(d, "UpDownPicchetti", "su");
            visti << figlio<QGroupBox>(d, "fraPicchetti")->title();
            QTest::mouseClick(figlio<QWidget>(d, "cmdCancellaTutti"), Qt::LeftButton);
            visti << figlio<QGroupBox>(d, "fraPicchetti")->title() << testo(d, "txtMinR9");
            // One more step after the answer shows that the position itself moved, not just the
            // title: from 1 to 2 after Yes, from 7 to 8 after No.
            freccia(d, "UpDownPicchetti", "su");
            visti << figlio<QGroupBox>(d, "fraPicchetti")->title();
            premiOk(d);
        });
        const bool si = risposta == Prompter::Si;
        EXPECT_EQ(p.prompter.testiMessaggi(), QStringList{"Confermi la cancellazione di tutti i quadri ?"});
        EXPECT_EQ(p.prompter.domande().front().icona, Prompter::Critico);
        EXPECT_EQ(visti, si ? QStringList({"Picchetto N. 7", "Picchetto N. 1", "", "Picchetto N. 2"})
                            : QStringList({"Picchetto N. 7", "Picchetto N. 7", "7", "Picchetto N. 8"}));
        // All twenty are checked, since the dialog only showed some of them and the clearing must
        // reach the rest too.
        for (int q = 1; q <= 20; ++q)
            EXPECT_EQ(s.CondAndSommaPercentualiRecuperiMin(q, 9), si ? 0 : q);
        p.prompter.azzera();
    }
}

// Walks the exact rows with arrows and keys, mixing edited rows with rows merely looked at. An
// exact row keeps a value that its boxes cannot show, whereas a classic bound shown empty turns
// into 0 on OK.
TEST_F(EditoriRigheTest, DistanzeEditsTheExactRowInView)
{
    clsSistema s;
    // A negative Da shows as an empty box, yet -4 must still be there after OK because nobody
    // typed in it.
    s.setCondAndDistanzeEsatteDa(2, -4);
    s.setCondAndDistanzeEsatteA(2, 6);
    s.setCondAndDistanzeEsattePunti(7, 0x1);
    s.setCondAndDistanzeEsattePunti(8, 0x3000); // past the selector's range, kept until touched
    // Box names count from 0 and these rows from 1, so row 4 is read from txtMaxR3.
    s.setCondAndDistanzeClassicheRecuperiMax(4, -2);
    QStringList visti;
    esegui(editoreAnd("Distanze"), s, [&](QDialog &d) {
        scriviCasella(d, "txtEsatteDa", "3");
        freccia(d, "UpDownEsatte", "su");
        visti << figlio<QLabel>(d, "lblEsatte")->text() << testo(d, "txtEsatteDa") << testo(d, "txtEsatteA")
              << testo(d, "txtMaxR3");
        // Up and Down in the interval boxes move between the rows too.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(figlio<QLineEdit>(d, "txtEsatteA"), Qt::Key_Up);
        figlio<QTabWidget>(d, "SSTab1")->setCurrentIndex(2);
        // Score n is bit n of the mask: row 7 starts with 0x1 and the click on 2 adds 0x4, giving
        // the 0x5 expected at the end.
        cliccaPunteggio(d, "MkzPuntiEsatte", 2);
        visti << figlio<QLabel>(d, "lblEsatte")->text();
        freccia(d, "UpDownEsatte", "su");
        // Row 8 reads as 0 because its stored 0x3000 lies beyond the selector; passing over it
        // must not write that 0 back.
        visti << QString::number(figlio<MkzPunti>(d, "MkzPuntiEsatte")->ValuePunti());
        for (int i = 0; i < 7; ++i)
            freccia(d, "UpDownEsatte", "giu");
        visti << figlio<QLabel>(d, "lblEsatte")->text() << testo(d, "txtEsatteDa");
        premiOk(d);
    });
    EXPECT_EQ(visti, QStringList({"AND N. 2", "", "6", "", "AND N. 7", "0", "AND N. 1", "3"}));
    EXPECT_EQ(s.CondAndDistanzeEsatteDa(1), 3);
    EXPECT_EQ(s.CondAndDistanzeEsatteDa(2), -4) << "a row's Da stays until typed in";
    EXPECT_EQ(s.CondAndDistanzeEsattePunti(7), 0x5);
    EXPECT_EQ(s.CondAndDistanzeEsattePunti(8), 0x3000);
    EXPECT_EQ(s.CondAndDistanzeClassicheRecuperiMax(4), 0) << "a bound shown empty is stored as 0";
}

// Rows 1 and 9, the classic and between-distance bounds and the interruption scores are all
// filled, so a clearing that stopped at the row or tab in view would be caught.
TEST_F(EditoriRigheTest, DistanzeClearsEverythingOnlyWhenConfirmed)
{
    for (const auto risposta : {Prompter::No, Prompter::Si}) {
        clsSistema s;
        s.setCondAndDistanzeEsatteA(1, 5);
        s.setCondAndDistanzeEsatteA(9, 8);
        s.setCondAndDistanzeClassichePuntiMin(1, 2);
        s.setCondAndDistanzeClassicheLivello(1, 3);
        s.setCondAndDistanzeTraPuntiMax(9, 4);
        s.setCondAndDistanzeInterruzioniPunti(0x6);
        p.prompter.rispondiMessaggio(risposta);
        QStringList visti;
        esegui(editoreAnd("Distanze"), s, [&](QDialog &d) {
            for (int i = 0; i < 8; ++i)
                freccia(d, "UpDownEsatte", "su");
            // Leaves the first tab, so the answer Yes can be seen to bring back both tab 0 and row
            // 1, while No keeps tab 3 and row 9.
            figlio<QTabWidget>(d, "SSTab1")->setCurrentIndex(3);
            premiCancella(d);
            visti << figlio<QLabel>(d, "lblEsatte")->text() << testo(d, "txtEsatteA") << testo(d, "txtMin0")
                  << QString::number(figlio<QTabWidget>(d, "SSTab1")->currentIndex())
                  << QString::number(figlio<MkzPunti>(d, "MkzPuntiInterruzioni")->ValuePunti());
            premiOk(d);
        });
        const bool si = risposta == Prompter::Si;
        EXPECT_EQ(p.prompter.testiMessaggi(), QStringList{"Confermi la cancellazione di tutte le distanze?"});
        EXPECT_EQ(visti, si ? QStringList({"AND N. 1", "", "", "0", "0"})
                            : QStringList({"AND N. 9", "8", "2", "3", "6"}));
        EXPECT_EQ(s.CondAndDistanzeEsatteA(1), si ? 0 : 5);
        EXPECT_EQ(s.CondAndDistanzeEsatteA(9), si ? 0 : 8);
        EXPECT_EQ(s.CondAndDistanzeClassicheLivello(1), si ? 0 : 3);
        EXPECT_EQ(s.CondAndDistanzeTraPuntiMax(9), si ? 0 : 4);
        EXPECT_EQ(s.CondAndDistanzeInterruzioniPunti(), si ? 0 : 0x6);
        p.prompter.azzera();
    }
}

// Fills 40 boxes in each of four dialogs with random text and expects valoreCasella to predict
// what OK stores. Its second argument is the value held before, for texts that give no usable
// number.
TEST_F(EditoriRigheTest, TypedTextIsReadByTheLeadingNumberOnlyOnOk)
{
    // The fixed seed repeats the run, but the standard leaves the algorithm of
    // uniform_int_distribution to each library, so the texts can differ between toolchains. The
    // checks hold anyway, as they are computed from the texts.
    std::mt19937 caso(31);
    // Mixes digits with signs, separators, blanks, exponent letters and "&H", the pieces on which
    // number reading can go different ways.
    const QString alfabeto = QStringLiteral("0123456789 .-+eE&HabcZ,\t");
    const auto testoACaso = [&] {
        QString t;
        const int lunghezza = std::uniform_int_distribution<int>(0, 16)(caso);
        for (int i = 0; i < lunghezza; ++i)
            t += alfabeto[std::uniform_int_distribution<int>(0, int(alfabeto.size()) - 1)(caso)];
        return t;
    };
    for (int prova = 0; prova < 4; ++prova) {
        clsSistema s;
        // A different old value per row, so a fallback taken from the wrong row gives a mismatch.
        for (int r = 0; r < 10; ++r)
            s.setCondAndSommaNumeriPuntiMax(r, 1000 + r);
        s.setSalvato(true);
        std::array<QStringList, 10> scritti;
        esegui(editoreAnd("SommaNumero"), s, [&](QDialog &d) {
            for (int r = 0; r < 10; ++r) {
                for (const char *campo : {"txtMin%1", "txtMax%1", "txtMinR%1", "txtMaxR%1"}) {
                    // Kept in the order of the campo list; the checks below rely on it, t[0] being
                    // the minimum and t[3] the recovery maximum.
                    scritti[std::size_t(r)] << testoACaso();
                    scriviCasella(d, QString::fromLatin1(campo).arg(r), scritti[std::size_t(r)].back());
                }
            }
            EXPECT_TRUE(s.Salvato()) << "nothing is stored before OK";
            premiOk(d);
        });
        for (int r = 0; r < 10; ++r) {
            const QStringList &t = scritti[std::size_t(r)];
            EXPECT_EQ(s.CondAndSommaNumeriPuntiMin(r), valoreCasella(t[0], 0)) << t[0].toStdString();
            EXPECT_EQ(s.CondAndSommaNumeriPuntiMax(r), valoreCasella(t[1], 1000 + r)) << t[1].toStdString();
            EXPECT_EQ(s.CondAndSommaNumeriRecuperiMin(r), valoreCasella(t[2], 0)) << t[2].toStdString();
            EXPECT_EQ(s.CondAndSommaNumeriRecuperiMax(r), valoreCasella(t[3], 0)) << t[3].toStdString();
        }
    }
    // A number past 32 bits leaves the stored bound.
    clsSistema s;
    s.setCondAndPresenzeSuPuntiMin(1, 8);
    esegui(editoreAnd("PresenzeSu"), s, [](QDialog &d) {
        scriviCasella(d, "txtMin0", "99999999999");
        premiOk(d);
    });
    EXPECT_EQ(s.CondAndPresenzeSuPuntiMin(1), 8);
}

// Puts in values for which a list has no entry, then presses OK without touching them, then picks
// or clears. Only the last two may change what is stored.
TEST_F(EditoriRigheTest, StoredValuesAListCannotShowStayUnlessTheUserPicks)
{
    clsSistema s;
    s.setCondAndSommaNumeriLivello(0, 30);
    s.setCondAndSommaNumeriLivello(1, -1);
    s.setCondAndPosizionePD(1, 5);
    s.setCondAndPosizionePDRecupero(2, 1);
    s.setCondAndPosizionePDLivello(2, 40);
    s.setCondAndPariLivello(77);
    QStringList visti;
    for (const char *editore : {"SommaNumero", "PosizioniPD", "PariDispari"}) {
        esegui(editoreAnd(QString::fromLatin1(editore)), s, [&](QDialog &d) {
            // A list without a matching entry has index -1. Lists that are not visible are passed
            // over, so they do not add names to the result.
            for (auto *lista : d.findChildren<QComboBox *>(QRegularExpression(QStringLiteral("^cbo"))))
                if (lista->isVisible() && lista->currentIndex() < 0)
                    visti << lista->objectName();
            premiOk(d);
        });
    }
    // Different editors use the same object names, so cboLivello1 can properly appear twice.
    EXPECT_EQ(visti, QStringList({"cboLivello0", "cboLivello1", "cboPosizione0", "cboLivello1"}));
    EXPECT_EQ(s.CondAndSommaNumeriLivello(0), 30);
    EXPECT_EQ(s.CondAndSommaNumeriLivello(1), -1);
    EXPECT_EQ(s.CondAndPosizionePD(1), 5);
    EXPECT_EQ(s.CondAndPosizionePDRecupero(2), 1);
    EXPECT_EQ(s.CondAndPosizionePDLivello(2), 40);
    EXPECT_EQ(s.CondAndPariLivello(), 77);

    // Picking an entry, or clearing, stores what is shown.
    esegui(editoreAnd("SommaNumero"), s, [](QDialog &d) {
        auto *lista = figlio<QComboBox>(d, "cboLivello0");
        lista->setFocus();
        // End selects the last entry, which SommaNumero stores as 25; the earlier 30 is then
        // replaced because a choice was made.
        QTest::keyClick(lista, Qt::Key_End);
        premiOk(d);
    });
    EXPECT_EQ(s.CondAndSommaNumeriLivello(0), 25);
    for (const char *editore : {"SommaNumero", "PosizioniPD", "PariDispari"})
        esegui(editoreAnd(QString::fromLatin1(editore)), s, [](QDialog &d) {
            premiCancella(d);
            premiOk(d);
        });
    EXPECT_EQ(s.CondAndSommaNumeriLivello(1), 0);
    EXPECT_EQ(s.CondAndPosizionePD(1), 0);
    EXPECT_EQ(s.CondAndPosizionePDLivello(2), 0);
    EXPECT_EQ(s.CondAndPariLivello(), 0);
}

// The level list holds recovery and level together. Entry 0 means no recovery, and entry n stands
// for level n - 1, so entry 1, "Livello A", is stored as recovery 1 and level 0.
TEST_F(EditoriRigheTest, PosizioniStoresParityAndRecoveryAsShown)
{
    clsSistema s;
    s.setCondAndPosizionePD(1, 1);
    s.setCondAndPosizionePDRecupero(1, 1);
    s.setCondAndPosizionePDLivello(1, 4);
    QStringList visti;
    esegui(editoreAnd("PosizioniPD"), s, [&](QDialog &d) {
        visti << figlio<QLabel>(d, "lblOR0")->text() << figlio<QComboBox>(d, "cboLivello0")->currentText()
              << figlio<QComboBox>(d, "cboPosizione0")->currentText();
        figlio<QComboBox>(d, "cboLivello0")->setCurrentIndex(0); // "Nessuno" on a parity
        figlio<QComboBox>(d, "cboLivello1")->setCurrentIndex(1); // "Livello A" on a free position
        premiOk(d);
    });
    EXPECT_EQ(visti, QStringList({" POSIZIONE 1 :", "Livello E", "PARI"}));
    // Choosing "Nessuno" takes away the recovery but leaves the parity chosen in the other list.
    EXPECT_EQ(s.CondAndPosizionePD(1), 1);
    EXPECT_EQ(s.CondAndPosizionePDRecupero(1), 0);
    EXPECT_EQ(s.CondAndPosizionePDLivello(1), 0);
    // Position 2 has no parity, yet it takes a recovery level, so the two settings are
    // independent.
    EXPECT_EQ(s.CondAndPosizionePD(2), 0);
    EXPECT_EQ(s.CondAndPosizionePDRecupero(2), 1);
    EXPECT_EQ(s.CondAndPosizionePDLivello(2), 0);
}

// Entries count from 0 and positions from 1: entries 2 and 6 store the field 3 to 7. In the kinds
// mask even is 1 and odd is 2, and ticking neither is stored as 3, like ticking both.
TEST_F(EditoriRigheTest, VorticeFieldAndPositionKinds)
{
    const struct
    {
        const char *caso;
        bool pari, dispari;
        int dalla, alla; // entries picked, -1 to leave them
        int32_t segni, campoMin, campoMax;
    } casi[] = {
        {"neither kind ticked", false, false, -1, -1, 3, 1, 10},
        {"odd positions from 3 to 7", false, true, 2, 6, 2, 3, 7},
        {"a one-position field", true, false, 4, 4, 1, 1, 10},
        {"a field given backwards", true, true, 4, 2, 3, 1, 10},
    };
    for (const auto &c : casi) {
        clsSistema s;
        // Set on the other walk, to show that editing the boxes ending in 0 leaves it alone.
        s.setCondAndVorticeISegni(1);
        esegui(editoreAnd("Vortice"), s, [&](QDialog &d) {
            EXPECT_EQ(figlio<QComboBox>(d, "cboAlla1")->currentText(), "Alla casella N. 10");
            figlio<QCheckBox>(d, "chkSegniP0")->setChecked(c.pari);
            figlio<QCheckBox>(d, "chkSegniD0")->setChecked(c.dispari);
            // Without a choice the lists stay as the editor opened them, which gives the whole
            // field, 1 to 10.
            if (c.dalla >= 0) {
                figlio<QComboBox>(d, "cboDalla0")->setCurrentIndex(c.dalla);
                figlio<QComboBox>(d, "cboAlla0")->setCurrentIndex(c.alla);
            }
            premiOk(d);
        });
        EXPECT_EQ(s.CondAndVorticeDSegni(), c.segni) << c.caso;
        // A field of one position, 5 to 5, or one running backwards, 5 to 3, is replaced by the
        // whole field and not stored as picked.
        EXPECT_EQ(s.CondAndVorticeDCampoMin(), c.campoMin) << c.caso;
        EXPECT_EQ(s.CondAndVorticeDCampoMax(), c.campoMax) << c.caso;
        EXPECT_EQ(s.CondAndVorticeISegni(), 1) << c.caso;
    }
    // Cancella ticks both kinds and selects the whole field in both walks.
    clsSistema s;
    // With 12 positions the whole field ends at 12, so the check below shows that the end follows
    // the system and is not a constant.
    s.setGiocata(12);
    s.setCondAndVorticeDSegni(2);
    s.setCondAndVorticeICampoMin(4);
    s.setCondAndVorticeICampoMax(6);
    esegui(editoreAnd("Vortice"), s, [](QDialog &d) {
        premiCancella(d);
        premiOk(d);
    });
    EXPECT_EQ(s.CondAndVorticeDSegni(), 3);
    EXPECT_EQ(s.CondAndVorticeICampoMin(), 1);
    EXPECT_EQ(s.CondAndVorticeICampoMax(), 12);
}

TEST_F(EditoriRigheTest, BaricentroCaptionAndFields)
{
    for (const int giocata : {10, 14}) {
        clsSistema s;
        s.setGiocata(giocata);
        for (int n = 1; n <= 20; ++n)
            s.setPronostico(n, 1);
        s.setCondAndBaricentroPuntiMin(1, 6);
        s.setCondAndBaricentroLivello(1, 2);
        QString titolo;
        esegui(editoreAnd("Baricentro"), s, [&](QDialog &d) {
            titolo = d.windowTitle();
            premiOk(d);
        });
        EXPECT_EQ(titolo, giocata == 10 ? "Baricentro (MIN 5 - MAX 15)" : "Baricentro (MIN 7 - MAX 13)");
        // A new system's field, every position, comes back as the positions of the column.
        const int32_t posizioni = giocata == 10 ? 2046 : 32766;
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(s.CondAndBaricentroCampo(r), posizioni) << r;

        esegui(editoreAnd("Baricentro"), s, [](QDialog &d) {
            // Takes position 1 out of row 3, so that Cancella has something to put back there.
            cliccaPunteggio(d, "MkzPuntiCampo3", 1);
            premiCancella(d);
            // Runs after Cancella has selected everything, so each click takes one position away
            // and the field ends up empty.
            for (int posizione = 1; posizione <= figlio<MkzPunti>(d, "MkzPuntiCampo0")->PunteggioMassimo();
                 ++posizione)
                cliccaPunteggio(d, "MkzPuntiCampo0", posizione);
            premiOk(d);
        });
        EXPECT_EQ(s.CondAndBaricentroCampo(0), 0) << "an emptied field";
        EXPECT_EQ(s.CondAndBaricentroCampo(3), posizioni) << "Cancella selects every position";
        EXPECT_EQ(s.CondAndBaricentroPuntiMin(1), 0);
        EXPECT_EQ(s.CondAndBaricentroLivello(1), 0);
    }
}

// Only looks: each dialog ends with Annulla, so the same system can serve all three. Negative
// bounds appear as they are in these editors, and a 0 appears as an empty box.
TEST_F(EditoriRigheTest, BoxesShowStoredBoundsAndTheSumInterval)
{
    clsSistema s;
    // Five playable numbers allow a single sum, 3 + 5 + 8 + 13 + 20 = 49, so both hints agree.
    for (const int n : {3, 5, 8, 13, 20})
        s.setPronostico(n, 1);
    s.setCondAndSommaNumeriPuntiMin(0, -3);
    s.setCondAndPresenzeSuRecuperiMin(1, -1);
    s.setCondAndPresenzeSuRecuperiMax(1, 0);
    QStringList visti;
    esegui(editoreAnd("SommaNumero"), s, [&](QDialog &d) {
        visti << figlio<QLabel>(d, "lblMin")->text() << figlio<QLabel>(d, "lblMax")->text()
              << testo(d, "txtMin0") << figlio<QLabel>(d, "lblOR9")->text();
        premiAnnulla(d);
    });
    esegui(editoreAnd("PresenzeSu"), s, [&](QDialog &d) {
        visti << testo(d, "txtMinR0") << testo(d, "txtMaxR0");
        premiAnnulla(d);
    });
    // Now 14 numbers are taken from 20: the lowest sum is 1 to 14, 105, and the highest 7 to 20,
    // 189.
    s.setGiocata(14);
    for (int n = 1; n <= 20; ++n)
        s.setPronostico(n, 2);
    esegui(editoreAnd("SommaNumero"), s, [&](QDialog &d) {
        visti << figlio<QLabel>(d, "lblMin")->text() << figlio<QLabel>(d, "lblMax")->text();
        premiAnnulla(d);
    });
    EXPECT_EQ(visti, QStringList({"49", "49", "-3", " OR N.10 :", "-1", "", "105", "189"}));
}
